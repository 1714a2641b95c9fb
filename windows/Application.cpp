#include "windows/Application.h"

#include "core/FloatingPointError.h"
#include "texts/Language.h"
#include "windows/FormDesign.h"

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QResource>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace {

// A stock picture of the style, read from the style when it is first drawn or measured. Reading
// any stock picture looks through Qt's image plugins first; the menu bar asks for its overflow
// button's picture when it is made, though the button shows only when the menus do not fit.
class DeferredStockIcon : public QIconEngine {
public:
    DeferredStockIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredStockIcon(*this); }

private:
    const QIcon& Icon() {
        if (!read_ && style_) {
            icon_ = style_->standardIcon(which_);
            read_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool read_ = false;
};

// The classic look, with one change: a pick-only list shows its background colour (its palette's
// base, which marks bad input) on its face, as lists do on the desktop the windows were drawn
// for, instead of the button face. The arrow button keeps the button face. While nothing is
// chosen the face is not filled with the selection colour on focus (there is nothing selected to
// highlight, and it would hide the error colour); a focus frame shows the focus instead.
class ClassicStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if ((icon == SP_ToolBarHorizontalExtensionButton ||
             icon == SP_ToolBarVerticalExtensionButton) &&
            !option)
            return QIcon(new DeferredStockIcon(baseStyle(), icon));
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || !combo || combo->editable) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionComboBox face = *combo;
        face.palette.setBrush(QPalette::Button, combo->palette.brush(QPalette::Base));
        face.subControls &= ~SC_ComboBoxArrow;
        const bool emptyFocused = (combo->state & State_HasFocus) && combo->currentText.isEmpty();
        if (emptyFocused)
            face.state &= ~State_HasFocus;
        QProxyStyle::drawComplexControl(control, &face, painter, widget);

        QStyleOptionComboBox arrow = *combo;
        arrow.subControls = combo->subControls & SC_ComboBoxArrow;
        arrow.frame = false;
        if (arrow.subControls)
            QProxyStyle::drawComplexControl(control, &arrow, painter, widget);

        if (emptyFocused) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*combo);
            focus.rect = subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget)
                             .adjusted(1, 1, -1, -1);
            focus.backgroundColor = combo->palette.color(QPalette::Base);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }
};

// The title-bar icon from its bare pixels (48 x 48, RGBA), which lie uncompressed in the
// executable: reading a picture file at start would look through Qt's image plugins and decode it.
QIcon ProgramIcon() {
    constexpr int side = 48;
    constexpr qint64 bytes = qint64(side) * side * 4;
    const QResource pixels(QStringLiteral(":/icons/kelvorn-48.rgba"));
    if (!pixels.isValid() || pixels.size() != bytes ||
        pixels.compressionAlgorithm() != QResource::NoCompression)
        return QIcon();
    const QImage image(pixels.data(), side, side, side * 4, QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

KelvornApplication::KelvornApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kelvorn"));
    // The launcher's name, so that the desktop matches the windows to it.
    setDesktopFileName(QStringLiteral("org.kelvorn.Kelvorn"));
    // Every window, message boxes included, carries the program's icon. Only the title-bar size:
    // the large one would cost start-up time and memory, and the desktop's launcher takes its icon
    // from the installed theme.
    setWindowIcon(ProgramIcon());
    InstallFontSubstitutes();
    // Everything else the program draws (menus, tooltips, message boxes, the help page, the worked
    // solution) in the carried family too, at the desktop's size: every window looks the same on
    // every machine.
    QFont font(DesignFontFamily());
    const QFont desktop = QApplication::font();
    if (desktop.pixelSize() > 0)
        font.setPixelSize(desktop.pixelSize());
    else
        font.setPointSizeF(desktop.pointSizeF() > 0 ? desktop.pointSizeF() : 9);
    setFont(font);
    // The windows were drawn for the classic desktop look: group box titles stand on the frame
    // line, and the controls' coordinates count on that.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        setStyle(new ClassicStyle(classic));
    }
    // The program's own language, with Qt's texts in it, whatever the machine's: main() then sets
    // the language of the run once the command line is read (texts/Language.h).
    SetLanguage(Language::Ukrainian);
}

bool KelvornApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const FloatingPointError& error) {
        ShowException(QString::fromUtf8(error.what()));
        return false;
    }
}

QString KelvornApplication::ExceptionText(const QString& message) {
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

void KelvornApplication::ShowException(const QString& message, const QString& explanation) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kelvorn"), ExceptionText(message),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorMessageBox"));
    if (!explanation.isEmpty())
        box.setInformativeText(explanation);
    box.exec();
}
