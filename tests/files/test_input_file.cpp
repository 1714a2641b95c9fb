// The input file reader and writer: what is accepted and how, every kind of refusal with its line
// and key, the texts saved unchanged, and the calculation's snapshot of a file.

#include "core/InputMessages.h"
#include "files/InputFile.h"
#include "files/SaveFile.h"
#include "tests/support/FullDisk.h"

#include <QDir>
#include <QRandomGenerator>

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

const char* const kValid = R"({
    "format": 1,
    "user": "Оператор",
    "surface": "зовнішня",
    "d_nm": "39,84",
    "d_nb": "40",
    "parts": ["39,87", "39,95", "39,91", "39,89", "39,97", "39,96"],
    "method": "за лімбом",
    "division": "0,05",
    "c": "0,05"
})";

InputFileData ValidData() {
    InputFileData data;
    data.user = QStringLiteral("Оператор");
    data.surface = QStringLiteral("зовнішня");
    data.dNm = QStringLiteral("39,84");
    data.dNb = QStringLiteral("40");
    data.parts = {QStringLiteral("39,87"), QStringLiteral("39,95"), QStringLiteral("39,91"),
                  QStringLiteral("39,89"), QStringLiteral("39,97"), QStringLiteral("39,96")};
    data.method = QStringLiteral("за лімбом");
    data.division = QStringLiteral("0,05");
    data.c = QStringLiteral("0,05");
    return data;
}

// The valid file with one line replaced (or removed with an empty replacement).
QByteArray With(const char* lineStart, const QByteArray& replacement) {
    QList<QByteArray> lines = QByteArray(kValid).split('\n');
    for (QByteArray& line : lines) {
        if (line.trimmed().startsWith(lineStart)) {
            line = replacement;
        }
    }
    lines.removeAll(QByteArray());
    return lines.join('\n');
}

} // namespace

Q_DECLARE_METATYPE(InputFileData)

class TestInputFile : public QObject {
    Q_OBJECT
private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void notJson_data();
    void notJson();
    void numbersReadAsBefore();
    void longestFieldText();
    void refusalNamesFileLineAndKey();
    void overlongQuotedTextsAreCut_data();
    void overlongQuotedTextsAreCut();
    void savedTextsReadBackUnchanged_data();
    void savedTextsReadBackUnchanged();
    void savedFileIsTheDocumentedFormat();
    void fileErrors();
    void saveOnFullDiskKeepsTheOldFile_data();
    void saveOnFullDiskKeepsTheOldFile();
    void sameFile();
    void calculationInput_data();
    void calculationInput();
    void toleranceInPlaceOfLimits_data();
    void toleranceInPlaceOfLimits();
    void toleranceRefused_data();
    void toleranceRefused();
};

void TestInputFile::accepted_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<InputFileData>("expected");

    QTest::newRow("the default example") << QByteArray(kValid) << ValidData();
    {
        InputFileData d = ValidData();
        d.dNm = QStringLiteral("39.84");
        QTest::newRow("decimal point kept as typed")
            << With("\"d_nm\"", R"(    "d_nm": "39.84",)") << d;
    }
    {
        // A JSON number stands for the shortest text of its exact value.
        InputFileData d = ValidData();
        d.dNm = QStringLiteral("39.84");
        d.dNb = QStringLiteral("40");
        d.c = QStringLiteral("0.05");
        QTest::newRow("JSON numbers")
            << With("\"d_nm\"", R"(    "d_nm": 39.84, "d_nb": 40.0, "c": 5e-2,)")
                   .replace("    \"d_nb\": \"40\",\n", "")
                   .replace(",\n    \"c\": \"0,05\"", "")
            << d;
    }
    {
        InputFileData d = ValidData();
        d.parts = {QStringLiteral("0.1"), QStringLiteral("1e+21"), QStringLiteral("0"),
                   QStringLiteral("3"), QStringLiteral("39,9")};
        QTest::newRow("JSON numbers in parts, five of them")
            << With("\"parts\"", R"(    "parts": [0.1, 1e21, -0.0, 3, "39,9"],)") << d;
    }
    {
        InputFileData d = ValidData();
        d.parts = QStringList(10, QStringLiteral("39,9"));
        QTest::newRow("ten parts")
            << With("\"parts\"",
                    "    \"parts\": [" + QByteArrayList(10, "\"39,9\"").join(", ") + "],")
            << d;
    }
    {
        // Bad texts are kept: the window shows and marks them.
        InputFileData d = ValidData();
        d.dNb = QStringLiteral("4O,,1 ");
        d.user = QString();
        QTest::newRow("bad texts kept, empty user")
            << With("\"d_nb\"", R"(    "d_nb": "4O,,1 ",)").replace("\"Оператор\"", "\"\"") << d;
    }
    {
        InputFileData d = ValidData();
        d.method = QStringLiteral("за жорстким упором");
        d.division.clear();
        QTest::newRow("rigid stop, no division")
            << With("\"method\"", R"(    "method": "за жорстким упором",)")
                   .replace("    \"division\": \"0,05\",\n", "")
            << d;
        QTest::newRow("rigid stop, null division")
            << With("\"method\"", R"(    "method": "за жорстким упором",)")
                   .replace("\"division\": \"0,05\"", "\"division\": null")
            << d;
    }
    {
        InputFileData d = ValidData();
        d.surface.clear();
        d.method.clear();
        d.division.clear();
        QTest::newRow("nothing selected") << With("\"surface\"", "")
                                                 .replace("    \"method\": \"за лімбом\",\n", "")
                                                 .replace("    \"division\": \"0,05\",\n", "")
                                          << d;
    }
    {
        InputFileData d = ValidData();
        d.method = QStringLiteral("за індикаторним упором");
        d.division = QStringLiteral("0,002");
        d.surface = QStringLiteral("внутрішня");
        QTest::newRow("indicator stop, internal surface")
            << With("\"method\"", R"(    "method": "за індикаторним упором",)")
                   .replace("\"0,05\",\n    \"c\"", "\"0,002\",\n    \"c\"")
                   .replace("зовнішня", "внутрішня")
            << d;
    }
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + kValid << ValidData();
    // Numbers are read from their digits, never through a double: nothing is rounded.
    {
        InputFileData d = ValidData();
        d.dNm = QStringLiteral("9007199254740993");
        d.dNb = QStringLiteral("39.840000000000000001");
        d.c = QStringLiteral("1e-400");
        QTest::newRow("JSON numbers keep their digits")
            << With("\"d_nm\"", R"(    "d_nm": 9007199254740993, "d_nb": 39.840000000000000001,)")
                   .replace("    \"d_nb\": \"40\",\n", "")
                   .replace("\"c\": \"0,05\"", "\"c\": 1E-400")
            << d;
    }
    {
        InputFileData d = ValidData();
        d.parts = {
            QStringLiteral("12345678901234567890123"), QStringLiteral("-0.10000000000000001"),
            QStringLiteral("1.7976931348623159e+308"), QStringLiteral("0"), QStringLiteral("39.9")};
        QTest::newRow("JSON numbers a double cannot hold")
            << With("\"parts\"", R"(    "parts": [12345678901234567890123, -0.10000000000000001,)"
                                 R"( 17976931348623159e292, -0e-5, 3990e-2],)")
            << d;
    }
    QTest::newRow("format 1.0") << With("\"format\"", "    \"format\": 1.0,") << ValidData();
    QTest::newRow("format 10e-1") << With("\"format\"", "    \"format\": 10e-1,") << ValidData();
    {
        // Only raw control characters are refused in a text: DEL and U+FEFF are characters.
        InputFileData d = ValidData();
        d.user = QStringLiteral("a\uFEFFb\x7F");
        QTest::newRow("U+FEFF and DEL in a text")
            << QByteArray(kValid).replace("\"Оператор\"", "\"a\xEF\xBB\xBF"
                                                          "b\x7F\"")
            << d;
    }
    {
        InputFileData d = ValidData();
        d.user = QStringLiteral("Іван\t\"Коваль\"\n");
        QTest::newRow("escapes in the user")
            << QByteArray(kValid).replace("\"Оператор\"", R"("\u0406ван\t\"Коваль\"\n")") << d;
    }
}

void TestInputFile::accepted() {
    QFETCH(QByteArray, text);
    QFETCH(InputFileData, expected);
    const InputFileRead read = ParseInputFile(text, QStringLiteral("f.kelvorn.json"));
    QVERIFY2(read.ok, qPrintable(read.message));
    QCOMPARE(read.data.user, expected.user);
    QCOMPARE(read.data.surface, expected.surface);
    QCOMPARE(read.data.dNm, expected.dNm);
    QCOMPARE(read.data.dNb, expected.dNb);
    QCOMPARE(read.data.parts, expected.parts);
    QCOMPARE(read.data.method, expected.method);
    QCOMPARE(read.data.division, expected.division);
    QCOMPARE(read.data.c, expected.c);
}

void TestInputFile::refused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("key");

    QTest::newRow("empty file") << QByteArray() << 1 << QString();
    // The reader notices the missing comma at the next key.
    QTest::newRow("missing comma after line 6")
        << QByteArray(kValid).replace("\"40\",", "\"40\"") << 7 << QString();
    // A raw line break inside a string is no JSON: the string is refused where it breaks.
    QTest::newRow("unterminated string on line 3")
        << QByteArray(kValid).replace("\"Оператор\",", "\"Оператор,") << 3 << QString();
    QTest::newRow("not UTF-8") << QByteArray(kValid).replace("Оператор", "\xC0\xC1\xFF") << 3
                               << QString();
    QTest::newRow("garbage after the object") << QByteArray(kValid) + "\n}" << 12 << QString();
    QTest::newRow("an array, not an object") << QByteArray("[1, 2]") << 1 << QString();
    QTest::newRow("unknown format") << With("\"format\"", "    \"format\": 2,") << 2 << "format";
    QTest::newRow("format as text")
        << With("\"format\"", "    \"format\": \"1\",") << 2 << "format";
    QTest::newRow("format 1.5") << With("\"format\"", "    \"format\": 1.5,") << 2 << "format";
    // Not 1, though a double would round it to 1.
    QTest::newRow("format 1 and a little")
        << With("\"format\"", "    \"format\": 1.0000000000000000001,") << 2 << "format";
    QTest::newRow("no format") << With("\"format\"", "") << 1 << "format";
    QTest::newRow("user is a number") << With("\"user\"", "    \"user\": 5,") << 3 << "user";
    QTest::newRow("d_nm is true") << With("\"d_nm\"", "    \"d_nm\": true,") << 5 << "d_nm";
    QTest::newRow("c is null") << QByteArray(kValid).replace("\"c\": \"0,05\"", "\"c\": null") << 10
                               << "c";
    QTest::newRow("surface is a number")
        << With("\"surface\"", "    \"surface\": 0,") << 4 << "surface";
    QTest::newRow("parts is text")
        << With("\"parts\"", "    \"parts\": \"39,87\",") << 7 << "parts";
    QTest::newRow("a part is an object")
        << With("\"parts\"", "    \"parts\": [\"1\", \"2\", \"3\",\n {\"a\": 1}, \"5\"],") << 8
        << "parts[3]";
    QTest::newRow("four parts") << With("\"parts\"", "    \"parts\": [\"1\", \"2\", \"3\", \"4\"],")
                                << 7 << "parts";
    QTest::newRow("eleven parts") << With("\"parts\"", "    \"parts\": [" +
                                                           QByteArrayList(11, "1").join(", ") +
                                                           "],")
                                  << 7 << "parts";
    QTest::newRow("no parts") << With("\"parts\"", "") << 1 << "parts";
    QTest::newRow("unknown key") << With("\"c\"", "    \"c\": \"0,05\", \"d_mn\": \"1\"") << 10
                                 << "d_mn";
    QTest::newRow("repeated key") << With("\"c\"", "    \"c\": \"0,05\",\n    \"c\": \"0,1\"") << 11
                                  << "c";
    QTest::newRow("surface not an item")
        << With("\"surface\"", "    \"surface\": \"кругла\",") << 4 << "surface";
    QTest::newRow("method not an item, case differs")
        << With("\"method\"", "    \"method\": \"За лімбом\",") << 8 << "method";
    QTest::newRow("division of another method")
        << With("\"division\"", "    \"division\": \"0,002\",") << 9 << "division";
    QTest::newRow("division for the rigid stop")
        << With("\"method\"", "    \"method\": \"за жорстким упором\",") << 9 << "division";
    QTest::newRow("division without a method") << With("\"method\"", "") << 8 << "division";
    QTest::newRow("broken surrogate pair")
        << QByteArray(kValid).replace("\"Оператор\"", R"("\ud800x")") << 3 << "user";
    // Longer than a field holds: the window would cut it and compute something else.
    QTest::newRow("user one character longer than a field")
        << QByteArray(kValid).replace("Оператор", QByteArray(kInputFieldMaxLength + 1, 'x')) << 3
        << "user";
    QTest::newRow("a part longer than a field")
        << QByteArray(kValid).replace("\"39,95\"",
                                      "\"39,95" + QByteArray(kInputFieldMaxLength, '0') + "\"")
        << 7 << "parts[1]";
}

void TestInputFile::refused() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, key);
    const InputFileRead read = ParseInputFile(text, QStringLiteral("f.kelvorn.json"));
    QVERIFY(!read.ok);
    QCOMPARE(read.line, line);
    QCOMPARE(read.key, key);
    QVERIFY(read.message.startsWith(QStringLiteral("«f.kelvorn.json», рядок %1").arg(line)));
    if (!key.isEmpty())
        QVERIFY2(read.message.contains(QStringLiteral("ключ «%1»").arg(key)),
                 qPrintable(read.message));
}

void TestInputFile::notJson_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");

    const QString notJson = QStringLiteral("це не JSON: ");
    QTest::newRow("empty file") << QByteArray() << 1 << QStringLiteral("файл порожній");
    QTest::newRow("only a byte order mark")
        << QByteArray("\xEF\xBB\xBF") << 1 << QStringLiteral("файл порожній");
    QTest::newRow("only white space")
        << QByteArray(" \n\t\r\n") << 1 << QStringLiteral("файл порожній: у ньому лише пропуски");
    QTest::newRow("byte order mark twice")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + kValid << 1
        << notJson + QStringLiteral("знак порядку байтів (BOM) повторено");
    QTest::newRow("raw tab in a text")
        << QByteArray(kValid).replace("Оператор", "Опе\tратор") << 3
        << notJson + QStringLiteral("у тексті в лапках знак табуляції; його пишуть як \\t");
    QTest::newRow("raw line break in a text")
        << QByteArray(kValid).replace("Оператор", "Опе\nратор") << 3
        << notJson + QStringLiteral("текст у лапках не закрито до кінця рядка (розрив рядка в "
                                    "тексті пишуть як \\n)");
    QTest::newRow("raw U+0001 in a part")
        << QByteArray(kValid).replace("39,91", "39,\x01"
                                               "91")
        << 7
        << notJson + QStringLiteral("у тексті в лапках керівний символ U+0001; його пишуть як "
                                    "\\u0001");
    QTest::newRow("raw U+0000 in a key")
        << QByteArray(kValid).replace("\"method\"", QByteArray("\"meth\0od\"", 9)) << 8
        << notJson + QStringLiteral("у тексті в лапках керівний символ U+0000; його пишуть як "
                                    "\\u0000");
    QTest::newRow("trailing comma in the object")
        << QByteArray(kValid).replace("\"c\": \"0,05\"", "\"c\": \"0,05\",") << 11
        << notJson + QStringLiteral("зайва кома перед «}»");
    QTest::newRow("trailing comma in the parts")
        << QByteArray(kValid).replace("\"39,96\"]", "\"39,96\",\n    ]") << 8
        << notJson + QStringLiteral("зайва кома перед «]»");
    QTest::newRow("number with a leading zero")
        << With("\"d_nm\"", "    \"d_nm\": 039.84,") << 5
        << notJson + QStringLiteral("число не може починатися з нуля: «039.84»");
    QTest::newRow("decimal comma in a number")
        << With("\"d_nm\"", "    \"d_nm\": 39,84,") << 5
        << notJson + QStringLiteral("кома посеред числа: дробову частину відділяють крапкою "
                                    "(39.84) або пишуть текст у лапках (\"39,84\")");
    QTest::newRow("number without fraction digits")
        << With("\"c\"", "    \"c\": 1.") << 10
        << notJson + QStringLiteral("після десяткової крапки бракує цифр: «1.»");
    QTest::newRow("number with a plus")
        << With("\"c\"", "    \"c\": +0.05") << 10
        << notJson + QStringLiteral("число не може починатися з «+»: «+0.05»");
    QTest::newRow("no value after the colon")
        << With("\"c\"", "    \"c\": }") << 10
        << notJson + QStringLiteral("після «:» бракує значення");
    QTest::newRow("single quotes")
        << QByteArray(kValid).replace("\"Оператор\"", "'Оператор'") << 3
        << notJson + QStringLiteral("текст пишуть у подвійних лапках \"…\", а не в одинарних");
    QTest::newRow("a word without quotes")
        << QByteArray(kValid).replace("\"Оператор\"", "Оператор") << 3
        << notJson + QStringLiteral("недопустиме значення: «О»");
    QTest::newRow("Null capitalised")
        << QByteArray(kValid).replace("\"0,05\",", "Null,") << 9
        << notJson + QStringLiteral("недопустиме значення «Null» (текст пишуть у лапках \"…\"; "
                                    "true, false і null — малими літерами)");
    QTest::newRow("key without quotes")
        << QByteArray(kValid).replace("\"c\":", "c:") << 10
        << notJson + QStringLiteral("ключ «c» має бути в лапках \"…\"");
    QTest::newRow("unknown escape")
        << QByteArray(kValid).replace("Оператор", "Опе\\xратор") << 3
        << notJson + QStringLiteral("недопустима послідовність «\\x» у тексті в лапках (можна \\\" "
                                    "\\\\ \\/ \\b \\f \\n \\r \\t \\uXXXX)");
    QTest::newRow("object not closed")
        << QByteArray(kValid).chopped(1) << 11
        << notJson + QStringLiteral("об'єкт не закрито: текст обривається");
    QTest::newRow("list closed by a brace")
        << QByteArray(kValid).replace("\"39,96\"]", "\"39,96\"}") << 7
        << notJson + QStringLiteral("список закривають «]», а не «}»");
    QTest::newRow("missing colon") << QByteArray(kValid).replace("\"c\":", "\"c\"") << 10
                                   << notJson + QStringLiteral("після ключа бракує «:»");
    QTest::newRow("text after the object")
        << QByteArray(kValid) + "\n\n{}" << 13
        << notJson + QStringLiteral("зайві символи після об'єкта: «{»");
    // Nesting stops early and without recursing far: nothing in the file nests deeper than 2.
    QTest::newRow("deep nesting") << "{\"x\":\n" + QByteArray(100000, '[') << 2
                                  << notJson + QStringLiteral("надто глибока вкладеність");
}

// Text that is not JSON is refused at the first fault, saying what is wrong there.
void TestInputFile::notJson() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, what);
    const InputFileRead read = ParseInputFile(text, QStringLiteral("f.kelvorn.json"));
    QVERIFY(!read.ok);
    QCOMPARE(read.message, QStringLiteral("«f.kelvorn.json», рядок %1: %2").arg(line).arg(what));
    QCOMPARE(read.line, line);
    QVERIFY(read.key.isEmpty());
}

// A JSON number whose digits are those of a double's shortest round-trip text reads as that text,
// in any of its JSON spellings: files written by hand or by other programs read as they always
// have.
void TestInputFile::numbersReadAsBefore() {
    QRandomGenerator random(21);
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        double value = 0;
        do {
            const quint64 bits = random.generate64();
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
        if (i % 3 == 0) // also short decimals, as typed
            value = double(qint64(random.bounded(2000000)) - 1000000) / std::pow(10.0, i % 9);
        const QString expected = QString::number(value, 'g', QLocale::FloatingPointShortest);
        for (const char format : {'g', 'e', 'f'}) {
            const QString number = QString::number(value, format, QLocale::FloatingPointShortest);
            if (number.size() > 400)
                continue;
            const InputFileRead read =
                ParseInputFile(QByteArray(kValid).replace("\"0,05\"\n}", number.toLatin1() + "\n}"),
                               QStringLiteral("f"));
            QVERIFY2(read.ok, qPrintable(number + QStringLiteral(": ") + read.message));
            QCOMPARE(read.data.c, expected);
            ++checked;
        }
    }
    QVERIFY(checked > 6000);
}

void TestInputFile::toleranceInPlaceOfLimits_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<InputFileData>("expected");
    const QByteArray noLimits =
        With("\"d_nb\"", "").replace("    \"d_nm\": \"39,84\",", "    \"tolerance\": \"Ø40 h11\",");
    QTest::newRow("the default example as its code") << noLimits << ValidData();
    {
        InputFileData d = ValidData();
        d.dNm = QStringLiteral("25");
        d.dNb = QStringLiteral("25,021");
        d.surface = QStringLiteral("внутрішня");
        const QByteArray hole = QByteArray(noLimits).replace("\"Ø40 h11\"", "\"25 H7\"");
        QTest::newRow("a hole names the internal surface")
            << QByteArray(hole).replace("    \"surface\": \"зовнішня\",\n", "") << d;
        QTest::newRow("a hole with the internal surface")
            << QByteArray(hole).replace("\"зовнішня\"", "\"внутрішня\"") << d;
    }
    {
        InputFileData d = ValidData();
        d.dNm = QStringLiteral("39,995");
        d.dNb = QStringLiteral("40,021");
        QTest::newRow("written deviations keep the surface")
            << QByteArray(noLimits).replace("\"Ø40 h11\"", "\"40 +0,021/-0,005\"") << d;
    }
}

void TestInputFile::toleranceInPlaceOfLimits() {
    QFETCH(QByteArray, text);
    QFETCH(InputFileData, expected);
    const InputFileRead read = ParseInputFile(text, QStringLiteral("f.kelvorn.json"));
    QVERIFY2(read.ok, qPrintable(read.message));
    QCOMPARE(read.data, expected);
    // Saved, the file gives the limits themselves.
    QVERIFY(SerializeInputFile(read.data).contains("\"d_nm\": \"" + expected.dNm.toUtf8() + "\""));
}

void TestInputFile::toleranceRefused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QByteArray both = With("\"d_nm\"", "    \"d_nm\": \"39,84\", \"tolerance\": \"40 h11\",");
    QTest::newRow("with d_nm and d_nb")
        << both
        << "«f.kelvorn.json», рядок 5, ключ «tolerance»: задає D нм "
           "і D нб, тому разом з «d_nm» його не вказують";
    QTest::newRow("with d_nb") << QByteArray(both).replace("\"d_nm\": \"39,84\", ", "")
                               << "«f.kelvorn.json», рядок 5, ключ «tolerance»: задає D нм "
                                  "і D нб, тому разом з «d_nb» його не вказують";
    const QByteArray alone =
        With("\"d_nb\"", "").replace("\"d_nm\": \"39,84\"", "\"tolerance\": \"4 K9\"");
    QTest::newRow("undefined code")
        << alone
        << "«f.kelvorn.json», рядок 5, ключ «tolerance»: K9 визначено лише для розмірів до 3 мм у "
           "позиції 3";
    QTest::newRow("a number") << QByteArray(alone).replace("\"4 K9\"", "40")
                              << "«f.kelvorn.json», рядок 5, ключ «tolerance»: має бути текст, "
                                 "наприклад \"40 h11\"";
    QTest::newRow("a hole on the external surface")
        << QByteArray(alone).replace("\"4 K9\"", "\"25 H7\"")
        << "«f.kelvorn.json», рядок 5, ключ «tolerance»: «25 H7» — отвір, а поверхня «зовнішня»";
}

void TestInputFile::toleranceRefused() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const InputFileRead read = ParseInputFile(text, QStringLiteral("f.kelvorn.json"));
    QVERIFY(!read.ok);
    QCOMPARE(read.key, QStringLiteral("tolerance"));
    QCOMPARE(read.message, message);
}

void TestInputFile::longestFieldText() {
    // A text exactly as long as a field holds is read whole.
    const QString longest(kInputFieldMaxLength, QLatin1Char('x'));
    const InputFileRead read = ParseInputFile(
        QByteArray(kValid).replace("Оператор", longest.toUtf8()), QStringLiteral("f.json"));
    QVERIFY(read.ok);
    QCOMPARE(read.data.user, longest);
}

void TestInputFile::refusalNamesFileLineAndKey() {
    const InputFileRead read =
        ParseInputFile(With("\"parts\"", "    \"parts\": [\"1\"],"), QStringLiteral("a/b.json"));
    QCOMPARE(
        read.message,
        QStringLiteral("«a/b.json», рядок 7, ключ «parts»: має бути від 5 до 10 вимірів, а є 1"));
}

void TestInputFile::overlongQuotedTextsAreCut_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    const QString file = QStringLiteral("«f.kelvorn.json», ");
    const int most = int(kQuotedTextMaxCharacters);
    // An unknown key of almost a mebibyte: its start, "…", and the key itself kept whole.
    const QString huge =
        QStringLiteral("ключ_") + QString(kInputFileMaxBytes - 1000, QLatin1Char('k'));
    QTest::newRow("a mebibyte key")
        << With("\"format\"", "    \"format\": 1, \"" + huge.toUtf8() + "\": 1,") << huge
        << file + QStringLiteral("рядок 2, ключ «ключ_%1…»: невідомий ключ")
                      .arg(QString(most - 6, QLatin1Char('k')));
    const QString longest = QString(most, QLatin1Char('k'));
    QTest::newRow("a key as long as is quoted whole")
        << With("\"format\"", "    \"format\": 1, \"" + longest.toUtf8() + "\": 1,") << longest
        << file + QStringLiteral("рядок 2, ключ «%1»: невідомий ключ").arg(longest);
    // A list text as long as a field holds is quoted by its start too.
    const QString surface = QStringLiteral("кругла").repeated(5000);
    QTest::newRow("a long surface")
        << With("\"surface\"", "    \"surface\": \"" + surface.toUtf8() + "\",")
        << QStringLiteral("surface")
        << file + QStringLiteral("рядок 4, ключ «surface»: «%1…» немає серед пунктів списку: "
                                 "«зовнішня», «внутрішня»")
                      .arg(surface.left(most - 1));
}

void TestInputFile::overlongQuotedTextsAreCut() {
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(QString, message);
    const InputFileRead read = ParseInputFile(text, QStringLiteral("f.kelvorn.json"));
    QVERIFY(!read.ok);
    QCOMPARE(read.key, key);
    QCOMPARE(read.message, message);
}

void TestInputFile::savedTextsReadBackUnchanged_data() {
    QTest::addColumn<InputFileData>("data");
    QTest::newRow("default example") << ValidData();
    InputFileData odd = ValidData();
    odd.user = QStringLiteral("\"лапки\" \\ / \t табуляція, 𝔘 і \x01");
    odd.dNm = QStringLiteral("  +3,9E-1 ");
    odd.dNb.clear();
    odd.parts = {QStringLiteral("."),    QStringLiteral(""),     QStringLiteral("abc"),
                 QStringLiteral("1,,2"), QStringLiteral("39,9"), QStringLiteral("7"),
                 QStringLiteral("8"),    QStringLiteral("9"),    QStringLiteral("10"),
                 QStringLiteral("11")};
    odd.surface.clear();
    odd.method = QStringLiteral("за жорстким упором");
    odd.division.clear();
    QTest::newRow("odd texts, ten parts, nothing selected") << odd;
}

void TestInputFile::savedTextsReadBackUnchanged() {
    QFETCH(InputFileData, data);
    const InputFileRead read = ParseInputFile(SerializeInputFile(data), QStringLiteral("x"));
    QVERIFY2(read.ok, qPrintable(read.message));
    QVERIFY(read.data == data);
}

void TestInputFile::savedFileIsTheDocumentedFormat() {
    // Keys in the documented order, one per line, the parts on one line.
    QCOMPARE(QString::fromUtf8(SerializeInputFile(ValidData())),
             QString::fromUtf8(kValid) + QLatin1Char('\n'));
}

void TestInputFile::fileErrors() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing.kelvorn.json"));
    InputFileRead read = LoadInputFile(missing);
    QVERIFY(!read.ok);
    QVERIFY(read.message.startsWith(QStringLiteral("«%1»").arg(missing)));

    const QString large = dir.filePath(QStringLiteral("large.kelvorn.json"));
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kInputFileMaxBytes + 1, ' '));
    file.close();
    read = LoadInputFile(large);
    QVERIFY(!read.ok);
    QVERIFY(read.message.contains(QStringLiteral("завеликий")));

    const QString saved = dir.filePath(QStringLiteral("saved.kelvorn.json"));
    QString message;
    QVERIFY(SaveInputFile(saved, ValidData(), &message));
    read = LoadInputFile(saved);
    QVERIFY(read.ok);
    QVERIFY(read.data == ValidData());
    QVERIFY(!SaveInputFile(dir.filePath(QStringLiteral("no/such/folder/x.json")), ValidData(),
                           &message));
    QVERIFY(message.contains(QStringLiteral("не вдається записати")));
}

void TestInputFile::saveOnFullDiskKeepsTheOldFile_data() {
    QTest::addColumn<bool>("tmpfs");
    // A file system with no free block left: the write fails with ENOSPC.
    QTest::newRow("full tmpfs") << true;
    // A file size limit of 64 bytes: the write fails with EFBIG past it.
    QTest::newRow("file size limit") << false;
}

void TestInputFile::saveOnFullDiskKeepsTheOldFile() {
    QFETCH(bool, tmpfs);
    TinyFileSystem disk;
    QTemporaryDir plain;
    QVERIFY(plain.isValid());
    if (tmpfs && !disk.Mounted())
        QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here: ") + disk.WhyNot()));
    const QString path = tmpfs ? disk.FilePath(QStringLiteral("old.kelvorn.json"))
                               : plain.filePath(QStringLiteral("old.kelvorn.json"));
    const QByteArray old = "{\"format\": 1}\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    InputFileData data = ValidData();
    data.user = QString(300, QLatin1Char('x')); // more than the free room, and than a block
    QString message;
    QString reason;
    bool saved = false;
    if (tmpfs) {
        reason = disk.Fill();
        saved = SaveInputFile(path, data, &message);
    } else {
        FileSizeLimit limit(64);
        // The system's reason for this limit, as a plain write meets it.
        QFile probe(plain.filePath(QStringLiteral("probe")));
        QVERIFY(probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QVERIFY(probe.write(QByteArray(128, 'x')) < 128 && probe.write("x") < 0);
        reason = probe.errorString();
        probe.close();
        probe.remove();
        saved = SaveInputFile(path, data, &message);
    }
    QVERIFY2(!saved, "a save that could not be written was reported as done");
    QVERIFY(!reason.isEmpty());
    QCOMPARE(message, WriteFailureText(path, reason));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // No temporary file is left beside it.
    const QStringList left = QFileInfo(path).dir().entryList(QDir::Files);
    QCOMPARE(left, tmpfs
                       ? (QStringList{QStringLiteral("filler"), QStringLiteral("old.kelvorn.json")})
                       : QStringList{QStringLiteral("old.kelvorn.json")});
}

void TestInputFile::sameFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.kelvorn.json"));
    QVERIFY(SaveInputFile(a, ValidData(), nullptr));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(a, dir.filePath(QStringLiteral("link.json"))));
    QVERIFY(SameFile(a, dir.filePath(QStringLiteral("sub/../a.kelvorn.json"))));
    QVERIFY(SameFile(a, dir.filePath(QStringLiteral("link.json"))));
    QVERIFY(SameFile(dir.filePath(QStringLiteral("new.pdf")),
                     dir.filePath(QStringLiteral("sub/../new.pdf"))));
    QVERIFY(!SameFile(a, dir.filePath(QStringLiteral("sub/a.kelvorn.json"))));
    QVERIFY(
        !SameFile(dir.filePath(QStringLiteral("x.png")), dir.filePath(QStringLiteral("x.pdf"))));
}

void TestInputFile::calculationInput_data() {
    QTest::addColumn<InputFileData>("data");
    QTest::addColumn<int>("surface");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("division");
    QTest::addColumn<bool>("divisionVisible");
    QTest::addColumn<int>("enabledParts");

    QTest::newRow("default example") << ValidData() << 0 << 0 << 1 << true << 6;
    InputFileData d = ValidData();
    d.surface = QStringLiteral("внутрішня");
    d.method = QStringLiteral("за індикаторним упором");
    d.division = QStringLiteral("0,002");
    d.parts = QStringList(10, QStringLiteral("1"));
    QTest::newRow("indicator, ten parts") << d << 1 << 1 << 1 << true << 10;
    d.method = QStringLiteral("за жорстким упором");
    d.division.clear();
    d.parts = QStringList(5, QStringLiteral("1"));
    QTest::newRow("rigid stop, five parts") << d << 1 << 2 << -1 << false << 5;
    d.surface.clear();
    d.method.clear();
    QTest::newRow("nothing selected") << d << -1 << -1 << -1 << false << 5;
    d.method = QStringLiteral("за лімбом");
    QTest::newRow("dial, no division") << d << -1 << 0 << -1 << true << 5;
}

void TestInputFile::calculationInput() {
    QFETCH(InputFileData, data);
    QFETCH(int, surface);
    QFETCH(int, method);
    QFETCH(int, division);
    QFETCH(bool, divisionVisible);
    QFETCH(int, enabledParts);
    const CalculationInput in = ToCalculationInput(data);
    QCOMPARE(QString::fromStdString(in.user), data.user);
    QCOMPARE(in.surface.index, surface);
    QCOMPARE(QString::fromStdString(in.surface.itemText), data.surface);
    QCOMPARE(in.method.index, method);
    QCOMPARE(QString::fromStdString(in.method.itemText), data.method);
    QCOMPARE(in.division.index, division);
    QCOMPARE(in.division.visible, divisionVisible);
    QCOMPARE(QString::fromStdString(in.dNm.text), data.dNm);
    QCOMPARE(QString::fromStdString(in.dNb.text), data.dNb);
    QCOMPARE(QString::fromStdString(in.c.text), data.c);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(in.d[i].enabled, i < enabledParts);
        QCOMPARE(QString::fromStdString(in.d[i].text),
                 i < enabledParts ? data.parts.at(i) : QString());
    }
}

QTEST_GUILESS_MAIN(TestInputFile)
#include "test_input_file.moc"
