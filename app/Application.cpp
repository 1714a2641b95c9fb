#include "Application.h"

#include "FloatingPointError.h"
#include "FormDesign.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTranslator>

namespace {

// The classic look, with one change: a pick-only list shows its background colour (its palette's
// base, which marks bad input) on its face, as lists do on the desktop the windows were drawn
// for, instead of the button face. The arrow button keeps the button face. While nothing is
// chosen the face is not filled with the selection colour on focus (there is nothing selected to
// highlight, and it would hide the error colour); a focus frame shows the focus instead.
class ClassicStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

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

} // namespace

KelvornApplication::KelvornApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kelvorn"));
    // The launcher's name, so that the desktop matches the windows to it.
    setDesktopFileName(QStringLiteral("org.kelvorn.Kelvorn"));
    // Every window, message boxes included, carries the program's icon. Only the title-bar size:
    // reading the large one too costs start-up time and memory, and the desktop's launcher takes
    // its icon from the installed theme.
    setWindowIcon(QIcon(QStringLiteral(":/icons/kelvorn-48.png")));
    InstallFontSubstitutes();
    // The windows were drawn for the classic desktop look: group box titles stand on the frame
    // line, and the controls' coordinates count on that.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        setStyle(new ClassicStyle(classic));
    }
    InstallQtTranslations(QLocale());
}

bool KelvornApplication::InstallQtTranslations(const QLocale& locale) {
    if (locale.language() != QLocale::Ukrainian)
        return false;
    auto* translator = new QTranslator(this);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    installTranslator(translator);
    return true;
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
