#pragma once

#include "core/Variants.h"

#include <QString>
#include <QStringList>

// A class's exercise variants written to a folder: for every variant its input file
// (variant-07.kelvorn.json, the student's name left empty) and its task sheet (variant-07.pdf);
// the answer key as PDF (key.pdf) and as CSV (key.csv), and the class list (class.csv). The same
// options and seed give the same bytes.

// The options' texts as the command line and the dialog take them. Each returns false with a
// Ukrainian sentence in `error` for a text it cannot read.
// "40 h11, 25 H7; 6,35 js6": a comma or semicolon ends a code once it has its letters.
bool ReadVariantCodes(const QString& text, std::vector<std::string>& codes, QString* error);
// "5-10", "7" (from 5 to 10 test parts).
bool ReadPartsRange(const QString& text, int& minParts, int& maxParts, QString* error);
// Four whole shares in the order quality, accuracy, both, neither: "1,1,1,1", "2,1,1,0".
bool ReadMix(const QString& text, std::array<int, variants::kFailingKinds>& mix, QString* error);
// A seed: a whole number from 0 to 2^64 − 1.
bool ReadSeed(const QString& text, std::uint64_t& seed, QString* error);

// The key's CSV columns after "Варіант", in order; the checker reads the students' answers by
// these names.
QStringList AnswerKeyColumns();

// Makes the variants and writes their files into `folder` (made when missing). Returns false with
// a message when the options cannot be met or a file cannot be written; `written` lists the files
// written, in order.
bool WriteVariantSet(const variants::Options& options, const QString& folder, QStringList* written,
                     QString* error);
