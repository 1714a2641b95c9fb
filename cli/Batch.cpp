#include "cli/Batch.h"

#include "core/Report.h"
#include "documents/Protocol.h"

#include "chart/Chart.h"
#include "core/FloatingPointError.h"
#include "core/InputMessages.h"
#include "files/InputFile.h"
#include "files/RecordValues.h"
#include "files/SaveFile.h"
#include "journal/JournalExport.h"
#include "texts/CoreTexts.h"
#include "texts/Terms.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <memory>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The quantity inside a result label's text: "= 0,160 мм" gives "0,160", "= ± 0,050 мм" gives
// "± 0,050". The labels' texts are the one source of every shown number.
QString ResultValue(const Message& label, std::string_view separator) {
    if (label.args.empty())
        return {};
    const QString value = CoreTexts::Text({MessageId::Verbatim, {label.args.front()}}, separator);
    return label.id == MessageId::ResultPlusMinusMillimetres ? QStringLiteral("± ") + value : value;
}

// A run stopped by a floating-point error, its message as the error box shows it: with a full
// stop.
void StopAt(BatchResult& result, const FloatingPointError& error) {
    result.floatingPoint = true;
    result.floatingPointText = QString::fromUtf8(error.what());
    if (!result.floatingPointText.endsWith(QLatin1Char('.')))
        result.floatingPointText += QLatin1Char('.');
    result.explanation = CoreTexts::Text(CalculationErrorExplanation(error.what()));
    result.status = BatchFloatingPoint;
}

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

struct FieldMark {
    QString key;
    int position;
    // A number out of its quantity's range, or a limit of a pair out of order: the whole field is
    // marked (position 1).
    RangeFault range = RangeFault::None;
    bool outOfOrder = false;
};

// A number field's entry: its reading's error position, else its range fault, else the limits'
// order (position 1 for the last two).
FieldMark NumberField(const QString& key, int mark, RangeFault range, bool outOfOrder = false) {
    if (mark != 0)
        return {key, mark};
    return {key, 1, range, outOfOrder};
}

// Every bad input of a stopped run, in the order the window examines them.
QList<FieldMark> BadInputs(const InputMarks& marks) {
    QList<FieldMark> bad;
    if (marks.user != 0)
        bad.append({QStringLiteral("user"), marks.user});
    if (marks.surface != 0)
        bad.append({QStringLiteral("surface"), marks.surface});
    if (marks.dNmError())
        bad.append(
            NumberField(QStringLiteral("d_nm"), marks.dNm, marks.dNmRange, marks.limitsOutOfOrder));
    if (marks.dNbError())
        bad.append(
            NumberField(QStringLiteral("d_nb"), marks.dNb, marks.dNbRange, marks.limitsOutOfOrder));
    for (int i = 0; i < kMaxParts; ++i) {
        if (marks.dExamined[i] && marks.dError(size_t(i)))
            bad.append(NumberField(PartKey(i), marks.d[i], marks.dRange[i]));
    }
    if (marks.method != 0)
        bad.append({QStringLiteral("method"), marks.method});
    if (marks.divisionExamined && marks.division != 0)
        bad.append({QStringLiteral("division"), marks.division});
    if (marks.cError())
        bad.append(NumberField(QStringLiteral("c"), marks.c, marks.cRange));
    return bad;
}

// Why a field was refused, in the words of the window's tooltip on it (one source for both).
QString WhyRefused(const CalculationInput& in, const FieldMark& mark) {
    const QString& key = mark.key;
    if (mark.outOfOrder)
        return CoreTexts::Text({MessageId::LimitsOutOfOrder});
    if (mark.range != RangeFault::None)
        return CoreTexts::Text(NumberFieldMarkText({}, 0, mark.range));
    if (key == QLatin1String("user"))
        return CoreTexts::Text({MessageId::EmptyField});
    if (key == QLatin1String("surface") || key == QLatin1String("method") ||
        key == QLatin1String("division"))
        return CoreTexts::Text({MessageId::NoSelection});
    const TypedInput* edit = &in.c;
    if (key == QLatin1String("d_nm"))
        edit = &in.dNm;
    else if (key == QLatin1String("d_nb"))
        edit = &in.dNb;
    else if (key.startsWith(QLatin1String("parts[")))
        edit = &in.d[size_t(key.mid(6).chopped(1).toInt())];
    return CoreTexts::Text(NumberMarkText(edit->text, mark.position));
}

// The Ukrainian name of a field in the text output.
QString FieldName(const QString& key) {
    if (key == QLatin1String("user"))
        return QCoreApplication::translate("Batch", "Ідентифікаційні дані користувача");
    if (key == QLatin1String("surface"))
        return Terms::Text(Term::SurfaceKind);
    if (key == QLatin1String("d_nm"))
        return Terms::Text(Term::DMin);
    if (key == QLatin1String("d_nb"))
        return Terms::Text(Term::DMax);
    if (key == QLatin1String("method"))
        return Terms::Text(Term::PositioningMethod);
    if (key == QLatin1String("division"))
        return QCoreApplication::translate("Batch", "Ціна поділки");
    if (key == QLatin1String("c"))
        return QStringLiteral("c");
    // parts[i] is D(i + 1)
    return QStringLiteral("D%1").arg(key.mid(6).chopped(1).toInt() + 1);
}

QJsonObject VerdictJson(const std::string& line, const Verdict& verdict) {
    return {{QStringLiteral("line"), Utf8(line)},
            {QStringLiteral("pass"), verdict.pass},
            {QStringLiteral("text"), CoreTexts::Text(verdict.text)}};
}

QJsonArray Texts(const QStringList& texts) {
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

// The worked solution, what to do next and the warnings, as the results window shows them.
void InsertReport(const Report& report, QJsonObject& json) {
    const std::string_view sep = report.decimalSeparator;
    QJsonArray steps;
    for (const ReportStep& step : report.steps) {
        QJsonObject item{{QStringLiteral("id"), Utf8(step.id)},
                         {QStringLiteral("formula"), CoreTexts::Text(step.formula, sep)},
                         {QStringLiteral("substituted"), Utf8(step.substituted)},
                         {QStringLiteral("result"), CoreTexts::Text(step.result, sep)},
                         {QStringLiteral("note"), CoreTexts::Text(step.note, sep)},
                         {QStringLiteral("text"), CoreTexts::StepText(step, sep)}};
        if (step.verdict) {
            item.insert(QStringLiteral("verdict"),
                        QJsonObject{{QStringLiteral("pass"), step.verdict->pass},
                                    {QStringLiteral("text"), CoreTexts::Text(step.verdict->text)}});
        }
        steps.append(item);
    }
    json.insert(QStringLiteral("steps"), steps);
    json.insert(QStringLiteral("steps_note"), CoreTexts::Text(report.note, sep));
    QJsonObject next{{QStringLiteral("accepted"), report.accepted},
                     {QStringLiteral("delta"), report.delta},
                     {QStringLiteral("advice"), Texts(CoreTexts::Advice(report))}};
    // A likely typing slip: no move is advised, the parts to check are named instead.
    if (report.suspects.empty()) {
        next.insert(QStringLiteral("radial_move"), report.radialMove);
    } else {
        QJsonArray check;
        for (const ReportSuspect& suspect : report.suspects)
            check.append(QStringLiteral("parts[%1]").arg(suspect.part));
        next.insert(QStringLiteral("check_input"), check);
    }
    if (report.divisions >= 0)
        next.insert(QStringLiteral("divisions"), report.divisions);
    json.insert(QStringLiteral("next"), next);
    if (report.capabilityKnown) {
        json.insert(QStringLiteral("capability"), QJsonObject{{QStringLiteral("cp"), report.cp},
                                                              {QStringLiteral("cpk"), report.cpk}});
    }
    QJsonArray warnings;
    for (const ReportWarning& warning : report.warnings) {
        warnings.append(QJsonObject{{QStringLiteral("id"), Utf8(warning.id)},
                                    {QStringLiteral("text"), CoreTexts::Text(warning.text, sep)}});
    }
    json.insert(QStringLiteral("warnings"), warnings);
}

void Write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

BatchResult RunFile(const QString& path, const QString& decimalSeparator) {
    BatchResult result;
    result.file = path;
    const InputFileRead read = LoadInputFile(path);
    if (!read.ok) {
        result.fileError = read.message;
        result.status = BatchUsageOrFileError;
        return result;
    }
    result.readOk = true;
    result.data = read.data;
    result.input = ToCalculationInput(read.data);
    // The record as the main window starts it: every real 0 and N = 5.
    TSetupData fresh;
    fresh.N = kMinParts;
    try {
        result.outcome = RunCalculation(fresh, result.input, decimalSeparator.toStdString());
    } catch (const FloatingPointError& error) {
        StopAt(result, error);
        return result;
    }
    result.status = result.outcome.go ? BatchComputed : BatchBadInputs;
    if (result.outcome.go)
        result.report = BuildReport(result.input, result.outcome, decimalSeparator.toStdString());
    return result;
}

QJsonObject BatchJson(const BatchResult& result) {
    QJsonObject json{{QStringLiteral("file"), result.file}};
    if (!result.readOk) {
        json.insert(QStringLiteral("ok"), false);
        json.insert(QStringLiteral("file_error"), result.fileError);
        return json;
    }
    if (result.floatingPoint) {
        json.insert(QStringLiteral("ok"), false);
        json.insert(QStringLiteral("error"), result.floatingPointText);
        if (!result.explanation.isEmpty())
            json.insert(QStringLiteral("explanation"), result.explanation);
        return json;
    }
    const CalculationOutcome& o = result.outcome;
    json.insert(QStringLiteral("ok"), o.go);
    if (!o.go) {
        QJsonArray errors;
        for (const FieldMark& mark : BadInputs(o.marks)) {
            // The field's key for a program, and beside it what the window says of it.
            QJsonObject error{{QStringLiteral("field"), mark.key},
                              {QStringLiteral("position"), mark.position},
                              {QStringLiteral("text"), WhyRefused(result.input, mark)}};
            if (mark.outOfOrder) {
                // Both limits read as numbers, but D нб is not above D нм.
                error.insert(QStringLiteral("limits_out_of_order"), true);
            }
            if (mark.range != RangeFault::None) {
                // A number its quantity cannot have: a diameter of 0 or less, a negative c.
                error.insert(QStringLiteral("out_of_range"), true);
            }
            errors.append(error);
        }
        json.insert(QStringLiteral("errors"), errors);
        return json;
    }
    const std::string_view separator = result.report.decimalSeparator;
    json.insert(
        QStringLiteral("results"),
        QJsonObject{{QStringLiteral("T"), ResultValue(o.toleranceText, separator)},
                    {QStringLiteral("S"), ResultValue(o.standardDeviationText, separator)},
                    {QStringLiteral("tcina"), ResultValue(o.measurementErrorText, separator)},
                    {QStringLiteral("E_rozr"), ResultValue(o.calculationErrorText, separator)},
                    {QStringLiteral("T_nalag"), ResultValue(o.setupToleranceText, separator)},
                    {QStringLiteral("D_nalag"), ResultValue(o.setupSizeText, separator)},
                    {QStringLiteral("D_ser"), ResultValue(o.meanSizeText, separator)}});
    json.insert(QStringLiteral("values"), RecordValuesJson(o.record, RecordValuesForm::Measured));
    json.insert(QStringLiteral("quality"), VerdictJson(o.qualityLine, o.quality));
    json.insert(QStringLiteral("accuracy"), VerdictJson(o.accuracyLine, o.accuracy));
    InsertReport(result.report, json);
    if (result.recorded) {
        const BatchResult::Recorded& r = *result.recorded;
        json.insert(QStringLiteral("journal"),
                    QJsonObject{{QStringLiteral("id"), r.id},
                                {QStringLiteral("location"), r.location},
                                {QStringLiteral("kept_unsent"), r.keptUnsent},
                                {QStringLiteral("machine"), r.machine},
                                {QStringLiteral("part"), r.part},
                                {QStringLiteral("note"), r.note}});
    }
    return json;
}

namespace {

// What --record wrote and where, in one line.
QString RecordedText(const BatchResult::Recorded& r) {
    QStringList what;
    what << Terms::MachineNamed(r.machine) << Terms::PartNamed(r.part);
    if (!r.note.isEmpty())
        what << QCoreApplication::translate("Batch", "примітка «%1»").arg(r.note);
    return (r.keptUnsent ? QCoreApplication::translate(
                               "Batch", "Сервер журналу недоступний: запис збережено в «%1» до "
                                        "надсилання (%2)\n")
                         : QCoreApplication::translate("Batch", "Записано в журнал «%1»: %2\n"))
        .arg(r.location, what.join(QStringLiteral(", ")));
}

} // namespace

QString BatchText(const BatchResult& result) {
    QString text = QCoreApplication::translate("Batch", "Файл: %1\n").arg(result.file);
    if (!result.readOk)
        return text + result.fileError + QLatin1Char('\n');
    if (result.floatingPoint) {
        text += result.floatingPointText + QLatin1Char('\n');
        if (!result.explanation.isEmpty())
            text += result.explanation + QLatin1Char('\n');
        return text;
    }
    const CalculationOutcome& o = result.outcome;
    if (!o.go) {
        text += QCoreApplication::translate("Batch", "Помилки введення:\n");
        for (const FieldMark& mark : BadInputs(o.marks)) {
            text += QStringLiteral("  %1: %2\n")
                        .arg(FieldName(mark.key), WhyRefused(result.input, mark));
        }
        return text;
    }
    const std::string_view separator = result.report.decimalSeparator;
    auto line = [&](Term caption, const QString& symbol, const Message& label) {
        text += QStringLiteral("%1: %2 %3\n")
                    .arg(Terms::Text(caption), symbol, CoreTexts::Text(label, separator));
    };
    line(Term::Tolerance, QStringLiteral("T"), o.toleranceText);
    line(Term::StandardDeviation, QStringLiteral("S"), o.standardDeviationText);
    line(Term::MeasurementError, Terms::Text(Term::MeasurementErrorSymbol), o.measurementErrorText);
    line(Term::CalculationError, Terms::Text(Term::CalculationErrorSymbol), o.calculationErrorText);
    line(Term::SetUpTolerance, Terms::Text(Term::TSet), o.setupToleranceText);
    line(Term::SetUpSize, Terms::Text(Term::DSet), o.setupSizeText);
    line(Term::MeanTestPartSize, QStringLiteral("D̄"), o.meanSizeText);
    text += QCoreApplication::translate("Batch", "Перевірка якості налагоджування: %1\n  %2\n")
                .arg(Utf8(o.qualityLine), CoreTexts::Text(o.quality.text));
    text += QCoreApplication::translate("Batch", "Точність налагоджування: %1\n  %2\n")
                .arg(Utf8(o.accuracyLine), CoreTexts::Text(o.accuracy.text));
    text += QCoreApplication::translate("Batch", "\nХід розв'язку:\n") +
            CoreTexts::WorkedText(result.report);
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    text += QCoreApplication::translate("Batch", "\nРекомендації:\n") +
            CoreTexts::AdviceText(result.report);
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text;
}

namespace {

// The protocol's date and input file, and the machine, part and note of a recorded run.
ProtocolInfo ProtocolInfoOf(const BatchOptions& options, const QString& file) {
    ProtocolInfo info{QDateTime::currentDateTime(), file};
    if (options.record) {
        info.machine = options.machine;
        info.part = options.part;
        info.note = options.note;
    }
    return info;
}

} // namespace

QImage ChartPicture(const TSetupData& record, int surfaceKind) {
    return ChartView(ComposeChart(record, surfaceKind));
}

namespace {

// The chart of a complete run as PNG bytes.
QByteArray ChartPng(const BatchResult& result) {
    const QImage chart = ChartPicture(result.outcome.record, result.input.surface.index);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!chart.save(&buffer, "PNG"))
        png.clear();
    return png;
}

// An output named like an input or like the other output would destroy what the run reads or
// writes: refused, before anything is written.
QString OutputClash(const BatchOptions& options) {
    const QList<std::pair<QString, QString>> outputs{
        {QStringLiteral("--chart"), options.chartPath},
        {QStringLiteral("--protocol"), options.protocolPath}};
    for (const auto& [option, path] : outputs) {
        if (path.isEmpty())
            continue;
        for (const QString& file : options.files) {
            if (SameFile(path, file)) {
                return QCoreApplication::translate(
                           "Batch", "%1 «%2»: це файл вхідних даних; виберіть інше ім'я")
                    .arg(option, path);
            }
        }
    }
    if (!options.chartPath.isEmpty() && !options.protocolPath.isEmpty() &&
        SameFile(options.chartPath, options.protocolPath)) {
        return QCoreApplication::translate(
                   "Batch", "--chart і --protocol називають один файл «%1»; виберіть різні імена")
            .arg(options.chartPath);
    }
    return {};
}

// Indents every line of a JSON text, as an element of the array around it.
QByteArray Indented(const QByteArray& json) {
    QByteArray text = json.trimmed();
    text.replace("\n", "\n    ");
    return "    " + text;
}

// A refusal of the options as a whole, before any file is read; empty when they fit.
QString BatchOptionsRefusal(const BatchOptions& options) {
    if (!options.chartPath.isEmpty() && options.files.size() != 1)
        return QCoreApplication::translate("Batch",
                                           "--chart потребує рівно одного файлу вхідних даних\n");
    if (!options.protocolPath.isEmpty() && options.files.size() != 1)
        return QCoreApplication::translate(
            "Batch", "--protocol потребує рівно одного файлу вхідних даних\n");
    if (const QString clash = OutputClash(options); !clash.isEmpty())
        return clash + QLatin1Char('\n');
    return {};
}

// Records a complete run in the journal, opened with the first run to record; the record's
// place goes into the result, and a run not recorded (or kept here while the server refuses for
// a lasting reason) ends as a file error.
void RecordRun(const BatchOptions& options, const QString& file, std::unique_ptr<Journal>& journal,
               BatchResult& result, std::FILE* err) {
    if (!journal) {
        journal =
            std::make_unique<Journal>(options.journal ? *options.journal : JournalLocation::Load());
        if (!journal->IsAvailable())
            Write(err, journal->Status() + QLatin1Char('\n'));
    }
    QString message;
    const JournalRecord record =
        MakeJournalRecord(result.data, result.report, options.machine, options.part, options.note,
                          QDateTime::currentDateTime());
    const Journal::Outcome outcome =
        journal->IsAvailable() ? journal->Record(record, &message) : Journal::Outcome::Failed;
    if (outcome != Journal::Outcome::Failed) {
        const bool kept = outcome == Journal::Outcome::KeptUnsent;
        JournalLocation local = journal->Location();
        local.kind = JournalLocation::ThisComputer;
        result.recorded = BatchResult::Recorded{
            record.id,   kept ? local.Describe() : journal->Location().Describe(),
            kept,        record.machine,
            record.part, record.note};
    }
    if (outcome != Journal::Outcome::Recorded && !message.isEmpty())
        Write(err, QStringLiteral("«%1»: %2\n").arg(file, message));
    // Not recorded, or kept here while the server refuses for a lasting reason: someone has to
    // act, so the run does not end as if all were well.
    if (outcome == Journal::Outcome::Failed || outcome == Journal::Outcome::KeptNotSent)
        result.status = BatchUsageOrFileError;
    // Earlier records that the server refused for good while this one was sent.
    if (journal->IsAvailable()) {
        for (const QString& refusal : journal->TakeRefusals()) {
            Write(err, refusal + QLatin1Char('\n'));
            result.status = BatchUsageOrFileError;
        }
    }
}

// Writes the chart of a complete run; false when the run stopped while it was drawn (it is then
// not written).
bool WriteChart(const QString& path, BatchResult& result, std::FILE* err) {
    try {
        const QByteArray png = ChartPng(result);
        QString error;
        if (png.isEmpty()) {
            Write(err,
                  QCoreApplication::translate("Batch", "«%1»: не вдається побудувати малюнок\n")
                      .arg(path));
            result.status = BatchUsageOrFileError;
        } else if (!WriteFileSafely(path, png, &error)) {
            Write(err, error + QLatin1Char('\n'));
            result.status = BatchUsageOrFileError;
        }
    } catch (const FloatingPointError& error) {
        StopAt(result, error);
        return false;
    }
    return true;
}

// Writes the chart and the protocol a run asks for; a run that stopped writes neither and says
// so.
void WriteOutputs(const BatchOptions& options, const QString& file, BatchResult& result,
                  std::FILE* err) {
    // The outputs neither written nor refused with a message of their own.
    QStringList notWritten;
    if (!options.chartPath.isEmpty()) {
        if (result.status != BatchComputed || !WriteChart(options.chartPath, result, err))
            notWritten << options.chartPath;
    }
    if (!options.protocolPath.isEmpty()) {
        QString error;
        if (result.status != BatchComputed) {
            notWritten << options.protocolPath;
        } else if (!WriteProtocolPdf(result.report, ProtocolInfoOf(options, file),
                                     options.protocolPath, &error)) {
            Write(err, error + QLatin1Char('\n'));
            result.status = BatchUsageOrFileError;
        }
    }
    if (!notWritten.isEmpty()) {
        // A run that stopped writes no chart and no protocol: say so, rather than leave the user
        // looking for them.
        Write(err,
              QCoreApplication::translate("Batch", "Розрахунок не завершено: «%1» не записано\n")
                  .arg(notWritten.join(QStringLiteral("», «"))));
    }
}

// The results on the standard output, a file at a time: as text, as one JSON document, or, for
// several files with --json, as one array. Remembers the first failed write with the system's
// reason.
class BatchOutput {
public:
    BatchOutput(const BatchOptions& options, std::FILE* out)
        : options_(options), out_(out), array_(options.json && options.files.size() > 1) {
        if (array_)
            Put("[\n");
    }

    void Add(const BatchResult& result) {
        if (options_.json) {
            const QByteArray json =
                QJsonDocument(BatchJson(result)).toJson(QJsonDocument::Indented);
            if (array_)
                Put((first_ ? QByteArray() : QByteArray(",\n")) + Indented(json));
            else
                Put(json);
        } else if (result.readOk) {
            // A refused file is told once, on the standard error.
            QString text = BatchText(result);
            if (result.recorded)
                text += RecordedText(*result.recorded);
            Put((text + (options_.files.size() > 1 ? QStringLiteral("\n") : QString())).toUtf8());
        }
        first_ = false;
    }

    // Closes the array and flushes; the error number of the first failed write, 0 when all
    // reached the output.
    int Finish() {
        if (array_)
            Put("\n]\n");
        errno = 0;
        if (std::fflush(out_) != 0 && error_ == 0)
            error_ = errno != 0 ? errno : EIO;
        if (error_ == 0 && std::ferror(out_))
            error_ = EIO;
        return error_;
    }

    bool Failed() const { return error_ != 0; }

private:
    void Put(const QByteArray& bytes) {
        errno = 0;
        if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out_) != size_t(bytes.size()) &&
            error_ == 0)
            error_ = errno != 0 ? errno : EIO;
    }

    const BatchOptions& options_;
    std::FILE* out_;
    const bool array_;
    bool first_ = true;
    int error_ = 0;
};

} // namespace

int RunBatch(const BatchOptions& options, std::FILE* out, std::FILE* err) {
    if (const QString refusal = BatchOptionsRefusal(options); !refusal.isEmpty()) {
        Write(err, refusal);
        return BatchUsageOrFileError;
    }
    // The highest status of all the files wins (the order of BatchStatus).
    int status = BatchComputed;
    BatchOutput output(options, out);
    std::unique_ptr<Journal> journal;
    for (const QString& file : options.files) {
        BatchResult result = RunFile(file, options.decimalSeparator);
        if (options.record && result.status == BatchComputed)
            RecordRun(options, file, journal, result, err);
        if (!result.readOk)
            Write(err, result.fileError + QLatin1Char('\n'));
        WriteOutputs(options, file, result, err);
        status = std::max(status, result.status);
        output.Add(result);
        if (output.Failed())
            break; // nobody reads the rest
    }
    if (const int outError = output.Finish(); outError != 0) {
        // Results that did not all reach the standard output (a full disk, a closed or broken
        // pipe) are an output error.
        Write(err, QCoreApplication::translate(
                       "Batch", "Не вдається записати результати у стандартний вивід (%1)\n")
                       .arg(QString::fromLocal8Bit(std::strerror(outError))));
        status = std::max<int>(status, BatchUsageOrFileError);
    }
    std::fflush(err);
    return status;
}

namespace {

// "у січні" … "у грудні": the month a day does not fit.
QString InMonth(int month) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Batch", "у січні"),     QT_TRANSLATE_NOOP("Batch", "у лютому"),
        QT_TRANSLATE_NOOP("Batch", "у березні"),   QT_TRANSLATE_NOOP("Batch", "у квітні"),
        QT_TRANSLATE_NOOP("Batch", "у травні"),    QT_TRANSLATE_NOOP("Batch", "у червні"),
        QT_TRANSLATE_NOOP("Batch", "у липні"),     QT_TRANSLATE_NOOP("Batch", "у серпні"),
        QT_TRANSLATE_NOOP("Batch", "у вересні"),   QT_TRANSLATE_NOOP("Batch", "у жовтні"),
        QT_TRANSLATE_NOOP("Batch", "у листопаді"), QT_TRANSLATE_NOOP("Batch", "у грудні")};
    return QCoreApplication::translate("Batch", names[month - 1]);
}

} // namespace

bool ReadFilterDate(const QString& text, bool to, JournalFilter& filter, QString* error) {
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    static const QRegularExpression dotted(QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{4})$"));
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("«%1»: %2").arg(text, why);
        return false;
    };
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    if (const QRegularExpressionMatch m = iso.match(text); m.hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        dayOfMonth = m.captured(3).toInt();
    } else if (const QRegularExpressionMatch d = dotted.match(text); d.hasMatch()) {
        dayOfMonth = d.captured(1).toInt();
        month = d.captured(2).toInt();
        year = d.captured(3).toInt();
    } else {
        return fail(QCoreApplication::translate(
            "Batch", "дата має бути у вигляді РРРР-ММ-ДД або ДД.ММ.РРРР"));
    }
    if (year < 1)
        return fail(QCoreApplication::translate("Batch", "року %1 немає").arg(year));
    if (month < 1 || month > 12)
        return fail(QCoreApplication::translate("Batch", "місяця %1 немає").arg(month));
    const int days = QDate(year, month, 1).daysInMonth();
    if (dayOfMonth < 1 || dayOfMonth > days)
        return fail(QCoreApplication::translate("Batch", "дня %1 %2 %3 року немає: у ньому %4 %5")
                        .arg(dayOfMonth)
                        .arg(InMonth(month))
                        .arg(year)
                        .arg(days)
                        .arg(days == 31 ? QCoreApplication::translate("Batch", "день")
                                        : QCoreApplication::translate("Batch", "днів")));
    const QDate day(year, month, dayOfMonth);
    const qint64 ms = QDateTime(to ? day.addDays(1) : day, QTime(0, 0)).toMSecsSinceEpoch();
    (to ? filter.toMs : filter.fromMs) = ms;
    return true;
}

int RunJournalExport(const std::optional<JournalLocation>& location, const JournalFilter& filter,
                     const QString& path, std::FILE* out, std::FILE* err) {
    Journal journal(location ? *location : JournalLocation::Load());
    if (!journal.IsAvailable()) {
        Write(err, journal.Status() + QLatin1Char('\n'));
        return BatchUsageOrFileError;
    }
    if (journal.Location().kind == JournalLocation::Server && !journal.ServerReachable()) {
        Write(err, journal.Status() + QLatin1Char('\n'));
        return BatchUsageOrFileError;
    }
    // How the records travel: encrypted or not, the server's certificate checked or not.
    if (journal.Location().kind == JournalLocation::Server) {
        Write(out, JournalDatabase::DescribeSecurity(journal.Remote().ConnectionSecurity()) +
                       QLatin1Char('\n'));
    }
    QString error;
    const qint64 count = ExportJournal(journal.Reader(), filter, path, &error);
    if (count < 0) {
        Write(err, error + QLatin1Char('\n'));
        return BatchUsageOrFileError;
    }
    if (count == 0) {
        // An empty file is not left to be found and wondered at: the reason is said.
        const bool empty = journal.Reader().Count({}) == 0;
        Write(out, QCoreApplication::translate("Batch", "Вивантажено записів: 0: %1\n")
                       .arg(empty ? QCoreApplication::translate("Batch", "журнал порожній")
                                  : QCoreApplication::translate(
                                        "Batch", "жоден запис журналу не відповідає відбору")));
        std::fflush(out);
        return BatchComputed;
    }
    Write(out, QCoreApplication::translate("Batch", "Вивантажено записів: %1\n").arg(count));
    std::fflush(out);
    return BatchComputed;
}
