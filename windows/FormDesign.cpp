#include "windows/FormDesign.h"

#include "chart/CarriedFonts.h"
#include "core/Numbers.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#ifdef KELVORN_READ_FONT_CONFIGURATION_EARLY
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

QString DesignFontFamily() {
    return CarriedFontFamily();
}

namespace {

#ifdef KELVORN_READ_FONT_CONFIGURATION_EARLY
std::thread& FontConfigurationReader() {
    static std::thread reader;
    return reader;
}
#endif

} // namespace

void StartReadingFontConfiguration() {
#ifdef KELVORN_READ_FONT_CONFIGURATION_EARLY
    // The system's font configuration is many files of XML, read once per process; the first text
    // laid out would wait for it. Read on the second core while the application connects to the
    // display, it is ready when the carried fonts are registered. The library keeps one
    // configuration for the process, so Qt then uses this one.
    if (!FontConfigurationReader().joinable())
        FontConfigurationReader() = std::thread([] { FcInit(); });
#endif
}

bool InstallFontSubstitutes() {
#ifdef KELVORN_READ_FONT_CONFIGURATION_EARLY
    if (FontConfigurationReader().joinable())
        FontConfigurationReader().join();
#endif
    const bool all = RegisterCarriedFonts();
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), DesignFontFamily());
    return all;
}

namespace {

// The font at the pixel height its point size has at 96 dpi; false when it has no point size.
// "MS Sans Serif" is asked for by the carried family's own name: looking for a family the system
// lacks goes through the system's whole list of fallbacks before the substitute is tried.
bool DesignPixelFont(QFont& font) {
    if (font.pointSizeF() <= 0)
        return false;
    font.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
    if (font.families() == QStringList{QStringLiteral("MS Sans Serif")})
        font.setFamilies({DesignFontFamily()});
    return true;
}

// The window's font as the windows are drawn: in pixels, with whole-pixel glyph advances.
bool DesignWindowFont(QFont& font) {
    font.setHintingPreference(QFont::PreferFullHinting);
    return DesignPixelFont(font);
}

} // namespace

DesignFontGuard::DesignFontGuard(QWidget* window) : window_(window) {
    window_->installEventFilter(this);
}

DesignFontGuard::~DesignFontGuard() {
    window_->removeEventFilter(this);
}

bool DesignFontGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::FontChange) {
        QFont font = window_->font();
        // Once in pixels the font is left as it is, so the change made here ends the chain.
        if (DesignWindowFont(font))
            window_->setFont(font);
    }
    return false;
}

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
    DesignWindowFont(font);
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

void SetLabel(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

void CentreOn(QLabel* label, double centre) {
    label->move(RoundEven(centre - label->width() / 2.0), label->y());
}
