#pragma once

#include "core/Calculation.h"
#include "core/Report.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;

namespace Ui {
class ResultsWindow;
} // namespace Ui
class FormulaRows;
class SolutionWindow;

// The results window: the quality and accuracy conditions of a set-up with their values and
// verdicts, and below them the recommendations of the run's report. A complete run's outcome is
// shown through ShowOutcome (the condition lines and verdict labels qualityCondition,
// qualityVerdict, accuracyCondition, accuracyVerdict) and ShowReport. Closing it only
// hides it.
class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindow(QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // The window keeps its size: every size change is refused.
    bool AcceptsResize(int& newWidth, int& newHeight);

    // Out of date: the main window's inputs changed since the run this window shows. The content
    // stays, but the value lines and verdicts are greyed and a line asks for a new run. A complete
    // run makes it current again. Everything this window shows about a run follows this one switch.
    void SetStale(bool value);
    bool IsStale() const { return stale; }

    // The line shown while out of date, between the two group boxes.
    QLabel* StaleNotice() const { return staleNotice; }

    // Shows a complete run's two conditions with their values and verdicts, and makes the window
    // current.
    void ShowOutcome(const CalculationOutcome& outcome);
    // The same run's outcome and report in the language now on: the texts change, nothing else
    // (out of date or current, what is hidden, the journal's and the protocol's state).
    void RenewTexts(const CalculationOutcome& outcome, const Report& newReport);
    // Hides the quality verdict (the main window's measurements were cleared).
    void HideQualityVerdict();

    // Shows the advice and warnings of a complete run and keeps the report for the worked
    // solution, the copy and the protocol.
    void ShowReport(const Report& report);
    const Report& CurrentReport() const { return report; }

    // The value lines, verdicts, advice and warnings as plain text (Ctrl+C).
    QString ResultsText() const;

    SolutionWindow* solutionWindow() const { return solution; }

public slots:
    void showSolution();

signals:
    // The report was replaced, or became stale or current again.
    void reportChanged();
    // A complete run's report was shown: one signal a run.
    void reportShown();

protected:
    void showEvent(QShowEvent* event) override;
    // The language changed: the designed texts, then the shown run's again.
    void changeEvent(QEvent* event) override;

private:
    Ui::ResultsWindow* ui;
    // Sets the "≤" pictures, sizes the labels to what they show and places the out-of-date line;
    // once, when the window is first shown.
    void CompleteOnFirstShow();
    void RenderAdvice();
    // The two conditions and verdicts of an outcome on the labels.
    void ShowOutcomeTexts(const CalculationOutcome& outcome);

    std::optional<CalculationOutcome> outcome_;

    Report report;
    QLabel* staleNotice;
    // The formula rows make room for wider texts than the designed ones; from the first show.
    std::unique_ptr<FormulaRows> formulaRows;
    bool stale = false;
    bool completed = false;
    SolutionWindow* solution = nullptr;
};
