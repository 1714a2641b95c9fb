// The chart window: its controls, one drawing per opening, the clean picture back on closing.

#include "chart/Chart.h"
#include "core/FloatingPointError.h"
#include "tests/chart/ChartTestData.h"
#include "tests/support/ModalAnswer.h"
#include "windows/ChartWindow.h"
#include "windows/MainWindow.h"
#include "windows/WorkpieceImage.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>

// Checks the chart window from its unopened layout to its drawing, tooltips and closing. Each test
// gets a new window whose source callback hands out the member record, so a test sets the record
// first and then calls show(), which draws it. The expected picture comes from calling DrawChart
// directly on a copy of the clean one, and images are compared pixel by pixel. Closing or hiding
// must bring the clean picture back, and a record that cannot be drawn must leave it clean too.
class TestChartWindow : public QObject {
    Q_OBJECT
private slots:
    void init() {
        form = new ChartWindow;
        // The chart reads what it draws from its source at each opening, as from the main window.
        source = ChartWindow::ChartSource{};
        // A surface kind other than SurfaceExternal gets the internal record, so the record and
        // the kind passed to the drawing agree.
        source.record = DefaultRecord(source.surfaceKind == SurfaceExternal ? SurfaceExternal
                                                                            : SurfaceInternal);
        // The lambda reads the member when it is called, not now, so a test may replace source
        // after init() and the next opening draws the new values.
        form->SetSource([this] { return source; });
    }
    // Qt Test calls this after a failed test as well, so an open window or a changed source never
    // reaches the next one.
    void cleanup() {
        delete form;
        form = nullptr;
        source = ChartWindow::ChartSource{};
    }

    void frame() {
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("Kelvorn. Графічне представлення результатів"));
        QCOMPARE(form->geometry(), QRect(154, 19, 1090, 652));
        // Equal minimum and maximum sizes fix the window at 1090 by 652, which is why it must not
        // offer a maximize button either.
        QCOMPARE(form->minimumSize(), QSize(1090, 652));
        QCOMPARE(form->maximumSize(), QSize(1090, 652));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("visible");
        // The control and its picture may differ in size: this control is 1012 by 641 while its
        // bitmap is 1200 by 650. Drawing coordinates belong to the bitmap.
        QTest::newRow("workpieceImage")
            << "workpieceImage" << QRect(8, 0, 1012, 641) << QSize(1200, 650) << true;
        QTest::newRow("setupSizeSign")
            << "setupSizeSign" << QRect(392, 136, 17, 40) << QSize(17, 40) << true;
        QTest::newRow("setupToleranceSign")
            << "setupToleranceSign" << QRect(56, 392, 17, 41) << QSize(17, 41) << true;
        QTest::newRow("dMaxSign") << "dMaxSign" << QRect(456, 152, 17, 23) << QSize(17, 23) << true;
        QTest::newRow("dMinSign") << "dMinSign" << QRect(336, 152, 17, 25) << QSize(17, 25) << true;
        QTest::newRow("toleranceSign")
            << "toleranceSign" << QRect(16, 440, 14, 11) << QSize(14, 11) << true;
        QTest::newRow("externalCutter")
            << "externalCutter" << QRect(482, 360, 589, 714) << QSize(589, 714) << false;
        // The negative top is intended: the first 104 rows of this cutter lie above the parent's
        // edge and are clipped, which leaves 328 of its 432 rows.
        QTest::newRow("internalCutter")
            << "internalCutter" << QRect(552, -104, 489, 432) << QSize(489, 432) << false;
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QSize, picture);
        QFETCH(bool, visible);
        auto* image = form->findChild<WorkpieceImage*>(name);
        QVERIFY(image);
        QCOMPARE(image->geometry(), geometry);
        QCOMPARE(image->Bitmap().size(), picture);
        // The form is not shown here, so isVisible() would be false for every control.
        // isVisibleTo() tells what would appear once the form opens.
        QCOMPARE(image->isVisibleTo(form), visible);
    }

    void picturesAsShipped() {
        QCOMPARE(img("workpieceImage")->Bitmap(), ShippedBackground());
        QVERIFY(img("externalCutter")->Transparent());
        QVERIFY(img("internalCutter")->Transparent());
        // The cutters' tips are where the set-up line ends.
        const QImage& ext = img("externalCutter")->Bitmap();
        // The external tip is the single black pixel in the top row, so the control's top is the
        // tip's row. With the control's left at 482, the tip stands at x = 892.
        QCOMPARE(ext.pixel(410, 0), qRgb(0, 0, 0));
        for (int x = 0; x < ext.width(); ++x)
            QVERIFY(x == 410 || ext.pixel(x, 0) == qRgb(255, 255, 255));
        QCOMPARE(ext.pixel(0, 410), qRgb(0, 0, 0));
        QCOMPARE(ext.pixel(0, 411), qRgb(0, 0, 0));
        const QImage& inner = img("internalCutter")->Bitmap();
        // The internal tip is in the bottom row, 431 rows below the control's top. Comparing the
        // two conditions fails on a missing black pixel in columns 191 to 194 and on an extra one
        // outside them.
        for (int x = 0; x < inner.width(); ++x)
            QCOMPARE(inner.pixel(x, 431) == qRgb(0, 0, 0), x >= 191 && x <= 194);
    }

    // A picture control reads its file when it is first painted or asked for; what it paints is
    // the picture, with the colour of its bottom-left pixel letting the parent show through when it
    // is transparent.
    void pictureControlPaintsItsFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("external cutter, transparent")
            << ":/chart/chart_cutter_external.png" << true;
        QTest::newRow("internal cutter, transparent")
            << ":/chart/chart_cutter_internal.png" << true;
        // The same file as in the row above, so only the transparent flag can make the two results
        // differ.
        QTest::newRow("internal cutter, opaque") << ":/chart/chart_cutter_internal.png" << false;
        QTest::newRow("label picture") << ":/chart/chart_D_nalag.png" << false;
        // A picture that cannot be loaded must leave the bitmap null and the parent's colour over
        // the whole area.
        QTest::newRow("missing file") << ":/chart/no_such_picture.png" << true;
    }
    void pictureControlPaintsItsFile() {
        QFETCH(QString, file);
        QFETCH(bool, transparent);
        const QColor below(12, 200, 34);
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, below);
        parent.setPalette(palette);
        parent.resize(600, 720);
        auto* image = new WorkpieceImage(&parent);
        image->setGeometry(0, 0, 600, 720);
        image->SetTransparent(transparent);
        image->LoadPicture(file);
        // Painted before anything asked for the bitmap.
        const QImage shown = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);

        // The file is read here without the control, as an independent reference. Both sides are
        // converted to RGB32 because QImage equality also requires the same format.
        const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
        QImage expected(600, 720, QImage::Format_RGB32);
        expected.fill(below);
        if (!picture.isNull()) {
            const QRgb key = picture.pixel(0, picture.height() - 1);
            // The bounds keep pixel() inside both images. A picture of 589 by 714, for example,
            // leaves 11 columns on the right and 6 rows at the bottom in the parent's colour.
            for (int y = 0; y < qMin(720, picture.height()); ++y)
                for (int x = 0; x < qMin(600, picture.width()); ++x)
                    if (!transparent || picture.pixel(x, y) != key)
                        expected.setPixel(x, y, picture.pixel(x, y));
        }
        QCOMPARE(shown, expected);
        QCOMPARE(image->Bitmap(), picture.isNull() ? QImage() : picture);
    }

    void openDrawsOnceAndCloseRestores() {
        const int kind = source.surfaceKind;
        const QImage clean = img("workpieceImage")->Bitmap();

        QImage expected = clean;
        TCanvas canvas(expected);
        const TChartPlacement place =
            DrawChart(canvas, ComputeChartValues(source.record, kind), source.record, kind);

        form->show();
        // Checked straight after show() with no wait: the drawing has to be finished when that
        // call returns.
        QCOMPARE(img("workpieceImage")->Bitmap(), expected);
        QCOMPARE(img("toleranceSign")->pos(), place.Img_T);
        QCOMPARE(img("setupToleranceSign")->pos(), place.Img_T_nalag);
        // Opening moves these three labels to fixed places whatever the record holds; this one
        // goes from (336, 152) in the unopened layout to (292, 108).
        QCOMPARE(img("dMinSign")->pos(), QPoint(292, 108));
        QCOMPARE(img("setupSizeSign")->pos(), QPoint(332, 93));
        QCOMPARE(img("dMaxSign")->pos(), QPoint(372, 110));
        // Only the top of a cutter follows the record; its left stays as laid out, 482 or 552.
        QCOMPARE(img("externalCutter")->pos(), QPoint(482, place.Img_riz_zovn_Top));
        QCOMPARE(img("internalCutter")->pos(), QPoint(552, place.Img_riz_vnutr_Top));
        QCOMPARE(img("externalCutter")->isVisible(), place.ExternalCutterVisible);
        QCOMPARE(img("internalCutter")->isVisible(), place.InternalCutterVisible);
        const QImage first = img("workpieceImage")->Bitmap().copy();
        const QImage firstGrab = form->grab().toImage();

        form->close();
        QVERIFY(!form->isVisible());
        QCOMPARE(img("workpieceImage")->Bitmap(), clean);
        QVERIFY(!img("externalCutter")->isVisibleTo(form));
        QVERIFY(!img("internalCutter")->isVisibleTo(form));

        // The second opening must match the first exactly. Marks drawn over old ones would show in
        // the bitmap, and labels that shift further at each opening would show in the grab.
        form->show();
        QCOMPARE(img("workpieceImage")->Bitmap(), first);
        QCOMPARE(form->grab().toImage(), firstGrab);
        // Hiding without close() must restore the picture as well.
        form->hide();
        QCOMPARE(img("workpieceImage")->Bitmap(), clean);
    }

    void emptyRangeDrawsNothing() {
        source = ChartWindow::ChartSource{};
        const QImage clean = img("workpieceImage")->Bitmap();
        // DrawSetup() is called directly, so the exception reaches the test here; the next test
        // covers the same record through show().
        QVERIFY_THROWS_EXCEPTION(FloatingPointError, form->DrawSetup());
        QCOMPARE(img("workpieceImage")->Bitmap(), clean);
        form->ClearSetup();
        QCOMPARE(img("workpieceImage")->Bitmap(), clean);
    }

    // Opening the window shows a drawing error from inside the window's own handler: no exception
    // leaves show(), so none passes through Qt's frames. The window stays open on the clean
    // picture.
    void drawingErrorDoesNotUnwindThroughQt() {
        source = ChartWindow::ChartSource{};
        const QImage clean = img("workpieceImage")->Bitmap();
        // Set up before show(), because the message box comes from the window's own handling of
        // that call.
        ModalAnswer box;
        bool escaped = false;
        try {
            form->show();
        } catch (const FloatingPointError&) {
            escaped = true;
        }
        QVERIFY(!escaped);
        QVERIFY2(box.wait(), qPrintable(box.failure()));
        QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
        QVERIFY(form->isVisible());
        QCOMPARE(img("workpieceImage")->Bitmap(), clean);
        form->close();
        QCOMPARE(img("workpieceImage")->Bitmap(), clean);
    }

    // Resting the pointer on a mark says what it stands for; the picture itself is not touched.
    void marksExplainThemselves() {
        form->show();
        const int kind = source.surfaceKind;
        const TChartValues values = ComputeChartValues(source.record, kind);
        const QString sep = QLocale().decimalPoint();
        WorkpieceImage* picture = img("workpieceImage");
        const QImage drawn = picture->Bitmap().copy();
        const auto tipAt = [&](int x, int y) {
            // The last tooltip first goes away (it fades out).
            QToolTip::hideText();
            // Without this wait the old tooltip could still count as visible, and its text would
            // be taken for the answer at the new point. The text returned on a timeout matches no
            // expected tooltip, so the comparison fails and shows the reason.
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
                return QStringLiteral("(a tooltip stays)");
            const QPoint at(x, y);
            QHelpEvent help(QEvent::ToolTip, at, picture->mapToGlobal(at));
            // The event is delivered directly, so there is no hover delay and the tooltip can be
            // read on the next line.
            QApplication::sendEvent(picture, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        const auto row = [&](double v) { return values.ValueRow(v); };
        const auto number = [&](const char* text) {
            // Tooltips use the locale's decimal sign: "39.91" is expected as "39,91" where that
            // sign is a comma.
            return QString::fromLatin1(text).replace('.', sep);
        };

        QCOMPARE(tipAt(AxisX, row(source.record.D[2])),
                 QStringLiteral("Деталь 3: D = ") + number("39.91") + " мм");
        // Five pixels off in both directions must still find the mark of part 6, which is D[5]
        // counted from zero.
        QCOMPARE(tipAt(AxisX + 5, row(source.record.D[5]) - 5),
                 QStringLiteral("Деталь 6: D = ") + number("39.96") + " мм");
        QCOMPARE(tipAt(AxisX, row(source.record.D_nalag)),
                 QStringLiteral("Налагоджувальний розмір D налаг = ") +
                     QString::number(source.record.D_nalag, 'f', 3).replace('.', sep) + " мм");
        QCOMPARE(tipAt(150, row(source.record.D_nm)),
                 QStringLiteral("Найменший граничний розмір D нм = ") + number("39.84") + " мм");
        QCOMPARE(tipAt(380, row(source.record.D_nb)),
                 QStringLiteral("Найбільший граничний розмір D нб = 40 мм"));
        // Three rows below the set-up line, at x = 100, the answer is the tolerance and no longer
        // the size. Only the start is compared, so the tooltip may say more after the value.
        QVERIFY(tipAt(100, row(source.record.D_nalag) + 3)
                    .startsWith(QStringLiteral("Допуск на налагодження T налаг = ") +
                                number("0.061") + " мм"));
        // The two limits above give this value: 40 - 39.84 = 0.160.
        QVERIFY(tipAt(40, row(source.record.D_nm) + 4)
                    .startsWith(QStringLiteral("Допуск T = ") + number("0.160") + " мм"));
        // Nothing to explain on the bare picture.
        QCOMPARE(tipAt(700, 600), QString());
        QToolTip::hideText();
        QCOMPARE(picture->Bitmap(), drawn);
        form->close();
        // Closed, the clean picture says nothing.
        QCOMPARE(tipAt(AxisX, row(source.record.D[2])), QString());
    }

private:
    // Gives null for an unknown name, and the tests use the result unchecked, so pass only names
    // listed in controls_data().
    WorkpieceImage* img(const char* name) const {
        return form->findChild<WorkpieceImage*>(QLatin1String(name));
    }

    ChartWindow* form = nullptr;
    // The window's callback returns a copy of this, so assign it before show() or DrawSetup() for
    // the change to be drawn.
    ChartWindow::ChartSource source;
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestChartWindow)
#include "test_chart_window.moc"
