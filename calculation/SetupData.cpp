#include "SetupData.h"
