#pragma once

#include "chart/Palette.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

class QWidget;

// The program's colours by name. The fixed ones (clInputError, clGreen, clRed, clWarning) are the
// designed colours of chart/Palette.h; ToQColor makes them usable on controls. clWindow and
// clBtnFace follow the desktop's palette.
inline constexpr Rgb clBlue{0, 0, 255};

inline QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Background of edits and lists.
inline QColor clWindow() {
    return QApplication::palette().color(QPalette::Base);
}
// Face of buttons; also the background of a switched-off edit.
inline QColor clBtnFace() {
    return QApplication::palette().color(QPalette::Button);
}

// The background of an edit or a list (its base colour), in every state, enabled or not.
void SetControlColour(QWidget* control, const QColor& colour);
// The background of an edit or a list as it is now.
QColor ControlColour(const QWidget* control);

// The text colour of a label, in every state.
void SetFontColour(QWidget* label, const QColor& colour);
QColor FontColour(const QWidget* label);
