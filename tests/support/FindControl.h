#pragma once

#include <QString>
#include <QWidget>

#include <cstdlib>

// A window's control by its object name; a missing one ends the test run at once, naming it.
template <class Control> Control* FindControl(const QWidget* window, const char* name) {
    auto* control = window->findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return control;
}
