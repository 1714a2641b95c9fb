#include "journal/JournalRecord.h"

#include "core/Version.h"
#include "files/RecordValues.h"
#include "texts/CoreTexts.h"
#include "texts/Terms.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTimeZone>

#include <mutex>

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QString TimeOrderedId(qint64 msSinceEpoch) {
    // A UUID of version 7: 48 bits of milliseconds, then a 12-bit counter that orders the ids made
    // by this program within one millisecond, then 62 random bits. The counter starts again at
    // each new millisecond; past 4,095 ids, or when the clock steps back, the id's own millisecond
    // moves on by one, so that every id is greater than the one before.
    static std::mutex mutex;
    static qint64 lastMs = -1;
    static quint32 counter = 0;
    qint64 ms;
    quint32 count;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (msSinceEpoch > lastMs) {
            lastMs = msSinceEpoch;
            counter = 0;
        } else if (++counter > 0xFFF) {
            ++lastMs;
            counter = 0;
        }
        ms = lastMs;
        count = counter;
    }
    const quint64 high = (quint64(ms) & 0xFFFF'FFFF'FFFFull) << 16 | 0x7000u | count;
    const quint64 low = (QRandomGenerator::system()->generate64() & 0x3FFF'FFFF'FFFF'FFFFull) |
                        0x8000'0000'0000'0000ull;
    const QString hex = QStringLiteral("%1%2")
                            .arg(high, 16, 16, QLatin1Char('0'))
                            .arg(low, 16, 16, QLatin1Char('0'));
    return hex.mid(0, 8) + QLatin1Char('-') + hex.mid(8, 4) + QLatin1Char('-') + hex.mid(12, 4) +
           QLatin1Char('-') + hex.mid(16, 4) + QLatin1Char('-') + hex.mid(20, 12);
}

QString JournalTextProblem(const QString& what, const QString& text, int limit, bool lines) {
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return QCoreApplication::translate(
                       "JournalRecord",
                       "«%1»: половина сурогатної пари (U+%2) не є символом; журнал "
                       "такого тексту не приймає. Нічого не записано.")
                .arg(what)
                .arg(
                    QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        } else if ((c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) &&
                   !(lines && (c == QLatin1Char('\n') || c == QLatin1Char('\t') ||
                               c == QLatin1Char('\r')))) {
            return QCoreApplication::translate(
                       "JournalRecord",
                       "«%1» містить керівний символ U+%2 (позиція %3); журнал такого "
                       "тексту не приймає. Нічого не записано.")
                .arg(what)
                .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')))
                .arg(characters + 1);
        }
        ++characters;
    }
    if (characters > limit) {
        return QCoreApplication::translate(
                   "JournalRecord", "«%1»: %2 символів, а журнал приймає не більше %3. Нічого не "
                                    "записано.")
            .arg(what)
            .arg(characters)
            .arg(limit);
    }
    return {};
}

QString JournalRecordProblem(const JournalRecord& record) {
    const QList<std::pair<QString, const QString*>> names{
        {QCoreApplication::translate("JournalRecord", "Користувач"), &record.person},
        {Terms::Text(Term::Machine), &record.machine},
        {Terms::Text(Term::Part), &record.part}};
    for (const auto& [what, text] : names) {
        if (QString problem = JournalTextProblem(what, *text, kJournalNameLimit);
            !problem.isEmpty())
            return problem;
    }
    return JournalTextProblem(Terms::Text(Term::Note), record.note, kJournalNoteLimit, true);
}

QDateTime JournalRecord::LocalTime() const {
    return QDateTime::fromMSecsSinceEpoch(recordedAtMs, QTimeZone(utcOffset));
}

QDateTime JournalAmendment::LocalTime() const {
    return QDateTime::fromMSecsSinceEpoch(amendedAtMs, QTimeZone(utcOffset));
}

QString MissingSetupFields(const QString& machine, const QString& part) {
    const bool noMachine = machine.trimmed().isEmpty(), noPart = part.trimmed().isEmpty();
    if (noMachine && noPart)
        return QCoreApplication::translate(
            "JournalRecord", "Не вказано верстат і деталь: без них запис у журналі не знайти.");
    if (noMachine)
        return QCoreApplication::translate(
            "JournalRecord", "Не вказано верстат: без нього запис у журналі не знайти.");
    if (noPart)
        return QCoreApplication::translate("JournalRecord",
                                           "Не вказано деталь: без неї запис у журналі не знайти.");
    return {};
}

QString AmendmentKindWord(JournalAmendment::Kind kind) {
    return kind == JournalAmendment::Withdrawal
               ? QCoreApplication::translate("JournalRecord", "відкликано")
               : QCoreApplication::translate("JournalRecord", "виправлено");
}

JournalRecord MakeJournalRecord(const InputFileData& inputs, const Report& report,
                                const QString& machine, const QString& part, const QString& note,
                                const QDateTime& when) {
    JournalRecord record;
    record.recordedAtMs = when.toMSecsSinceEpoch();
    record.id = TimeOrderedId(record.recordedAtMs);
    record.utcOffset = when.offsetFromUtc();
    record.person = inputs.user;
    record.machine = machine;
    record.part = part;
    record.note = note;
    record.inputs = SerializeInputFile(inputs);
    const TSetupData& r = report.record;
    record.dNm = r.D_nm;
    record.dNb = r.D_nb;
    record.dSer = r.D_ser;
    record.dNalag = r.D_nalag;
    record.tNalag = r.T_nalag;
    record.delta = report.delta;
    record.accepted = report.accepted;
    if (report.capabilityKnown) {
        record.cp = report.cp;
        record.cpk = report.cpk;
    }
    const std::string_view sep = report.decimalSeparator;
    QJsonObject results;
    for (const ReportStep& step : report.steps) {
        if (step.verdict) {
            const QString key = Utf8(step.id);
            if (key == QLatin1String("quality"))
                record.qualityPass = step.verdict->pass;
            else if (key == QLatin1String("accuracy"))
                record.accuracyPass = step.verdict->pass;
            record.details.insert(
                key, QJsonObject{{QStringLiteral("line"), CoreTexts::Text(step.result, sep)},
                                 {QStringLiteral("pass"), step.verdict->pass},
                                 {QStringLiteral("text"), CoreTexts::Text(step.verdict->text)}});
        } else {
            results.insert(Utf8(step.id), CoreTexts::Text(step.result, sep));
        }
    }
    record.details.insert(QStringLiteral("values"), RecordValuesJson(r, RecordValuesForm::Whole));
    record.details.insert(QStringLiteral("results"), results);
    QJsonArray advice;
    for (const QString& text : CoreTexts::Advice(report))
        advice.append(text);
    QJsonArray warnings;
    for (const ReportWarning& warning : report.warnings)
        warnings.append(QJsonObject{{QStringLiteral("id"), Utf8(warning.id)},
                                    {QStringLiteral("text"), CoreTexts::Text(warning.text, sep)}});
    record.details.insert(QStringLiteral("next"),
                          QJsonObject{{QStringLiteral("accepted"), report.accepted},
                                      {QStringLiteral("delta"), report.delta},
                                      {QStringLiteral("radial_move"), report.radialMove},
                                      {QStringLiteral("divisions"), report.divisions},
                                      {QStringLiteral("advice"), advice}});
    record.details.insert(QStringLiteral("warnings"), warnings);
    record.details.insert(QStringLiteral("surface_kind"), report.surfaceKind);
    record.programVersion = QString::fromLatin1(kProgramVersion);
    return record;
}

TSetupData DetailsValues(const QJsonObject& details) {
    return RecordValuesFromJson(details.value(QStringLiteral("values")).toObject());
}

namespace {

QString VerdictWord(const char* word, bool translated) {
    return translated ? QCoreApplication::translate("JournalRecord", word)
                      : QString::fromUtf8(word);
}

} // namespace

QString QualityWord(bool pass, bool translated) {
    return VerdictWord(pass ? QT_TRANSLATE_NOOP("JournalRecord", "якісне")
                            : QT_TRANSLATE_NOOP("JournalRecord", "не якісне"),
                       translated);
}

QString AccuracyWord(bool pass, bool translated) {
    return VerdictWord(pass ? QT_TRANSLATE_NOOP("JournalRecord", "достатня")
                            : QT_TRANSLATE_NOOP("JournalRecord", "не достатня"),
                       translated);
}

Report RecordReport(const JournalRecord& record, const QString& decimalSeparator, QString* error) {
    const InputFileRead read = ParseInputFile(record.inputs, Terms::Text(Term::JournalRecord));
    if (!read.ok) {
        if (error)
            *error = read.message;
        return {};
    }
    const CalculationInput input = ToCalculationInput(read.data);
    TSetupData fresh;
    fresh.N = kMinParts;
    try {
        const CalculationOutcome outcome =
            RunCalculation(fresh, input, decimalSeparator.toStdString());
        Report report = BuildReport(input, outcome, decimalSeparator.toStdString());
        if (!report.complete && error)
            *error = QCoreApplication::translate("JournalRecord",
                                                 "Вхідні дані запису не дають повного розрахунку.");
        return report;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return {};
    }
}
