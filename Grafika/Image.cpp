#include "Image.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::LoadPicture(const QString& file) {
    file_ = file;
    bitmap_ = QImage();
    shown_ = QImage();
    loaded_ = false;
    shownCurrent_ = false;
    update();
}

void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    shownCurrent_ = false;
    update();
}

QImage& TImage::Bitmap() {
    Load();
    return bitmap_;
}

void TImage::SetBitmap(QImage bitmap) {
    loaded_ = true;
    bitmap_ = bitmap.isNull() ? QImage() : bitmap.convertToFormat(QImage::Format_RGB32);
    shownCurrent_ = false;
    update();
}

void TImage::Changed() {
    shownCurrent_ = false;
    update();
}

void TImage::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    const QImage picture(file_);
    // A 24-bit PNG reads as 32-bit RGB already; only other formats are converted.
    bitmap_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

const QImage& TImage::Shown() {
    Load();
    if (!transparent_ || bitmap_.isNull()) {
        shown_ = QImage();
        shownCurrent_ = true;
        return bitmap_;
    }
    if (!shownCurrent_) {
        shown_ = bitmap_.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = bitmap_.pixel(0, bitmap_.height() - 1) | 0xff000000u;
        for (int y = 0; y < shown_.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = 0; x < shown_.width(); ++x)
                if ((row[x] | 0xff000000u) == key)
                    row[x] = 0;
        }
        shownCurrent_ = true;
    }
    return shown_;
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Shown());
}
