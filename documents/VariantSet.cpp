#include "documents/VariantSet.h"

#include "core/Extended.h"
#include "core/FloatingPointError.h"
#include "core/Numbers.h"
#include "documents/VariantDocuments.h"
#include "files/InputFile.h"
#include "files/InputLists.h"
#include "files/SaveFile.h"
#include "texts/CoreTexts.h"
#include "texts/Terms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>

#include <algorithm>

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The quantity of a result label: "= 0,160 мм" gives "0,160", "= ± 0,050 мм" gives "0,050".
QString LabelValue(const Message& label) {
    if (label.args.empty())
        return {};
    return CoreTexts::Text({MessageId::Verbatim, {label.args.front()}}, ",");
}

QString Yes(bool pass) {
    return pass ? QStringLiteral("так") : QStringLiteral("ні");
}

// A CSV file of the program: UTF-8 with a byte order mark, ";" between fields, lines ending in
// CR LF, so that a spreadsheet opens it in Ukrainian without asking.
QByteArray Csv(const QList<QStringList>& rows) {
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& field : row) {
            if (field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"')))
                fields << QLatin1Char('"') +
                              QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                              QLatin1Char('"');
            else
                fields << field;
        }
        bytes += fields.join(QLatin1Char(';')).toUtf8() + "\r\n";
    }
    return bytes;
}

InputFileData FileData(const variants::Variant& v) {
    InputFileData data;
    data.surface = InputLists::SurfaceItems().value(v.surfaceKind);
    data.dNm = Utf8(v.dNm);
    data.dNb = Utf8(v.dNb);
    for (const std::string& part : v.parts)
        data.parts << Utf8(part);
    data.method = InputLists::MethodItems().value(v.methodIndex);
    data.division = InputLists::DivisionItems(v.methodIndex).value(v.divisionIndex);
    data.c = Utf8(v.c);
    return data;
}

// The key's row of a variant: the results as the windows show them, the verdicts and the advice.
QStringList KeyRow(const VariantSolution& s, const CalculationOutcome& o) {
    const TSetupData& r = o.record;
    const Report& report = s.report;
    QString move;
    QString divisions;
    if (!report.accepted) {
        move = QString::fromStdString(
            FormatFixed((Extended(r.D_nalag) - Extended(r.D_ser)) / 2, 3, ","));
        if (report.divisions >= 0)
            divisions = QString::number(report.divisions);
    }
    return {s.label,
            LabelValue(o.toleranceText),
            LabelValue(o.standardDeviationText),
            LabelValue(o.measurementErrorText),
            LabelValue(o.calculationErrorText),
            LabelValue(o.setupToleranceText),
            LabelValue(o.setupSizeText),
            LabelValue(o.meanSizeText),
            Yes(o.quality.pass),
            QString::fromStdString(FormatFixed(r.t_rozr, 3, ",")),
            Yes(o.accuracy.pass),
            move,
            divisions};
}

} // namespace

bool ReadVariantCodes(const QString& text, std::vector<std::string>& codes, QString* error) {
    codes.clear();
    QString piece;
    const auto finish = [&]() {
        const QString code = piece.trimmed();
        piece.clear();
        if (!code.isEmpty())
            codes.push_back(code.toStdString());
    };
    for (const QChar ch : text) {
        const bool ends =
            ch == QLatin1Char(';') ||
            (ch == QLatin1Char(',') &&
             std::any_of(piece.begin(), piece.end(), [](QChar c) { return c.isLetter(); }));
        if (ends)
            finish();
        else
            piece += ch;
    }
    finish();
    if (codes.empty()) {
        if (error)
            *error = QCoreApplication::translate(
                "VariantSet", "Список позначень порожній: дайте хоча б одне, наприклад "
                              "«40 h11, 25 H7».");
        return false;
    }
    const Message refusal = variants::CheckOptions([&] {
        variants::Options options;
        options.codes = codes;
        return options;
    }());
    if (!refusal.empty()) {
        if (error)
            *error = CoreTexts::Text(refusal);
        return false;
    }
    return true;
}

bool ReadPartsRange(const QString& text, int& minParts, int& maxParts, QString* error) {
    const QStringList ends = text.trimmed().split(QLatin1Char('-'));
    bool ok = ends.size() == 1 || ends.size() == 2;
    int low = 0;
    int high = 0;
    if (ok) {
        low = ends.first().trimmed().toInt(&ok);
        if (ok)
            high = ends.last().trimmed().toInt(&ok);
    }
    if (!ok || low < kMinParts || high > kMaxParts || low > high) {
        if (error)
            *error =
                QCoreApplication::translate(
                    "VariantSet", "«%1»: кількість пробних деталей — число або проміжок від %2 "
                                  "до %3, наприклад «5-10»")
                    .arg(text)
                    .arg(kMinParts)
                    .arg(kMaxParts);
        return false;
    }
    minParts = low;
    maxParts = high;
    return true;
}

bool ReadMix(const QString& text, std::array<int, variants::kFailingKinds>& mix, QString* error) {
    const QStringList shares = text.split(QLatin1Char(','));
    bool ok = shares.size() == variants::kFailingKinds;
    std::array<int, variants::kFailingKinds> read{};
    int total = 0;
    for (int i = 0; ok && i < variants::kFailingKinds; ++i) {
        read[std::size_t(i)] = shares[i].trimmed().toInt(&ok);
        ok = ok && read[std::size_t(i)] >= 0 && read[std::size_t(i)] <= 1000;
        total += read[std::size_t(i)];
    }
    if (!ok || total == 0) {
        if (error)
            *error = QCoreApplication::translate(
                         "VariantSet", "«%1»: частки — чотири цілі числа від 0 до 1000 через кому "
                                       "(якість, точність, обидві, жодна), не всі нулі, наприклад "
                                       "«1,1,1,1»")
                         .arg(text);
        return false;
    }
    mix = read;
    return true;
}

bool ReadSeed(const QString& text, std::uint64_t& seed, QString* error) {
    bool ok = false;
    const QString trimmed = text.trimmed();
    const qulonglong value = trimmed.toULongLong(&ok, 10);
    if (!ok || trimmed.startsWith(QLatin1Char('+'))) {
        if (error)
            *error = QCoreApplication::translate(
                         "VariantSet", "«%1»: насіння — ціле число від 0 до 18446744073709551615")
                         .arg(text);
        return false;
    }
    seed = value;
    return true;
}

QStringList AnswerKeyColumns() {
    return {QStringLiteral("T"),
            QStringLiteral("S"),
            QStringLiteral("ε вим"),
            QStringLiteral("ε розр"),
            QStringLiteral("T налаг"),
            QStringLiteral("D налаг"),
            QStringLiteral("D̄"),
            QStringLiteral("Якість"),
            QStringLiteral("t"),
            QStringLiteral("Точність"),
            QStringLiteral("Переміщення різця"),
            QStringLiteral("Поділки")};
}

bool WriteVariantSet(const variants::Options& options, const QString& folder, QStringList* written,
                     QString* error) {
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    // The PDF writer lays out its fonts in hash tables: with Qt's per-run hash seed, the same
    // document would come out in different bytes on each run.
    QHashSeed::setDeterministicGlobalSeed();
    const variants::Generated generated = variants::Generate(options);
    if (!generated.ok())
        return fail(CoreTexts::Text(generated.error));
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return fail(
            QCoreApplication::translate("VariantSet", "«%1» — це файл, а не тека.").arg(folder));
    if (!QDir().mkpath(folder))
        return fail(QCoreApplication::translate("VariantSet", "Не вдається створити теку «%1».")
                        .arg(folder));
    const QDir dir(folder);
    const int width = std::max(2, int(QString::number(options.count).size()));

    QList<VariantSolution> solutions;
    QList<QStringList> key{QStringList{QStringLiteral("Варіант")} + AnswerKeyColumns()};
    QList<QStringList> classList{{QStringLiteral("Варіант"), QStringLiteral("Студент"),
                                  QStringLiteral("Позначення"), QStringLiteral("Поверхня"),
                                  QStringLiteral("n"), QStringLiteral("Файл вхідних даних"),
                                  QStringLiteral("Завдання")}};
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QString message;
        if (!WriteFileSafely(path, bytes, &message)) {
            if (error)
                *error = message;
            return false;
        }
        if (written)
            *written << path;
        return true;
    };
    for (const variants::Variant& v : generated.variants) {
        VariantSolution s;
        s.variant = v;
        s.label = QStringLiteral("%1").arg(v.number, width, 10, QLatin1Char('0'));
        const InputFileData data = FileData(v);
        // The documents show the items in the run's language; the input file keeps the values.
        s.surface = CoreTexts::SurfaceName(v.surfaceKind);
        s.method = CoreTexts::MethodName(v.methodIndex);
        s.division = data.division;
        const QString inputName = QStringLiteral("variant-%1%2").arg(s.label, kInputFileSuffix);
        const QString sheetName = QStringLiteral("variant-%1.pdf").arg(s.label);
        if (!write(inputName, SerializeInputFile(data)))
            return false;

        // The variant as the windows compute it once a name is typed in.
        InputFileData named = data;
        named.user = QCoreApplication::translate("VariantSet", "Варіант %1").arg(s.label);
        const CalculationInput input = ToCalculationInput(named);
        CalculationOutcome outcome;
        try {
            TSetupData fresh;
            fresh.N = kMinParts;
            outcome = RunCalculation(fresh, input, ",");
        } catch (const FloatingPointError& e) {
            return fail(Utf8(e.what()));
        }
        if (!outcome.go)
            return fail(QCoreApplication::translate("VariantSet", "Варіант %1 не розраховується.")
                            .arg(s.label));
        s.report = BuildReport(input, outcome, ",");
        key << KeyRow(s, outcome);
        classList << QStringList{
            s.label,   QString(), Utf8(v.code), data.surface, QString::number(v.parts.size()),
            inputName, sheetName};

        const QByteArray sheet = ReproduciblePdf(
            QCoreApplication::translate("VariantSet", "Завдання, варіант %1").arg(s.label),
            TaskSheetHtml(s, options.count, options.seed));
        if (sheet.isEmpty())
            return fail(Terms::CannotWriteFile(dir.filePath(sheetName)));
        if (!write(sheetName, sheet))
            return false;
        solutions << s;
    }
    const QByteArray keyPdf =
        ReproduciblePdf(QCoreApplication::translate("VariantSet", "Відповіді до варіантів завдань"),
                        AnswerKeyHtml(solutions, options.seed));
    if (keyPdf.isEmpty())
        return fail(Terms::CannotWriteFile(dir.filePath("key.pdf")));
    return write(QStringLiteral("key.pdf"), keyPdf) && write(QStringLiteral("key.csv"), Csv(key)) &&
           write(QStringLiteral("class.csv"), Csv(classList));
}
