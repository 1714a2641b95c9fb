#pragma once

#include "core/Calculation.h"
#include "core/Report.h"
#include "core/SetupData.h"

#include <QClipboard>
#include <QColor>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

#include <array>
#include <string>
#include <vector>

class ControlNote;
class FormulaRows;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTimer;

namespace Ui {
class MainWindow;
}

// The main window: the inputs, the formulas with their results and the buttons that run the
// calculation and open the two other windows. Its controls are reachable through `ui` under their
// layout names (ui->part1Edit, ui->toleranceResult, ...).
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow* ui;
    // The record of the last calculation, owned by the main window for the whole run: written only
    // by "Розрахувати", read by the chart window at each opening.
    TSetupData SetupData;
    // The surface list's selected index at this moment (SurfaceKind: 0 external, 1 internal, -1
    // none).
    int SelectedSurfaceKind() const;

    // The explanation shown at the first control painted in error after a stopped run.
    ControlNote* Note() const { return note; }

    // The three 10 ms timers that keep dependent controls in step; running from the start.
    QTimer* divisionTimer;
    QTimer* partChecksTimer;
    QTimer* formulaTimer;

    // The window keeps its designed size: every size change is refused.
    bool FormCanResize(int& newWidth, int& newHeight);

    // The not-calculated state: "Розрахувати" enabled, the two window buttons disabled, the
    // result labels hidden. Leaves the results window and the record alone.
    void ResetResults();
    // Switches an optional measurement field on or off with its check box; empties it either way.
    void ApplyCheckBox(QCheckBox* checkBox, QLineEdit* edit);

    // The inputs as they stand now, for the calculation.
    CalculationInput ReadCalculationInput() const;
    // The measurement fields D1..D10 in order.
    std::array<QLineEdit*, 10> MeasurementEdits() const;

    // Pastes the clipboard (or, for the middle mouse button, the selection) into an edit as text
    // from a spreadsheet: a single-line field takes its first cell; several cells pasted into D1
    // fill D1, D2, ... (switching D6..D10 on as needed, at most ten fields).
    void PasteInto(QLineEdit* edit, QClipboard::Mode mode = QClipboard::Clipboard);

signals:
    // What this window asks of the two others; the window set connects them.
    // A complete run's conditions and verdicts, to be shown in the results window.
    void outcomeShown(const CalculationOutcome& outcome);
    // The report of a complete run (worked solution, advice), after the outcome.
    void reportReady(const Report& report);
    // The shown results no longer belong to the inputs.
    void resultsCancelled();
    // The language changed while a complete run is shown: its texts computed again, in the new
    // language, from the same inputs (nothing else of the run changes).
    void runTextsRenewed(const CalculationOutcome& outcome, const Report& report);
    // The measurement fields were cleared: the quality verdict goes.
    void measurementsCleared();
    // "Якість і точність налагоджування": the results window, modeless.
    void resultsRequested();
    // "Графічне представлення результатів": the chart window, modal; returns when it is closed.
    void chartRequested();

public slots:
    void calculate();
    void showQuality();
    void showChart();
    void clearMeasurements();
    void methodChanged();
    void divisionChanged();
    void surfaceChanged();
    void inputChanged();
    void userChanged();
    void part6Toggled();
    void part7Toggled();
    void part8Toggled();
    void part9Toggled();
    void part10Toggled();
    void fillDivisionList();
    void chainPartChecks();
    void showSetupSizeFormula();

protected:
    // From the first complete run on, Enter pressed anywhere in the window presses "Розрахувати"
    // whenever it is enabled.
    void keyPressEvent(QKeyEvent* event) override;
    // Lists take the mouse wheel only while they have the keyboard focus; edits paste as
    // PasteInto says, by the keyboard, their context menu and the middle mouse button.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The language changed: the designed texts, the accessible names and the shown run's texts
    // follow it; the typed values and choices stay.
    void changeEvent(QEvent* event) override;

private:
    // The formula rows make room for wider texts than the designed ones.
    std::unique_ptr<FormulaRows> formulaRows;
    // The surface kind the set-up size formula shows; -1 while it shows the designed text.
    int formulaSurface = -1;
    // Names each shown result for screen readers by its quantity's name and value.
    void NameResults();
    // Computes the shown run's texts again in the language now on (runTextsRenewed).
    void RenewRunTexts();
    // The record before the shown complete run and its inputs: its texts can be made again.
    std::optional<std::pair<TSetupData, CalculationInput>> shownRun;
    // Start-up adjustments, once, after the controls exist.
    void FormCreate();
    void ConnectHandlers();
    // A list's change handler runs only when the user's choice changed the selected item.
    void ConnectListHandler(QComboBox* combo, void (MainWindow::*handler)());
    // Names every input, list, check box and group box for screen readers.
    void NameForAccessibility();
    void ShowEditContextMenu(QLineEdit* edit, const QPoint& globalPosition);
    // Puts the pasted cells into D1, D2, ... .
    void FillMeasurements(const std::vector<std::string>& cells);
    // After a run: a complete one gives the focus to the results button, a stopped one to the
    // first control painted in error (in the tab order), which shows its explanation at once.
    void FocusAfterRun(bool complete);
    // Paints every examined input by its mark.
    void PaintMarks(const InputMarks& marks);
    // The marks of a run whose inputs were all accepted: every examined control repainted.
    InputMarks AcceptedMarks() const;
    // Writes a complete run's results on this window and hands the conditions and verdicts to the
    // results window.
    void ShowResults(const CalculationOutcome& outcome);
    // "Розрахувати" as it is before a run: enabled, no glyph.
    void RestoreCalculateButton();

    bool enterPressesCalculate = false;
    ControlNote* note = nullptr;
    // The designed colour of the mean's result, read at the first run; a slip draws it otherwise.
    QColor meanColour;
};
