#pragma once

#include "core/Calculation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The inputs of one set-up as a file: UTF-8 JSON, one object, extension ".kelvorn.json".
//
//   {"format": 1, "user": "Оператор", "surface": "зовнішня", "d_nm": "39,84", "d_nb": "40",
//    "parts": ["39,87", "39,95", "39,91", "39,89", "39,97", "39,96"],
//    "method": "за лімбом", "division": "0,05", "c": "0,05"}
//
// Numbers are kept as the texts typed into the fields, so a file reads exactly as the keyboard;
// a JSON number stands for the shortest text of its exact value, every digit kept
// (JsonNumberText: "39.84", "40", "1e+21", "9007199254740993"). Lists are named by their item
// texts. The text must be strict JSON (StrictJson.h); one leading byte order mark is allowed.
// In place of "d_nm" and "d_nb" a file may give the drawing's notation, "tolerance": "40 h11"
// (never both); reading it fills dNm and dNb with the limits, and a code's kind fills an absent
// surface ("зовнішня" for a shaft, "внутрішня" for a hole). Saving writes "d_nm" and "d_nb".

inline constexpr int kInputFileFormat = 1;
inline constexpr char kInputFileSuffix[] = ".kelvorn.json";
// The longest text a field holds (a line edit's limit, in UTF-16 code units): a longer text in a
// file is refused, so that the window never computes or saves a cut copy of it.
inline constexpr int kInputFieldMaxLength = 32767;
// Larger files are refused before they are parsed.
inline constexpr qint64 kInputFileMaxBytes = 1 << 20;

// What the main window's inputs hold, as texts. An empty list text means nothing is selected.
struct InputFileData {
    QString user;
    QString surface;
    QString dNm;
    QString dNb;
    QStringList parts; // D1..D5, then the switched-on D6..D10 in order: 5 to 10 texts
    QString method;
    QString division; // empty for no division (none chosen, or the rigid stop)
    QString c;

    bool operator==(const InputFileData&) const = default;
};

// The outcome of reading a file: either the data, or a refusal whose message names the file, the
// line and the key.
struct InputFileRead {
    bool ok = false;
    InputFileData data;
    QString message; // the whole refusal, for the user
    int line = 0;    // 1-based line of the fault, 0 when the file could not be read at all
    QString key;     // "parts", "parts[3]", "format", ...; empty when no key is at fault
};

// Reads a file's contents; `fileName` only names the file in a refusal.
InputFileRead ParseInputFile(const QByteArray& bytes, const QString& fileName);
// Reads a file from disk (a missing, unreadable or oversized file is refused too).
InputFileRead LoadInputFile(const QString& path);

// The file's text for the data, keys in the order shown above; absent lists are left out.
QByteArray SerializeInputFile(const InputFileData& data);
// Writes the file atomically, every write checked (WriteFileSafely): on failure the old file is
// left as it was, and `message` names the file and the system's reason.
bool SaveInputFile(const QString& path, const InputFileData& data, QString* message);

// The calculation's snapshot for the data, as the main window would hold it after the file was
// opened: the switched-on parts enabled, the lists selected by their item texts, the division list
// visible for the methods that have one.
CalculationInput ToCalculationInput(const InputFileData& data);

// The data's key of a calculation field for messages and machine-readable output: "user",
// "surface", "d_nm", "d_nb", "parts[i]" (0-based), "method", "division", "c".
QString PartKey(int index);
