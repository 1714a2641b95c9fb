// Texts pasted from a spreadsheet, split into cells, and the explanations of refused inputs.

#include "core/FloatingPointError.h"
#include "core/InputMessages.h"
#include "core/Numbers.h"
#include "core/PastedText.h"
#include "texts/CoreTexts.h"

#include <QTest>

class TestInputText : public QObject {
    Q_OBJECT
private slots:
    void splitPastedCells_data();
    void splitPastedCells();
    void firstPastedCell_data();
    void firstPastedCell();
    void numberMarkText_data();
    void numberMarkText();
    void calculationErrorExplanation();
    void shortenedText_data();
    void shortenedText();
    void shortenedHugeText();
};

namespace {

QStringList ToQStringList(const std::vector<std::string>& cells) {
    QStringList list;
    for (const std::string& cell : cells)
        list << QString::fromStdString(cell);
    return list;
}

} // namespace

void TestInputText::splitPastedCells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("one value") << "39,87" << QStringList{"39,87"};
    QTest::newRow("one cell with line feed") << "39,87\n" << QStringList{"39,87"};
    QTest::newRow("one cell with CR LF") << "39,87\r\n" << QStringList{"39,87"};
    QTest::newRow("one cell with tab") << "39,87\t" << QStringList{"39,87"};
    QTest::newRow("column, line feeds") << "39,87\n39,95\n39,91\n"
                                        << QStringList{"39,87", "39,95", "39,91"};
    QTest::newRow("column, CR LF") << "39,87\r\n39,95\r\n" << QStringList{"39,87", "39,95"};
    QTest::newRow("column, lone CR") << "39,87\r39,95" << QStringList{"39,87", "39,95"};
    QTest::newRow("row, tabs") << "39,87\t39,95\t39,91\r\n"
                               << QStringList{"39,87", "39,95", "39,91"};
    QTest::newRow("empty cell kept in place") << "39,87\n\n39,91\n"
                                              << QStringList{"39,87", "", "39,91"};
    QTest::newRow("leading empty cell") << "\t39,95" << QStringList{"", "39,95"};
    QTest::newRow("only separators") << "\r\n\t\n" << QStringList{};
    QTest::newRow("blanks stay in the cell") << " 39,87 \n" << QStringList{" 39,87 "};
    QTest::newRow("twelve values")
        << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
}

void TestInputText::splitPastedCells() {
    QFETCH(QString, text);
    QFETCH(QStringList, cells);
    QCOMPARE(ToQStringList(SplitPastedCells(text.toStdString())), cells);
}

void TestInputText::firstPastedCell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << "39,87"
                           << "39,87";
    QTest::newRow("line feed") << "39,87\n"
                               << "39,87";
    QTest::newRow("CR LF") << "39,87\r\n39,95"
                           << "39,87";
    QTest::newRow("tab") << "39,87\t39,95"
                         << "39,87";
    QTest::newRow("starts with a break") << "\n39,87"
                                         << "";
    QTest::newRow("Cyrillic text") << "Петренко\r\n"
                                   << "Петренко";
}

void TestInputText::firstPastedCell() {
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(QString::fromStdString(FirstPastedCell(text.toStdString())), cell);
}

void TestInputText::numberMarkText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "Порожнє поле";
    QTest::newRow("blanks only") << "   "
                                 << "Порожнє поле";
    QTest::newRow("trailing blank") << "39,87 "
                                    << "Не число: зайвий символ «␣» у позиції 6";
    QTest::newRow("letter") << "39,8x7"
                            << "Не число: зайвий символ «x» у позиції 5";
    QTest::newRow("second separator") << "39,,84"
                                      << "Не число: зайвий символ «,» у позиції 4";
    QTest::newRow("Cyrillic letter counts as one character")
        << "з9,87"
        << "Не число: зайвий символ «з» у позиції 1";
    QTest::newRow("after a Cyrillic letter") << "39 мм"
                                             << "Не число: зайвий символ «␣» у позиції 3";
    QTest::newRow("tab") << "39,87\t"
                         << "Не число: зайвий символ «⇥» у позиції 6";
    QTest::newRow("exponent without digits") << "1e"
                                             << "Не число: неповний запис, бракує цифри в кінці";
    QTest::newRow("lone sign") << "-"
                               << "Не число: неповний запис, бракує цифри в кінці";
    QTest::newRow("too large") << "1e400"
                               << "Число завелике";
    QTest::newRow("too large, signed, after blanks") << "  -1e400"
                                                     << "Число завелике";
}

void TestInputText::numberMarkText() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    // The position is the one the program's number reading gives.
    const std::string utf8 = text.toStdString();
    const ParsedNumber parsed = ParseNumber(utf8);
    QVERIFY(!parsed.ok());
    QCOMPARE(CoreTexts::Text(NumberMarkText(utf8, parsed.errorPosition)), message);
    // An accepted number has nothing to explain.
    QCOMPARE(CoreTexts::Text(NumberMarkText("39,87", 0)), QString());
}

void TestInputText::calculationErrorExplanation() {
    const Message equal = CalculationErrorExplanation(FloatingPointError::divisionByZero().what());
    QVERIFY(CoreTexts::Text(equal).contains(QStringLiteral("однакові")));
    QVERIFY(!CalculationErrorExplanation(FloatingPointError::overflow().what()).empty());
    QVERIFY(CalculationErrorExplanation("something else").empty());
}

void TestInputText::shortenedText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("maxCharacters");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("empty") << QByteArray() << 5 << QByteArray();
    QTest::newRow("shorter") << QByteArray("abc") << 5 << QByteArray("abc");
    QTest::newRow("exactly the most") << QByteArray("abcde") << 5 << QByteArray("abcde");
    QTest::newRow("one more") << QByteArray("abcdef") << 5 << QByteArray("abcd…");
    // Characters, not bytes: a Cyrillic letter is two bytes, and is never split.
    QTest::newRow("Cyrillic exactly") << QByteArray("Оператор") << 8 << QByteArray("Оператор");
    QTest::newRow("Cyrillic cut") << QByteArray("Оператор") << 5 << QByteArray("Опер…");
    QTest::newRow("four-byte characters") << QByteArray("😀😀😀") << 2 << QByteArray("😀…");
    QTest::newRow("one character shown") << QByteArray("ab") << 1 << QByteArray("…");
    // Bytes that are no UTF-8 still count, each as a character of its own.
    QTest::newRow("broken UTF-8") << QByteArray("a\xC3"
                                                "b\xFF"
                                                "cd")
                                  << 4
                                  << QByteArray("a\xC3"
                                                "b…");
}

void TestInputText::shortenedText() {
    QFETCH(QByteArray, text);
    QFETCH(int, maxCharacters);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(
                 ShortenedText(text.toStdString(), static_cast<std::size_t>(maxCharacters))),
             shown);
}

// A mebibyte key quoted in a message: the start of it, readable, and the "…" that says it goes on.
void TestInputText::shortenedHugeText() {
    const std::string key = "ключ_" + std::string(1 << 20, 'x');
    const QString shown = QString::fromStdString(ShortenedText(key, kQuotedTextMaxCharacters));
    QCOMPARE(shown.size(), qsizetype(kQuotedTextMaxCharacters));
    QVERIFY(shown.startsWith(QStringLiteral("ключ_xxx")));
    QVERIFY(shown.endsWith(QStringLiteral("x…")));
}

QTEST_APPLESS_MAIN(TestInputText)
#include "test_input_text.moc"
