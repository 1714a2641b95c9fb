#include "JournalRecord.h"

#include "RecordValues.h"
#include "Version.h"

#include <QJsonArray>
#include <QTimeZone>
#include <QUuid>

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QDateTime JournalRecord::LocalTime() const {
    return QDateTime::fromMSecsSinceEpoch(recordedAtMs, QTimeZone(utcOffset));
}

JournalRecord MakeJournalRecord(const InputFileData& inputs, const Report& report,
                                const QString& machine, const QString& part, const QString& note,
                                const QDateTime& when) {
    JournalRecord record;
    record.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.recordedAtMs = when.toMSecsSinceEpoch();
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
    QJsonObject results;
    for (const ReportStep& step : report.steps) {
        if (step.verdict) {
            const QString key = Utf8(step.id);
            if (key == QLatin1String("quality"))
                record.qualityPass = step.verdict->pass;
            else if (key == QLatin1String("accuracy"))
                record.accuracyPass = step.verdict->pass;
            record.details.insert(key,
                                  QJsonObject{{QStringLiteral("line"), Utf8(step.result)},
                                              {QStringLiteral("pass"), step.verdict->pass},
                                              {QStringLiteral("text"), Utf8(step.verdict->text)}});
        } else {
            results.insert(Utf8(step.id), Utf8(step.result));
        }
    }
    record.details.insert(QStringLiteral("values"), RecordValuesJson(r, RecordValuesForm::Whole));
    record.details.insert(QStringLiteral("results"), results);
    QJsonArray advice;
    for (const std::string& text : report.advice)
        advice.append(Utf8(text));
    QJsonArray warnings;
    for (const ReportWarning& warning : report.warnings)
        warnings.append(QJsonObject{{QStringLiteral("id"), Utf8(warning.id)},
                                    {QStringLiteral("text"), Utf8(warning.text)}});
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

QString QualityWord(bool pass) {
    return pass ? QStringLiteral("якісне") : QStringLiteral("не якісне");
}

QString AccuracyWord(bool pass) {
    return pass ? QStringLiteral("достатня") : QStringLiteral("не достатня");
}

Report RecordReport(const JournalRecord& record, const QString& decimalSeparator, QString* error) {
    const InputFileRead read = ParseInputFile(record.inputs, QStringLiteral("запис журналу"));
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
            *error = QStringLiteral("Вхідні дані запису не дають повного розрахунку.");
        return report;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return {};
    }
}
