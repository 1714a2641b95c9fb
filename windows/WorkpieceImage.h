#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// A picture control: shows its picture at natural size from its top-left corner, clipped to the
// control. A transparent control lets what lies below show through wherever the picture has the
// colour of its bottom-left pixel.
//
// The picture file is read when the bitmap is first needed (asked for or painted), not when it is
// named: a window created at start-up but not yet shown costs no decoding.
class WorkpieceImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ PictureFile WRITE LoadPicture)
    Q_PROPERTY(bool transparent READ Transparent WRITE SetTransparent)
public:
    explicit WorkpieceImage(QWidget* parent = nullptr);

    QString PictureFile() const { return file_; }
    void LoadPicture(const QString& file);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // The picture's bitmap, 32-bit RGB; call Changed() after drawing on it.
    QImage& Bitmap();
    void SetBitmap(const QImage& bitmap);
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Load();
    const QImage& Shown();

    QString file_;
    bool transparent_ = false;
    bool loaded_ = true;       // false while the named file is still unread
    bool shownCurrent_ = true; // false when shown_ must be made again from the bitmap
    QImage bitmap_;
    QImage shown_; // the bitmap with the transparent colour cleared, when transparent
};
