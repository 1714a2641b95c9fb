// The journal window's trend chart and period report through the real window, against a journal
// of its own: a point's tooltip, a click selecting its row, the machines' colours on screen, and
// the period and selection on the report's first page.

#include "chart/Trend.h"
#include "journal/Journal.h"
#include "tests/journal/JournalTestData.h"
#include "windows/JournalModel.h"
#include "windows/JournalWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

const QStringList kMachines{QStringLiteral("16К20 №1"), QStringLiteral("16К20 №2"),
                            QStringLiteral("1К62")};

int Count(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

class TestJournalTrend : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Journal> journal_;
    std::unique_ptr<JournalWindow> window_;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine)); }

    // Three set-ups an hour apart on 1 March, one on each machine, of one part.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        JournalLocation location;
        location.file = dir_->filePath(QStringLiteral("journal.sqlite"));
        journal_ = std::make_unique<Journal>(location);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(journal_->Record(SampleRecord(i, kMachines[i], QStringLiteral("Вал 40h9"),
                                                   SampleTime(i * 60))),
                     Journal::Outcome::Recorded);
        }
        window_ = std::make_unique<JournalWindow>(journal_.get(), nullptr);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTRY_COMPARE(window_->Trend()->Points().size(), size_t(3));
    }
    void cleanup() {
        window_.reset();
        journal_.reset();
        dir_.reset();
    }

    // The tooltip of the middle set-up names it; its numbers are the table's.
    void pointTooltip() {
        TrendView* trend = window_->Trend();
        const QPoint at = trend->PointPlace(1);
        QHelpEvent help(QEvent::ToolTip, at, trend->mapToGlobal(at));
        QApplication::sendEvent(trend, &help);
        JournalModel* model = window_->Model();
        const QString dNalag =
            model->data(model->index(1, JournalModel::DNalag), Qt::DisplayRole).toString();
        QCOMPARE(model->data(model->index(1, JournalModel::DSer), Qt::DisplayRole).toString(),
                 "39,926");
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("01.03.2026 09:00\nВерстат: 16К20 №2\nДеталь: Вал 40h9\n"
                                "D̄ = 39,926 мм, D налаг = %1 мм, D̄ − D налаг = %2 мм\n"
                                "Якість: якісне; точність: достатня")
                     .arg(dNalag, QString::number(
                                      39.926 - QString(dNalag).replace(',', '.').toDouble(), 'f', 3)
                                      .replace('.', ',')
                                      .replace('-', QChar(0x2212))));
        // Away from the points, no tooltip.
        const QPoint empty = trend->PointPlace(0) + QPoint(0, -40);
        QHelpEvent away(QEvent::ToolTip, empty, trend->mapToGlobal(empty));
        QApplication::sendEvent(trend, &away);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void clickSelectsTheRow_data() {
        QTest::addColumn<int>("point"); // oldest first
        QTest::addColumn<int>("row");   // newest first
        QTest::newRow("найстаріший") << 0 << 2;
        QTest::newRow("середній") << 1 << 1;
        QTest::newRow("найновіший") << 2 << 0;
    }
    void clickSelectsTheRow() {
        QFETCH(int, point);
        QFETCH(int, row);
        TrendView* trend = window_->Trend();
        QTest::mouseClick(trend, Qt::LeftButton, {}, trend->PointPlace(point) + QPoint(2, 1));
        const QModelIndexList selected = window_->Table()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), row);
        QCOMPARE(window_->Model()->At(row).machine, kMachines[point]);
        // A click beside the points keeps the selection.
        QTest::mouseClick(trend, Qt::LeftButton, {}, trend->PointPlace(point) + QPoint(0, -40));
        QCOMPARE(window_->Table()->selectionModel()->selectedRows().first().row(), row);
    }

    // On screen: each machine's colour in the legend and the series; one machine selected, one.
    void machinesInTheirColours() {
        const QImage all = window_->Trend()->grab().toImage();
        for (int s = 0; s < 3; ++s)
            QVERIFY2(Count(all, SeriesColour(s)) > 20, qPrintable(SeriesColour(s).name()));
        window_->machine->setEditText(kMachines[2]);
        window_->ApplyFilter();
        QTRY_COMPARE(window_->Trend()->Points().size(), size_t(1));
        const QImage one = window_->Trend()->grab().toImage();
        QVERIFY(Count(one, SeriesColour(0)) > 20); // the only series takes the first colour
        QCOMPARE(Count(one, SeriesColour(1)), 0);
    }

    void reportStatesPeriodAndSelection_data() {
        QTest::addColumn<bool>("fromOn");
        QTest::addColumn<bool>("toOn");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("expected");
        QTest::newRow("усі записи") << false << false << ""
                                    << "Період: усі записи (з 01.03.2026 по 01.03.2026). "
                                       "Відбір: без обмежень.";
        QTest::newRow("від і до") << true << true << ""
                                  << "Період: від 01.02.2026 до 31.03.2026 включно. "
                                     "Відбір: без обмежень.";
        QTest::newRow("лише від") << true << false << "1К62"
                                  << "Період: від 01.02.2026. Відбір: верстат «1К62».";
        QTest::newRow("лише до") << false << true << ""
                                 << "Період: до 31.03.2026 включно. Відбір: без обмежень.";
    }
    void reportStatesPeriodAndSelection() {
        QFETCH(bool, fromOn);
        QFETCH(bool, toOn);
        QFETCH(QString, machine);
        QFETCH(QString, expected);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP(
                "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it");
        window_->from->setDate(QDate(2026, 2, 1));
        window_->to->setDate(QDate(2026, 3, 31));
        window_->fromOn->setChecked(fromOn);
        window_->toOn->setChecked(toOn);
        window_->machine->setEditText(machine);
        window_->ApplyFilter();
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("r.pdf"));
        QVERIFY(window_->WritePeriodReport(path));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                         QStringLiteral("1"), path, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString first = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
        QVERIFY2(first.contains(expected), qPrintable(first));
    }
};

QTEST_MAIN(TestJournalTrend)
#include "test_journal_trend.moc"
