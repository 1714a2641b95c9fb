#pragma once

#include "instrument/InstrumentSettings.h"

#include <cstdio>

// --instrument-test PORT [--count N]: connects to a measuring instrument with no window and
// prints each reading ("39,950 мм") or refusal ("відмова: «abc»: не число") on its own line as it
// comes, so that a user sees from a terminal whether the cable works. With a request text the
// instrument is asked at the start and after each line. An instrument unplugged during the run is
// said on `err` and waited for. Returns 0 after `count` lines (count 0: until interrupted), or
// the usage error's status when the port cannot be opened at the start.
int RunInstrumentTest(const InstrumentSettings& settings, int count, std::FILE* out,
                      std::FILE* err);
