#pragma once

#include "core/Calculation.h"
#include "core/LimitsNotation.h"
#include "core/Report.h"
#include "core/SetupData.h"
#include "files/InputFile.h"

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

namespace Ui {
class MainWindow;
}

// The main window: the inputs, the formulas with their results and the buttons that run the
// calculation and open the two other windows. Others read and write the inputs through inputs()
// and setInputs(); the controls themselves stay the window's own.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the inputs hold now, as a file keeps them.
    InputFileData inputs() const;
    // Puts the data into the controls as the user would type and choose it: every change handler
    // fires, the optional check boxes follow the number of parts, the division list follows the
    // method, and the results are reset.
    void setInputs(const InputFileData& given);
    // Writes a drawing's limits into D нм and D нб as the user would type them, every change
    // handler firing and the results reset, and for a tolerance code chooses the surface kind it
    // names (a shaft is external, a hole internal).
    void setDrawingLimits(const DrawingLimits& limits);
    // The next empty field of D1..D10, switched on with the check boxes up to it as a paste does;
    // null when all ten hold a value.
    QLineEdit* nextEmptyPartEdit();

    // The record of the last calculation, owned by the main window for the whole run: written only
    // by "Розрахувати", read by the chart window at each opening.
    const TSetupData& setupData() const { return record; }
    // The surface list's selected index at this moment (SurfaceKind: 0 external, 1 internal, -1
    // none).
    int SelectedSurfaceKind() const;

    // The explanation shown at the first control painted in error after a stopped run.
    ControlNote* Note() const { return note; }

    // The not-calculated state: "Розрахувати" enabled, the two window buttons disabled, the
    // result labels hidden. Leaves the results window and the record alone.
    void ResetResults();

    // The inputs as they stand now, for the calculation.
    CalculationInput ReadCalculationInput() const;
    // The measurement fields D1..D10 in order.
    std::array<QLineEdit*, 10> partEdits() const;
    // The check boxes that switch D6..D10 on, in order.
    std::array<QCheckBox*, 5> partChecks() const;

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
    // "Розрахувати": runs the calculation on the inputs and shows its results or marks.
    void calculate();
    // "Якість і точність налагоджування".
    void showQuality();
    // "Графічне представлення результатів".
    void showChart();
    // "Очистити поля": empties D1..D10.
    void clearMeasurements();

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
    // The window keeps its designed size: every size change is refused.
    bool AcceptsResize(int& newWidth, int& newHeight);
    // Start-up adjustments, once, after the controls exist.
    void AdjustAtStart();
    void ConnectHandlers();
    // A list's change handler runs only when the user's choice changed the selected item.
    void ConnectListHandler(QComboBox* combo, void (MainWindow::*handler)());
    // The user chose another positioning method: its division list, with no division chosen.
    void methodChanged();
    void divisionChanged();
    void surfaceChanged();
    // Any typed input but the user's name: the shown results no longer hold.
    void inputChanged();
    void userChanged();
    // Switches the optional field D6+k on or off with its check box; empties it either way.
    void partToggled(std::size_t k);
    // The division list for the chosen method. Runs when the user chooses a method, and at any
    // change of the method list until the list is filled the first time.
    void fillDivisionList();
    // Keeps the switched-on optional fields a leading run D6, D7, …: a box is usable only while
    // the one before it is checked. Runs at every check box change.
    void chainPartChecks();
    // The set-up size formula for the surface kind, laid out once each time the kind changes.
    void showSetupSizeFormula();
    // Set until the division list is filled for a chosen method, and again by each new choice.
    bool divisionListPending = true;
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

    Ui::MainWindow* ui;
    TSetupData record;
    bool enterPressesCalculate = false;
    ControlNote* note = nullptr;
    // The designed colour of the mean's result, read at the first run; a slip draws it otherwise.
    QColor meanColour;
};
