// The shared terms: each term's words in Ukrainian (the source texts, exactly as the program has
// always shown them) and in English with the texts' English catalogue loaded, and the short texts
// built from arguments, whose arguments go in whole, in one piece.

#include "texts/Terms.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>
#include <QtTest>

Q_DECLARE_METATYPE(Term)

class TestTerms : public QObject {
    Q_OBJECT

    QTranslator englishCatalogue;

    // The text made by `make` in Ukrainian and, with the catalogue, in English.
    template <typename Make> std::pair<QString, QString> BothLanguages(Make make) {
        const QString ukrainian = make();
        QCoreApplication::installTranslator(&englishCatalogue);
        const QString inEnglish = make();
        QCoreApplication::removeTranslator(&englishCatalogue);
        return {ukrainian, inEnglish};
    }

private slots:
    void initTestCase() {
        QVERIFY2(englishCatalogue.load(QStringLiteral(KELVORN_TEXTS_EN_QM)), KELVORN_TEXTS_EN_QM);
    }

    void everyTermHasItsOwnWords() {
        // Ukrainian and English each tell every term apart, and no term is left untranslated but
        // those that read the same in both.
        QSet<QString> ukrainian;
        QSet<QString> inEnglish;
        const int count = int(Term::JournalRecord) + 1;
        for (int i = 0; i < count; ++i) {
            const Term term = Term(i);
            const auto [uk, en] = BothLanguages([term] { return Terms::Text(term); });
            QCOMPARE(uk, QString::fromUtf8(Terms::Source(term)));
            QVERIFY2(!uk.isEmpty() && !en.isEmpty(), Terms::Source(term));
            QVERIFY2(en.contains(QRegularExpression(QStringLiteral("^[ -~εĀ-ſ–]+$"))),
                     qPrintable(en));
            ukrainian.insert(uk);
            inEnglish.insert(en);
        }
        QCOMPARE(ukrainian.size(), count);
        // "Вид поверхні" and "Поверхня" are both "Surface" in English.
        QCOMPARE(inEnglish.size(), count - 1);
    }

    void words_data() {
        QTest::addColumn<Term>("term");
        QTest::addColumn<QString>("ukrainian");
        QTest::addColumn<QString>("english");
        QTest::newRow("D нм") << Term::DMin << "D нм"
                              << "D min";
        QTest::newRow("D нб") << Term::DMax << "D нб"
                              << "D max";
        QTest::newRow("D налаг") << Term::DSet << "D налаг"
                                 << "D set";
        QTest::newRow("T налаг") << Term::TSet << "T налаг"
                                 << "T set";
        QTest::newRow("ε вим") << Term::MeasurementErrorSymbol << "ε вим"
                               << "ε meas";
        QTest::newRow("ε розр") << Term::CalculationErrorSymbol << "ε розр"
                                << "ε calc";
        QTest::newRow("set-up tolerance") << Term::SetUpTolerance << "Допуск на налагодження"
                                          << "Set-up tolerance";
        QTest::newRow("set-up size") << Term::SetUpSize << "Налагоджувальний розмір"
                                     << "Set-up size";
        QTest::newRow("positioning method")
            << Term::PositioningMethod << "Спосіб регулювання положення різального інструмента"
            << "Cutting tool positioning method";
        QTest::newRow("machine") << Term::Machine << "Верстат"
                                 << "Machine";
        QTest::newRow("journal record") << Term::JournalRecord << "запис журналу"
                                        << "journal record";
    }

    void words() {
        QFETCH(Term, term);
        QFETCH(QString, ukrainian);
        QFETCH(QString, english);
        const auto [uk, en] = BothLanguages([term] { return Terms::Text(term); });
        QCOMPARE(uk, ukrainian);
        QCOMPARE(en, english);
    }

    void texts_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("ukrainian");
        QTest::addColumn<QString>("english");
        QTest::newRow("records") << 0 << "Записів: 1234567890123"
                                 << "Records: 1234567890123";
        QTest::newRow("page") << 1 << "Сторінка 2 з 15"
                              << "Page 2 of 15";
        QTest::newRow("millimetres") << 2 << "0,05 мм"
                                     << "0,05 mm";
        // Arguments that look like place markers go in as they are.
        QTest::newRow("method with division") << 3 << "за лімбом %2, ціна поділки 0,05 %1 мм"
                                              << "за лімбом %2, division value 0,05 %1 mm";
        QTest::newRow("file") << 4 << "Не вдається записати файл «/tmp/a %1.pdf»."
                              << "Cannot write the file “/tmp/a %1.pdf”.";
        QTest::newRow("chart") << 5 << "Графік не вдається побудувати: нема даних."
                               << "The chart cannot be drawn: нема даних.";
        QTest::newRow("machine") << 6 << "верстат «16К20 %1»"
                                 << "machine “16К20 %1”";
        QTest::newRow("part") << 7 << "деталь «Вал»"
                              << "part “Вал”";
        QTest::newRow("limits") << 8 << "D нм = 39,84 мм, D нб = 40 %1 мм"
                                << "D min = 39,84 mm, D max = 40 %1 mm";
    }

    void texts() {
        QFETCH(int, which);
        QFETCH(QString, ukrainian);
        QFETCH(QString, english);
        const auto make = [which]() -> QString {
            switch (which) {
            case 0:
                return Terms::RecordCount(1234567890123);
            case 1:
                return Terms::PageOf(2, 15);
            case 2:
                return Terms::Millimetres(QStringLiteral("0,05"));
            case 3:
                return Terms::MethodWithDivision(QStringLiteral("за лімбом %2"),
                                                 QStringLiteral("0,05 %1"));
            case 4:
                return Terms::CannotWriteFile(QStringLiteral("/tmp/a %1.pdf"));
            case 5:
                return Terms::ChartNotDrawn(QStringLiteral("нема даних"));
            case 6:
                return Terms::MachineNamed(QStringLiteral("16К20 %1"));
            case 7:
                return Terms::PartNamed(QStringLiteral("Вал"));
            default:
                return Terms::Limits(QStringLiteral("39,84"), QStringLiteral("40 %1"));
            }
        };
        const auto [uk, en] = BothLanguages(make);
        QCOMPARE(uk, ukrainian);
        QCOMPARE(en, english);
    }
};

QTEST_GUILESS_MAIN(TestTerms)
#include "test_terms.moc"
