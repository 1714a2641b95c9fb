#include "Result.h"
#include "ui_Result.h"

#include "Calculation.h"
#include "InputMessages.h"
#include "app/Colours.h"
#include "app/FormDesign.h"

#include <QLabel>

TForm3::TForm3(QWidget* parent)
    : QWidget(parent), ui(new Ui::TForm3), staleNotice(new QLabel(this)) {
    ui->setupUi(this);
    ApplyDesignFonts(this);
    AutoSizeLabels(this);

    // In the free strip between the two group boxes (window pixels 162..176), centred.
    staleNotice->setObjectName(QStringLiteral("Lbl_stale"));
    staleNotice->setText(QString::fromUtf8(kStaleResultsText.data(),
                                           static_cast<qsizetype>(kStaleResultsText.size())));
    QFont bold = staleNotice->font();
    bold.setBold(true);
    staleNotice->setFont(bold);
    SetFontColour(staleNotice, ToQColor(clRed));
    staleNotice->adjustSize();
    staleNotice->move((width() - staleNotice->width()) / 2,
                      ui->GroupBox18->geometry().bottom() + 1 +
                          (ui->GroupBox19->y() - ui->GroupBox18->geometry().bottom() - 1 -
                           staleNotice->height()) /
                              2);
    staleNotice->hide();

    int width = this->width();
    int height = this->height();
    if (!FormCanResize(width, height)) {
        FixWindowFrame(this, 377, 195);
    }
}

TForm3::~TForm3() {
    delete ui;
}

bool TForm3::FormCanResize(int& /*newWidth*/, int& /*newHeight*/) {
    return false;
}

void TForm3::SetStale(bool value) {
    stale = value;
    // A disabled label draws in its palette's disabled text colour: grey while out of date. A run
    // writes the verdict colours into every colour group, so the grey is set again each time.
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    for (QLabel* label : {ui->Label107, ui->Label16, ui->Label108, ui->Label106}) {
        if (stale) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
            label->setPalette(palette);
        }
        label->setEnabled(!stale);
    }
    staleNotice->setVisible(stale);
}
