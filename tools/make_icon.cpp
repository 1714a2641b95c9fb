// Draws the program's icon: a stepped workpiece on a steel-blue tile, a cutter touching it and a
// diameter dimension beside it. The same shapes are written as an SVG (the scalable icon) and
// painted into 48 and 256 pixel PNGs; a Windows .ico holds both PNGs. The 48 pixel picture is also
// written as bare pixels (RGBA, 8 bits each, row by row), which the program shows in its title bars
// without decoding an image at start.
// Usage: make_icon OUTPUT_FOLDER  (writes kelvorn.svg, kelvorn-48.png, kelvorn-48.rgba,
// kelvorn-256.png, kelvorn.ico)

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTextStream>
#include <QtEndian>

#include <vector>

namespace {

// One filled shape of the icon, in a 256 x 256 design square.
struct Shape {
    enum Kind { RoundedRect, Polygon, Line } kind;
    std::vector<QPointF> points; // RoundedRect: top-left and bottom-right; Line: two ends
    QColor fill;                 // none for a line
    QColor stroke;               // none for no outline
    double strokeWidth = 0;
    double radius = 0;
};

std::vector<Shape> IconShapes() {
    const QColor tile(0x2b, 0x5d, 0x8c);
    const QColor tileEdge(0x1b, 0x3d, 0x5e);
    const QColor metal(0xe4, 0xe8, 0xec);
    const QColor outline(0x1f, 0x2f, 0x3f);
    const QColor cutter(0xf2, 0x9b, 0x38);
    const QColor white(0xff, 0xff, 0xff);
    return {
        {Shape::RoundedRect, {{12, 12}, {244, 244}}, tile, tileEdge, 6, 40},
        // The workpiece: a large diameter on the left, a smaller one on the right.
        {Shape::Polygon,
         {{56, 80},
          {150, 80},
          {150, 104},
          {220, 104},
          {220, 152},
          {150, 152},
          {150, 176},
          {56, 176}},
         metal,
         outline,
         5},
        // The cutter, its point on the smaller diameter.
        {Shape::Polygon, {{184, 104}, {164, 36}, {212, 36}}, cutter, outline, 5},
        // The diameter dimension of the larger step, arrowheads at both ends.
        {Shape::Line, {{36, 92}, {36, 164}}, QColor(), white, 6},
        {Shape::Polygon, {{36, 80}, {26, 100}, {46, 100}}, white, QColor(), 0},
        {Shape::Polygon, {{36, 176}, {26, 156}, {46, 156}}, white, QColor(), 0},
        // The set-up size: a line across the smaller step.
        {Shape::Line, {{102, 196}, {220, 196}}, QColor(), cutter, 8},
    };
}

QString SvgColour(const QColor& colour) {
    return colour.isValid() ? colour.name() : QStringLiteral("none");
}

QString Svg() {
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n";
    for (const Shape& s : IconShapes()) {
        const QString paint = QStringLiteral(" fill=\"%1\" stroke=\"%2\" stroke-width=\"%3\"")
                                  .arg(SvgColour(s.fill), SvgColour(s.stroke))
                                  .arg(s.strokeWidth);
        switch (s.kind) {
        case Shape::RoundedRect:
            out << "  <rect x=\"" << s.points[0].x() << "\" y=\"" << s.points[0].y()
                << "\" width=\"" << s.points[1].x() - s.points[0].x() << "\" height=\""
                << s.points[1].y() - s.points[0].y() << "\" rx=\"" << s.radius << "\"" << paint
                << "/>\n";
            break;
        case Shape::Polygon: {
            out << "  <polygon points=\"";
            for (std::size_t i = 0; i < s.points.size(); ++i)
                out << (i ? " " : "") << s.points[i].x() << "," << s.points[i].y();
            out << "\"" << paint << " stroke-linejoin=\"round\"/>\n";
            break;
        }
        case Shape::Line:
            out << "  <line x1=\"" << s.points[0].x() << "\" y1=\"" << s.points[0].y() << "\" x2=\""
                << s.points[1].x() << "\" y2=\"" << s.points[1].y() << "\"" << paint << "/>\n";
            break;
        }
    }
    out << "</svg>\n";
    return svg;
}

QImage Render(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);
    for (const Shape& s : IconShapes()) {
        QPen pen = s.stroke.isValid() ? QPen(s.stroke, s.strokeWidth) : QPen(Qt::NoPen);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
        switch (s.kind) {
        case Shape::RoundedRect:
            painter.drawRoundedRect(QRectF(s.points[0], s.points[1]), s.radius, s.radius);
            break;
        case Shape::Polygon:
            painter.drawPolygon(QPolygonF(QList<QPointF>(s.points.begin(), s.points.end())));
            break;
        case Shape::Line:
            painter.drawLine(s.points[0], s.points[1]);
            break;
        }
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// An .ico file whose entries are PNG images (read by Windows Vista and later).
QByteArray Ico(const std::vector<QByteArray>& pngs, const std::vector<int>& sizes) {
    QByteArray ico;
    auto put16 = [&ico](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        ico.append(reinterpret_cast<const char*>(&le), 2);
    };
    auto put32 = [&ico](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        ico.append(reinterpret_cast<const char*>(&le), 4);
    };
    put16(0);
    put16(1); // an icon
    put16(static_cast<quint16>(pngs.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(pngs.size());
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        ico.append(static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i])); // 0 means 256
        ico.append(static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        put16(1);  // colour planes
        put16(32); // bits per pixel
        put32(static_cast<quint32>(pngs[i].size()));
        put32(offset);
        offset += static_cast<quint32>(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        ico.append(png);
    return ico;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_icon OUTPUT_FOLDER\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const std::vector<int> sizes = {48, 256};
    std::vector<QByteArray> pngs;
    for (int size : sizes) {
        const QString path = folder + QStringLiteral("kelvorn-%1.png").arg(size);
        if (!Render(size).save(path, "PNG")) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            return 1;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        pngs.push_back(file.readAll());
    }
    const QImage pixels = Render(48).convertToFormat(QImage::Format_RGBA8888);
    const QByteArray rgba(reinterpret_cast<const char*>(pixels.constBits()),
                          static_cast<qsizetype>(pixels.sizeInBytes()));
    const bool ok = Write(folder + QStringLiteral("kelvorn-48.rgba"), rgba) &&
                    Write(folder + QStringLiteral("kelvorn.svg"), Svg().toUtf8()) &&
                    Write(folder + QStringLiteral("kelvorn.ico"), Ico(pngs, sizes));
    return ok ? 0 : 1;
}
