#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// kelvorn --limits CODE... [--json]: the limits of each drawing notation, in order. Returns the
// exit status: 0 when every notation was read, 1 when any was refused.
int RunLimits(const QStringList& codes, bool json, const QString& decimalSeparator, std::FILE* out);
