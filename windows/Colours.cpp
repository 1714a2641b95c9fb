#include "windows/Colours.h"

#include <QAbstractItemView>
#include <QComboBox>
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
    // A list's popup is a child of the list and would take its colour: the items open in the
    // desktop's own colours, whatever the closed list shows.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QAbstractItemView* view = combo->view();
        const QPalette normal = QApplication::palette(view);
        for (QWidget* popup : {view->parentWidget(), static_cast<QWidget*>(view)}) {
            if (popup && popup != combo)
                SetRole(popup, QPalette::Base, normal.color(QPalette::Base));
        }
    }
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
