#include "windows/WorkpieceImage.h"

#include "chart/Chart.h"

#include <QPainter>

WorkpieceImage::WorkpieceImage(QWidget* parent) : QWidget(parent) {}

void WorkpieceImage::LoadPicture(const QString& file) {
    file_ = file;
    bitmap_ = QImage();
    shown_ = QImage();
    loaded_ = false;
    shownCurrent_ = false;
    update();
}

void WorkpieceImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    shownCurrent_ = false;
    update();
}

QImage& WorkpieceImage::Bitmap() {
    Load();
    return bitmap_;
}

void WorkpieceImage::SetBitmap(const QImage& bitmap) {
    loaded_ = true;
    bitmap_ = bitmap.isNull() ? QImage() : bitmap.convertToFormat(QImage::Format_RGB32);
    shownCurrent_ = false;
    update();
}

void WorkpieceImage::Changed() {
    shownCurrent_ = false;
    update();
}

void WorkpieceImage::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    const QImage picture(file_);
    // A 24-bit PNG reads as 32-bit RGB already; only other formats are converted.
    bitmap_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

const QImage& WorkpieceImage::Shown() {
    Load();
    if (!transparent_ || bitmap_.isNull()) {
        shown_ = QImage();
        shownCurrent_ = true;
        return bitmap_;
    }
    if (!shownCurrent_) {
        shown_ = TransparentPicture(bitmap_);
        shownCurrent_ = true;
    }
    return shown_;
}

void WorkpieceImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Shown());
}
