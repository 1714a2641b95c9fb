#pragma once

#include "core/Message.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Lines sent by a measuring instrument (a digital caliper or micrometer on a serial port), read
// into readings in millimetres. Two shapes are recognised by their look, with no setting:
//   - the data line of the common digital-instrument interface: two digits (the data code and
//     the channel), an item letter, a sign and the value: "01A+00039.950";
//   - a plain signed decimal with a point or a comma, optionally followed by "mm" or "мм":
//     "+039.950", "39.95", "39,950 mm".
// A line ends at CR or LF (CR LF is one end: the empty line between is no line).

struct InstrumentReading {
    // Whether the line is a reading; otherwise `refusal` says why not.
    bool ok = false;
    // The value in millimetres as the exact text of its digits: a minus sign when negative, the
    // integer part without leading zeros (at least one digit), then a point and the decimals as
    // sent ("+00039.950" gives "39.950", "-.5" gives "-0.5", "40" gives "40").
    std::string value;
    // Why the line is not a reading (texts/CoreTexts.h words it); names the line as received.
    Message refusal;
};

// Reads one line (without its CR or LF).
InstrumentReading ReadInstrumentLine(std::string_view line);

// The value with the decimal comma the windows write: "39.950" gives "39,950".
std::string WithDecimalComma(const std::string& value);

// The line as the messages quote it: printable ASCII and valid UTF-8 kept, other bytes as "?",
// cut to kMaxQuoted characters with "…".
std::string QuotedLine(std::string_view line);

// Cuts the bytes a port delivers, in any pieces, into lines and reads each.
class InstrumentLineReader {
public:
    // A longer line without an end is refused, and its rest skipped up to the next end.
    static constexpr std::size_t kMaxLine = 256;

    // The readings (and refusals) of every line the bytes complete, in order.
    std::vector<InstrumentReading> Feed(std::string_view bytes);
    // Forgets a partly received line (after the port was closed).
    void Clear();

private:
    std::string pending_;
    bool skipping_ = false;
};
