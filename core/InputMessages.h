#pragma once

#include "core/Calculation.h"
#include "core/Message.h"

#include <string>
#include <string_view>

// Why a refused input was refused, as messages (texts/CoreTexts.h gives their words): what the
// user reads at the input marked in error.

// A refused number field: its text and the error position the number reading gave it (a 1-based
// byte position; the text is UTF-8). The position shown counts characters, not bytes.
// An empty field gives EmptyField; the user field has its own EmptyUser (who ran the set-up, as the
// protocol names the person); limits out of order give LimitsOutOfOrder on both, a list with
// nothing selected NoSelection.
Message NumberMarkText(std::string_view text, int errorPosition);

// Why a number field was refused: the reading's error at its position, else its range fault;
// empty for an accepted field. (Limits out of order are told by LimitsOutOfOrder.)
Message NumberFieldMarkText(std::string_view text, int errorPosition, RangeFault range);

// The explanation added under a calculation error's message, by the error's message (the text of
// FloatingPointError::what()). Empty when there is nothing to add.
Message CalculationErrorExplanation(std::string_view message);

// A text the user wrote (a key, a name, a list item's text), cut to `maxCharacters` characters to
// be shown inside a message or a document: a longer one keeps its start and ends in "…" (which
// counts as one of the characters). Characters are Unicode code points of the UTF-8 text; a text
// that is not valid UTF-8 is cut between bytes that start a character all the same. Linear in
// `maxCharacters`, whatever the text's length.
std::string ShortenedText(std::string_view text, std::size_t maxCharacters);

// The most characters of a key or a text quoted in a message («…»): enough to recognise it, few
// enough that a message box stays as wide as a readable line.
inline constexpr std::size_t kQuotedTextMaxCharacters = 48;
