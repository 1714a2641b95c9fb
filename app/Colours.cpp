#include "Colours.h"

#include <QWidget>

namespace {

void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, colour);
    }
    widget->setPalette(palette);
}

} // namespace

void SetControlColour(QWidget* control, const QColor& colour) {
    SetRole(control, QPalette::Base, colour);
}

QColor ControlColour(const QWidget* control) {
    return control->palette().color(control->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                    QPalette::Base);
}

void SetFontColour(QWidget* label, const QColor& colour) {
    SetRole(label, QPalette::WindowText, colour);
}

QColor FontColour(const QWidget* label) {
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}
