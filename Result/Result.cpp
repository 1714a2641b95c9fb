#include "Result.h"
#include "ui_Result.h"

#include "app/FormDesign.h"

TForm3::TForm3(QWidget* parent) : QWidget(parent), ui(new Ui::TForm3) {
    ui->setupUi(this);
    ApplyDesignFonts(this);
    AutoSizeLabels(this);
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
