#pragma once

#include "windows/MainWindow.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

// Waits until every running timer of the main window has ticked once more, so that what one tick
// does has taken effect however busy the machine is. A spy connected after the window's own
// handler sees the tick only once the handler has run.
inline bool WaitForTicks(MainWindow* form, int timeoutMs = 10000) {
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QTimer* timer : {form->divisionTimer, form->partChecksTimer, form->formulaTimer}) {
        if (timer->isActive())
            spies.push_back(std::make_unique<QSignalSpy>(timer, &QTimer::timeout));
    }
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        bool all = true;
        for (const auto& spy : spies)
            all = all && !spy->isEmpty();
        if (all)
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
}
