#include "FormDesign.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QResource>
#include <QStringList>
#include <QWidget>

QString DesignFontFamily() {
    return QStringLiteral("Liberation Sans");
}

namespace {

// A carried font's bytes. The fonts are stored uncompressed in the executable, and are used where
// they lie: registering them by file name would copy each one into memory, and again when its
// glyphs are first drawn.
QByteArray CarriedFontData(const QString& file) {
    const QResource resource(file);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    }
    QFile copy(file);
    return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
}

} // namespace

bool InstallFontSubstitutes() {
    bool all = true;
    // Bold first: registered from memory after the regular face, the bold one loses to a system
    // copy of the same family, when there is one (Qt 6.4).
    for (const QString& file : {QStringLiteral(":/fonts/LiberationSans-Bold.ttf"),
                                QStringLiteral(":/fonts/LiberationSans-Regular.ttf")}) {
        const int id = QFontDatabase::addApplicationFontFromData(CarriedFontData(file));
        if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(DesignFontFamily()))
            all = false;
    }
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), DesignFontFamily());
    return all;
}
namespace {

// The font at the pixel height its point size has at 96 dpi; false when it has no point size.
bool DesignPixelFont(QFont& font) {
    if (font.pointSizeF() <= 0)
        return false;
    font.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
    return true;
}

} // namespace

void ApplyDesignFonts(QWidget* window) {
    // The controls with a font of their own first, then the window's font once: every change of a
    // window's font goes through all its controls, so it is made in one step.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont)) {
            QFont font = child->font();
            if (DesignPixelFont(font))
                child->setFont(font);
        }
    }
    QFont font = window->font();
    font.setHintingPreference(QFont::PreferFullHinting);
    DesignPixelFont(font);
    window->setFont(font);
}

void AutoSizeLabels(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        label->adjustSize();
    }
}

void FixWindowFrame(QWidget* window, int left, int top) {
    window->setFixedSize(window->size());
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    window->move(left, top);
}
