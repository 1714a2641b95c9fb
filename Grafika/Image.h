#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// A picture control: shows its picture at natural size from its top-left corner, clipped to the
// control. A transparent control lets what lies below show through wherever the picture has the
// colour of its bottom-left pixel.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ PictureFile WRITE LoadPicture)
    Q_PROPERTY(bool transparent READ Transparent WRITE SetTransparent)
public:
    explicit TImage(QWidget* parent = nullptr);

    QString PictureFile() const { return file_; }
    void LoadPicture(const QString& file);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // The picture's bitmap, 32-bit RGB; call Changed() after drawing on it.
    QImage& Bitmap() { return bitmap_; }
    void SetBitmap(QImage bitmap);
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void MakeShown();

    QString file_;
    bool transparent_ = false;
    QImage bitmap_;
    QImage shown_; // the bitmap with the transparent colour cleared, when transparent
};
