#pragma once

#include "core/Report.h"
#include "files/InputFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// One set-up as the journal keeps it: who, where, when, the inputs exactly as the input file holds
// them (so the record reopens exactly), and what the program said about the run.
struct JournalRecord {
    QString id;              // a UUID, without braces; ordered as the records were made
    qint64 recordedAtMs = 0; // the moment of recording, milliseconds since 1970-01-01 UTC
    int utcOffset = 0;       // the recording computer's offset from UTC then, seconds
    QString person;          // "Ідентифікаційні дані користувача"
    QString machine;         // верстат
    QString part;            // деталь or drawing
    QString note;
    QByteArray inputs; // the input file's text of the run

    // What the run computed, at full precision, and its verdicts.
    double dNm = 0, dNb = 0, dSer = 0, dNalag = 0, tNalag = 0;
    double delta = 0; // D налаг − D̄, mm on the diameter
    bool qualityPass = false;
    bool accuracyPass = false;
    bool accepted = false; // the advice's outcome: the set-up may be kept
    std::optional<double> cp, cpk;
    // Every value of the run's record (full precision), the result texts of the worked solution by
    // step id, the verdict lines and texts, the advice and the warnings.
    QJsonObject details;
    QString programVersion;

    // Only in this computer's journal: kept here while the workshop's server could not be
    // reached, until it is sent.
    bool unsent = false;

    // What became of the record afterwards (see JournalAmendment): machine, part and note above
    // are the current ones; withdrawn with its reason; and how many amendments it has.
    bool withdrawn = false;
    QString withdrawnReason;
    int amendments = 0;

    // The moment in the recording computer's local time.
    QDateTime LocalTime() const;

    bool operator==(const JournalRecord&) const = default;
};

// The longest texts the journal keeps, in characters (Unicode code points), the same whatever the
// database: the machine, the part and the person, and the note.
inline constexpr int kJournalNameLimit = 200;
inline constexpr int kJournalNoteLimit = 2000;

// Why the text cannot be kept in the journal, in Ukrainian, naming the field `what` ("Верстат"),
// or empty when it can: a control character (a note may hold line ends and tabs), a half of a
// surrogate pair or more than `limit` characters is refused.
QString JournalTextProblem(const QString& what, const QString& text, int limit, bool lines = false);
// The first problem of the record's person, machine, part and note, or empty.
QString JournalRecordProblem(const JournalRecord& record);

// One amendment of a record, as the journal keeps it for ever: who mended it and when, what the
// machine, part and note were before and are after, and why. A withdrawal keeps the values and
// marks the record withdrawn; nothing is ever deleted.
struct JournalAmendment {
    enum Kind { Correction, Withdrawal };
    QString id;       // a time-ordered UUID, as a record's
    QString recordId; // the record mended
    qint64 amendedAtMs = 0;
    int utcOffset = 0;
    QString person; // who mended it
    Kind kind = Correction;
    QString machine, part, note;          // after
    QString wasMachine, wasPart, wasNote; // before
    QString reason;

    QDateTime LocalTime() const;
    bool operator==(const JournalAmendment&) const = default;
};

// What is missing of a record's machine and part (each required, not blank after trimming), in
// Ukrainian; empty when both are there.
QString MissingSetupFields(const QString& machine, const QString& part);

// The kind of an amendment in the program's words ("виправлено", "відкликано").
QString AmendmentKindWord(JournalAmendment::Kind kind);

// A new UUID (version 7, lower-case, without braces) for a record made at the given moment. Ids
// made by this program compare, as texts, in the order they were made: records of one millisecond
// keep the order of recording.
QString TimeOrderedId(qint64 msSinceEpoch);

// The record of a complete run, stamped with a new time-ordered UUID and the given moment (local
// time with its offset). The person is the run's user field.
JournalRecord MakeJournalRecord(const InputFileData& inputs, const Report& report,
                                const QString& machine, const QString& part, const QString& note,
                                const QDateTime& when);

// The full-precision record of the run kept in `details`, read back to the bit.
TSetupData DetailsValues(const QJsonObject& details);

// Names the verdicts in the program's words, in the chosen language; with `translated` false, the
// Ukrainian words that the journal's CSV export keeps whatever the language.
QString QualityWord(bool pass, bool translated = true);
QString AccuracyWord(bool pass, bool translated = true);

// The report of a recorded run, computed again from its inputs by this program, as opening the
// inputs and pressing "Розрахувати" would. Returns a report with complete == false and a message
// in `error` when the inputs no longer make a complete run.
Report RecordReport(const JournalRecord& record, const QString& decimalSeparator, QString* error);
