#include "windows/ChartWindow.h"

#include "ui_ChartWindow.h"
#include "windows/FollowLanguage.h"

#include "chart/Chart.h"
#include "core/FloatingPointError.h"
#include "texts/CoreTexts.h"
#include "windows/Application.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QHideEvent>
#include <QLocale>
#include <QShowEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <cstring>
#include <utility>

namespace {

// A copy of the picture in `into`, reusing its memory when it has the same size and format.
void CopyPicture(const QImage& picture, QImage& into) {
    if (into.size() != picture.size() || into.format() != picture.format())
        into = QImage(picture.size(), picture.format());
    if (picture.isNull())
        return;
    const qsizetype bytes = qMin(picture.bytesPerLine(), into.bytesPerLine());
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(into.scanLine(y), picture.constScanLine(y), static_cast<std::size_t>(bytes));
}

} // namespace

ChartWindow::ChartWindow(QWidget* parent) : QDialog(parent), ui(new Ui::ChartWindow) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(1090, 652);
    move(154, 19);
    setSizeGripEnabled(false);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    ui->workpieceImage->installEventFilter(this);
    // The title and the lettered pictures follow the language of the texts.
    FollowLanguage(this, this, [this] {
        ui->retranslateUi(this);
        for (WorkpieceImage* picture : {ui->setupSizeSign, ui->setupToleranceSign, ui->dMaxSign,
                                        ui->dMinSign, ui->toleranceSign}) {
            const QString file = QFileInfo(picture->PictureFile()).fileName();
            if (picture->PictureFile() == ChartPicture(file))
                continue;
            // A language's picture may be longer than the designed one: the control takes its size.
            picture->LoadPicture(ChartPicture(file));
            picture->resize(QImage(picture->PictureFile()).size());
        }
    });
}

void ChartWindow::SetSource(std::function<ChartSource()> source) {
    source_ = std::move(source);
}

ChartWindow::~ChartWindow() {
    delete ui;
}

void ChartWindow::DrawSetup() {
    // The shown bitmap becomes the kept clean background (shared, not copied); the drawing goes on
    // a copy of it that only the picture control holds.
    BackgroundCopy = ui->workpieceImage->Bitmap();
    HaveBackgroundCopy = true;
    QImage drawing = std::move(DrawingBitmap);
    DrawingBitmap = QImage();
    CopyPicture(BackgroundCopy, drawing);
    ui->workpieceImage->SetBitmap(drawing);
    drawing =
        QImage(); // the picture control holds the only reference: drawing on it copies nothing

    const ChartSource drawn = source_ ? source_() : ChartSource{};
    const int surfaceKind = drawn.surfaceKind;
    ChartValues = ComputeChartValues(drawn.record, surfaceKind);
    TCanvas canvas(ui->workpieceImage->Bitmap());
    const TChartPlacement place = DrawChart(canvas, ChartValues, drawn.record, surfaceKind);
    ui->workpieceImage->Changed();
    Marks = ChartMarks(drawn.record);
    MarksSurfaceKind = surfaceKind;

    ui->toleranceSign->move(place.Img_T);
    ui->setupToleranceSign->move(place.Img_T_nalag);
    ui->dMinSign->move(place.Img_D_nm);
    ui->setupSizeSign->move(place.Img_D_nalag);
    ui->dMaxSign->move(place.Img_D_nb);
    ui->externalCutter->move(ExternalCutterLeft, place.Img_riz_zovn_Top);
    ui->internalCutter->move(InternalCutterLeft, place.Img_riz_vnutr_Top);
    if (place.ExternalCutterVisible)
        ui->externalCutter->show();
    if (place.InternalCutterVisible)
        ui->internalCutter->show();
}

void ChartWindow::ClearSetup() {
    ui->externalCutter->hide();
    ui->internalCutter->hide();
    ChartValues = TChartValues();
    Marks.clear();
    if (HaveBackgroundCopy) {
        // Keep the drawn-on bitmap's memory for the next opening.
        DrawingBitmap = ui->workpieceImage->Bitmap();
        ui->workpieceImage->SetBitmap(BackgroundCopy);
        BackgroundCopy = QImage();
        HaveBackgroundCopy = false;
    }
}

void ChartWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Restoring a minimised window is not a new opening. A floating-point error stops the drawing
    // and is shown from here, so that it never unwinds through Qt's own frames; the window stays
    // open with what was drawn so far.
    if (!event->spontaneous()) {
        try {
            DrawSetup();
        } catch (const FloatingPointError& error) {
            KelvornApplication::ShowException(QString::fromUtf8(error.what()));
        }
    }
}

void ChartWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        ClearSetup();
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui->workpieceImage || event->type() != QEvent::ToolTip)
        return QDialog::eventFilter(watched, event);
    // The picture's own coordinates are the bitmap's.
    auto* help = static_cast<QHelpEvent*>(event);
    QString text;
    for (const Message& line : ChartMarkTexts(ChartValues, Marks, MarksSurfaceKind, help->pos()))
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
                CoreTexts::Text(line, QLocale().decimalPoint().toStdString());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, ui->workpieceImage,
                           QRect(help->pos() - QPoint(3, 3), QSize(7, 7)));
    return true;
}

void ChartWindow::wheelEvent(QWheelEvent* event) {
    event->accept();
}
