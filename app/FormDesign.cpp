#include "FormDesign.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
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
