#pragma once

#include "core/SetupData.h"

#include <QJsonObject>

// The values of a run's record as a JSON object, at full precision, under the record's own names
// (D_nb, D_nm, D_ser, ..., D, N): one writer for the journal's details and the command line's
// output, and the journal's reader.

enum class RecordValuesForm {
    // Every slot of D (kMaxParts numbers, 0 for a field not used) and the comparison signs
    // Sign1..Sign3 (" " for none): all of the record, so that it reads back to the bit.
    Whole,
    // The N measured diameters only, and no signs: what the command line's JSON gives.
    Measured,
};

QJsonObject RecordValuesJson(const TSetupData& r, RecordValuesForm form);

// The record read back from RecordValuesJson(r, RecordValuesForm::Whole): missing numbers read as
// 0, a missing N as kMinParts, a missing or " " sign as none.
TSetupData RecordValuesFromJson(const QJsonObject& values);
