#include "FormDesign.h"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QStringList>
#include <QWidget>

QString DesignFontFamily() {
    return QStringLiteral("Liberation Sans");
}

bool InstallFontSubstitutes() {
    bool all = true;
    for (const QString& file : {QStringLiteral(":/fonts/LiberationSans-Regular.ttf"),
                                QStringLiteral(":/fonts/LiberationSans-Bold.ttf")}) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(DesignFontFamily()))
            all = false;
    }
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), DesignFontFamily());
    return all;
}
namespace {

void SetDesignPixelSize(QWidget* widget) {
    QFont font = widget->font();
    if (font.pointSizeF() > 0) {
        font.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
        widget->setFont(font);
    }
}

} // namespace

void ApplyDesignFonts(QWidget* window) {
    QFont font = window->font();
    font.setHintingPreference(QFont::PreferFullHinting);
    window->setFont(font);
    SetDesignPixelSize(window);
    // Only the controls that have a font of their own; the others inherit the window's.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont)) {
            SetDesignPixelSize(child);
        }
    }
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
