// Draws the "less than or equal" sign of the results window's conditions: 11 x 15 pixels, a black
// sign with smoothed edges on the light grey (240, 240, 240) of the window.
// Usage: make_less_equal OUT.png

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextStream>

int main(int argc, char** argv) {
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_less_equal OUT.png\n";
        return 2;
    }
    QImage image(11, 15, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::black, 1.3);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // The angle opens to the right, its point on the left; the bar lies under it.
        const QPointF angle[] = {{9.5, 2.0}, {1.5, 6.0}, {9.5, 10.0}};
        painter.drawPolyline(angle, 3);
        painter.drawLine(QPointF(1.5, 12.5), QPointF(9.5, 12.5));
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
