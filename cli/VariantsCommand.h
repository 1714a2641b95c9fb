#pragma once

#include "documents/VariantSet.h"

#include <QString>

#include <cstdio>

// --variants: writes a class's exercise variants into a folder (documents/VariantSet.h) and says
// where. Returns a batch exit status.
int RunVariants(const variants::Options& options, const QString& folder, std::FILE* out,
                std::FILE* err);
