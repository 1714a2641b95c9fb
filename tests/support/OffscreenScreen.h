#pragma once

#include <QByteArray>
#include <QTemporaryFile>
#include <QtGlobal>

// Gives the headless (offscreen) platform one screen of the given size in pixels, as if the
// program ran on such a monitor; its default screen is smaller than the main window. Call before
// the application object exists. Under any other platform it does nothing.
inline void UseOffscreenScreen(int width, int height) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") {
        return;
    }
    static QTemporaryFile config;
    if (!config.open()) {
        return;
    }
    config.write(QStringLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1,
        "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
}
