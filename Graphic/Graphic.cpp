#include "Graphic.h"
