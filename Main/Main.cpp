#include "Main.h"
#include "ui_Main.h"

#include "Grafika/Grafika.h"
#include "Result/Result.h"
#include "app/Colours.h"
#include "app/FormDesign.h"
#include "app/Windows.h"

#include <QDialog>
#include <QTimer>

TSetupData SetupData;

namespace {

QTimer* MakeTimer(QWidget* owner, const char* name) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(10);
    timer->start();
    return timer;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(new Ui::TForm1), Timer1(MakeTimer(this, "Timer1")),
      Timer2(MakeTimer(this, "Timer2")), Timer3(MakeTimer(this, "Timer3")) {
    ui->setupUi(this);
    ApplyDesignFonts(this);
    AutoSizeLabels(this);
    // D7..D10 start switched off, greyed in the button face colour.
    for (QWidget* edit : {ui->Edit13, ui->Edit14, ui->Edit15, ui->Edit16}) {
        SetControlColour(edit, clBtnFace());
    }
    int width = this->width();
    int height = this->height();
    if (!FormCanResize(width, height)) {
        FixWindowFrame(this, 142, 126);
    }

    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(ui->BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);

    FormCreate();
}

TForm1::~TForm1() {
    delete ui;
}

bool TForm1::FormCanResize(int& /*newWidth*/, int& /*newHeight*/) {
    return false;
}

void TForm1::FormCreate() {
    ui->Label17->hide();
    ui->ComboBox3->hide();
    ui->ComboBox2->move(ui->ComboBox2->x(), 40);
    SetupData.N = 5;
}

void TForm1::BitBtn2Click() {
    Form3->show();
    Form3->raise();
    Form3->activateWindow();
}

void TForm1::BitBtn3Click() {
    // The chart window is modal: this returns when it is closed.
    QWidget* chart = Form2;
    if (auto* dialog = qobject_cast<QDialog*>(chart)) {
        dialog->exec();
    } else {
        chart->setWindowModality(Qt::ApplicationModal);
        chart->show();
    }
}

int SelectedSurfaceKind() {
    return Form1 ? Form1->ui->ComboBox4->currentIndex() : -1;
}
