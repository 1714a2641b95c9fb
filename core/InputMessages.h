#pragma once

#include "core/Calculation.h"

#include <string>
#include <string_view>

// What the user reads beside a control painted in the error colour: why its input was refused.
// Texts are Ukrainian, UTF-8.

// A refused number field: its text and the error position the number reading gave it (a 1-based
// byte position; the text is UTF-8). The position shown counts characters, not bytes.
std::string NumberMarkText(std::string_view text, int errorPosition);

inline constexpr std::string_view kEmptyFieldText = "Порожнє поле";
// The user field's explanation: who ran the set-up, as the protocol names the person.
inline constexpr std::string_view kEmptyUserText = "Порожнє поле: уведіть ім'я виконавця";
inline constexpr std::string_view kLimitsOutOfOrderText = "D нб має бути більшим за D нм";
// A number that reads but that its quantity cannot have.
inline constexpr std::string_view kNotPositiveDiameterText = "Діаметр має бути більшим за нуль";
inline constexpr std::string_view kNegativeDivisionValueText =
    "Ціна поділки c не може бути від'ємною";
inline constexpr std::string_view kNoSelectionText = "Виберіть значення зі списку";

// Why a number field was refused: the reading's error at its position, else its range fault;
// empty for an accepted field. (D нб not above D нм is told by kLimitsOutOfOrderText.)
std::string NumberFieldMarkText(std::string_view text, int errorPosition, RangeFault range);

// The explanation added under a calculation error's message, by the error's message (the text of
// FloatingPointError::what()). Empty when there is nothing to add.
std::string CalculationErrorExplanation(std::string_view message);

// A text the user wrote (a key, a name, a list item's text), cut to `maxCharacters` characters to
// be shown inside a message or a document: a longer one keeps its start and ends in "…" (which
// counts as one of the characters). Characters are Unicode code points of the UTF-8 text; a text
// that is not valid UTF-8 is cut between bytes that start a character all the same. Linear in
// `maxCharacters`, whatever the text's length.
std::string ShortenedText(std::string_view text, std::size_t maxCharacters);

// The most characters of a key or a text quoted in a message («…»): enough to recognise it, few
// enough that a message box stays as wide as a readable line.
inline constexpr std::size_t kQuotedTextMaxCharacters = 48;

// Shown on the results window while the main window's inputs differ from those of the run it shows.
inline constexpr std::string_view kStaleResultsText = "Дані змінено: натисніть «Розрахувати»";
