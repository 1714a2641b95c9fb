#pragma once

// Lines from a measuring instrument: the reading's digits, or a part of the refusal's Ukrainian
// words. The core's test checks the readings, the texts' test the refusals' words.

struct InstrumentLineCase {
    const char* line;
    const char* value;   // the reading's digits, or nullptr when refused
    const char* because; // a part of the refusal, when refused
};

inline constexpr InstrumentLineCase kInstrumentLines[] = {
    // The data line: header, sign, value with its leading zeros dropped, decimals as sent.
    {"01A+00039.950", "39.950", nullptr},
    {"01A-00000.125", "-0.125", nullptr},
    {"11B+00000.000", "0.000", nullptr},
    {"01A-00000.000", "0.000", nullptr}, // no minus before zero
    {"01A+   39.950", "39.950", nullptr},
    {"01A+0039950", "39950", nullptr}, // an integer value stays an integer
    {"01A+", nullptr, "без жодної цифри"},
    {"01A+00039.9x0", nullptr, "не число"},
    {"01A E01", nullptr, "помилку"},
    {"01AXYZ", nullptr, "не число"},
    // Plain signed decimals, point or comma, with or without millimetres.
    {"+039.950", "39.950", nullptr},
    {"39.95", "39.95", nullptr},
    {"39,950 mm", "39.950", nullptr},
    {"39.950mm", "39.950", nullptr},
    {"39.950 MM", "39.950", nullptr},
    {"39,950 мм", "39.950", nullptr},
    {"-.5", "-0.5", nullptr},
    {"40.", "40", nullptr},
    {"  \t+ 40.005\t ", "40.005", nullptr},
    // Refusals.
    {"abc", nullptr, "не число"},
    {"#@!", nullptr, "не число"},
    {"39.95.1", nullptr, "не число"},
    {"1,234.5", nullptr, "не число"},
    {"3.9e1", nullptr, "не число"},
    {"39.95 mm 2", nullptr, "не число"},
    {"+", nullptr, "без жодної цифри"},
    {"-.", nullptr, "без жодної цифри"},
    {",", nullptr, "без жодної цифри"},
    {"+. mm", nullptr, "не число"},
    {"1.5730 in", nullptr, "дюймах"},
    {"1.5730in", nullptr, "дюймах"},
    {"1.5730 IN", nullptr, "дюймах"},
    {"1.5730\"", nullptr, "дюймах"},
    {"39.95 cm", nullptr, "невідома одиниця «cm»"},
    {"39.95 мкм", nullptr, "невідома одиниця «мкм»"},
    {"E", nullptr, "помилку"},
    {"E01", nullptr, "помилку"},
    {"Err 3", nullptr, "помилку"},
    {"ERROR", nullptr, "помилку"},
};
