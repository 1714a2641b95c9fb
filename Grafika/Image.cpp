#include "Image.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::LoadPicture(const QString& file) {
    file_ = file;
    SetBitmap(QImage(file));
}

void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    MakeShown();
    update();
}

void TImage::SetBitmap(QImage bitmap) {
    bitmap_ = bitmap.isNull() ? QImage() : bitmap.convertToFormat(QImage::Format_RGB32);
    MakeShown();
    update();
}

void TImage::Changed() {
    MakeShown();
    update();
}

void TImage::MakeShown() {
    if (!transparent_ || bitmap_.isNull()) {
        shown_ = QImage();
        return;
    }
    shown_ = bitmap_.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = bitmap_.pixel(0, bitmap_.height() - 1) | 0xff000000u;
    for (int y = 0; y < shown_.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        for (int x = 0; x < shown_.width(); ++x)
            if ((row[x] | 0xff000000u) == key)
                row[x] = 0;
    }
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, transparent_ ? shown_ : bitmap_);
}
