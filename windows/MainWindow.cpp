#include "windows/MainWindow.h"
#include "texts/Terms.h"
#include "ui_MainWindow.h"

#include "core/FloatingPointError.h"
#include "core/InputMessages.h"
#include "core/Numbers.h"
#include "core/PastedText.h"
#include "files/InputLists.h"
#include "texts/CoreTexts.h"
#include "texts/Language.h"
#include "windows/Application.h"
#include "windows/Colours.h"
#include "windows/ControlNote.h"
#include "windows/FormDesign.h"
#include "windows/FormulaRows.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// A choice made in a pick-only list, as the user's click makes it.
void Choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The decimal separator of the user's locale, as result texts show it.
std::string DecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

TypedInput ReadEdit(const QLineEdit* edit) {
    return {edit->text().toStdString(), edit->isEnabled()};
}

// The surface and method lists' items in the run's language (the files keep their values).
void NameListItems(Ui::MainWindow& ui) {
    const QStringList surfaces = CoreTexts::SurfaceNames();
    for (int i = 0; i < ui.surfaceList->count() && i < surfaces.size(); ++i)
        ui.surfaceList->setItemText(i, surfaces.at(i));
    const QStringList methods = CoreTexts::MethodNames();
    for (int i = 0; i < ui.methodList->count() && i < methods.size(); ++i)
        ui.methodList->setItemText(i, methods.at(i));
}

// A list counts as visible while it is not hidden, whether or not its window is on screen. A list
// whose items are translated names its choice by the item's source text (`items`), in any language.
ChoiceInput ReadCombo(const QComboBox* combo, const QStringList& items = {}) {
    const int index = combo->currentIndex();
    const QString text = index >= 0 && index < items.size() ? items[index] : combo->currentText();
    return {index, text.toStdString(), !combo->isHidden()};
}

// What the user reads on a control painted in error (its tooltip, and its description for screen
// readers); nothing on an accepted one.
void ExplainMark(QWidget* control, const QString& why) {
    control->setToolTip(why);
    control->setAccessibleDescription(why);
}

// `why` says what is wrong; empty when the field is accepted.
void MarkEdit(QLineEdit* edit, const std::string& why) {
    SetControlColour(edit, !why.empty() ? ToQColor(clInputError) : clWindow());
    ExplainMark(edit, QString::fromStdString(why));
}

std::string NumberMark(const QLineEdit* edit, int errorPosition, RangeFault range) {
    return CoreTexts::Text(NumberFieldMarkText(edit->text().toStdString(), errorPosition, range))
        .toStdString();
}

void MarkComboBox(QComboBox* combo, int mark) {
    SetControlColour(combo, mark != 0 ? ToQColor(clInputError) : clWindow());
    ExplainMark(combo, mark != 0 ? CoreTexts::Text({MessageId::NoSelection}) : QString());
}

bool PaintedInError(const QWidget* control) {
    return ControlColour(control) == ToQColor(clInputError);
}

// Set on a list when its selected item changes; a choice counts as a change only then.
constexpr const char* kSelectionChanged = "kelvornSelectionChanged";

} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent), ui(new Ui::MainWindow) {
    {
        DesignFontGuard guard(this);
        ui->setupUi(this);
        NameListItems(*ui);
    }
    ApplyDesignFonts(this);
    AutoSizeLabels(this);
    formulaRows = std::make_unique<FormulaRows>(this);
    formulaRows->Renew(CurrentLanguage() == Language::English);
    // D7..D10 start switched off, greyed in the button face colour.
    for (QWidget* edit : {ui->part7Edit, ui->part8Edit, ui->part9Edit, ui->part10Edit}) {
        SetControlColour(edit, clBtnFace());
    }
    int width = this->width();
    int height = this->height();
    if (!AcceptsResize(width, height)) {
        FixWindowFrame(this, 142, 126);
    }
    note = new ControlNote(this);
    ConnectHandlers();
    NameForAccessibility();
    for (QComboBox* combo : {ui->methodList, ui->divisionList, ui->surfaceList}) {
        // Focus by click or Tab only: the wheel must not take the focus, and so the list, in
        // passing.
        combo->setFocusPolicy(Qt::StrongFocus);
        combo->installEventFilter(this);
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->installEventFilter(this);
    }
    AdjustAtStart();
    // The window opens as designed (D7's box greyed); the chain settles once the event loop runs.
    QTimer::singleShot(0, this, &MainWindow::chainPartChecks);
}

MainWindow::~MainWindow() {
    delete note;
    delete ui;
}

void MainWindow::ConnectHandlers() {
    connect(ui->calculateButton, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(ui->qualityButton, &QPushButton::clicked, this, &MainWindow::showQuality);
    connect(ui->chartButton, &QPushButton::clicked, this, &MainWindow::showChart);
    connect(ui->clearButton, &QPushButton::clicked, this, &MainWindow::clearMeasurements);
    ConnectListHandler(ui->methodList, &MainWindow::methodChanged);
    ConnectListHandler(ui->divisionList, &MainWindow::divisionChanged);
    ConnectListHandler(ui->surfaceList, &MainWindow::surfaceChanged);
    // Texts and check boxes fire their handler on every change, the program's own included.
    connect(ui->part1Edit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->part2Edit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->part3Edit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->part4Edit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->part5Edit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->userEdit, &QLineEdit::textChanged, this, &MainWindow::userChanged);
    connect(ui->part6Edit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->divisionEdit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->part7Edit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->part8Edit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->part9Edit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->part10Edit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->dMinEdit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    connect(ui->dMaxEdit, &QLineEdit::textChanged, this, &MainWindow::inputChanged);
    const auto checks = partChecks();
    for (std::size_t k = 0; k < checks.size(); ++k) {
        connect(checks[k], &QCheckBox::toggled, this, [this, k] { partToggled(k); });
        connect(checks[k], &QCheckBox::toggled, this, &MainWindow::chainPartChecks);
    }
    // Until the division list is first filled, any method shown in the list fills it.
    connect(ui->methodList, &QComboBox::currentIndexChanged, this, [this] {
        if (divisionListPending)
            fillDivisionList();
    });
    connect(ui->surfaceList, &QComboBox::currentIndexChanged, this,
            &MainWindow::showSetupSizeFormula);
}

void MainWindow::ConnectListHandler(QComboBox* combo, void (MainWindow::*handler)()) {
    // Lists react to the user's choice only (the program never selects an item itself), and only
    // when it changes the selected item: choosing the item already selected changes nothing.
    connect(combo, &QComboBox::currentIndexChanged, this,
            [combo] { combo->setProperty(kSelectionChanged, true); });
    connect(combo, &QComboBox::activated, this, [this, combo, handler] {
        if (combo->property(kSelectionChanged).toBool()) {
            combo->setProperty(kSelectionChanged, false);
            (this->*handler)();
        }
    });
}

void MainWindow::NameForAccessibility() {
    const auto edits = partEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        edits[i]->setAccessibleName(tr("D%1, мм").arg(i + 1));
    }
    const auto boxes = partChecks();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setAccessibleName(tr("Використовувати D%1").arg(i + 6));
    }
    ui->dMinEdit->setAccessibleName(tr("D нм, мм"));
    ui->dMaxEdit->setAccessibleName(tr("D нб, мм"));
    ui->divisionEdit->setAccessibleName(tr("Ціна поділки c, мм"));
    ui->userEdit->setAccessibleName(tr("Виконавець"));
    ui->surfaceList->setAccessibleName(Terms::Text(Term::SurfaceKind));
    ui->methodList->setAccessibleName(tr("Спосіб регулювання"));
    ui->divisionList->setAccessibleName(tr("Ціна поділки пристрою регулювання"));
    // A group box reads by its own title, not by the box around it. (The results window, a child
    // window of this one, names its own.)
    for (QGroupBox* box : findChildren<QGroupBox*>()) {
        if (box->window() == this)
            box->setAccessibleName(box->title());
    }
}

bool MainWindow::AcceptsResize(int& /*newWidth*/, int& /*newHeight*/) {
    return false;
}

void MainWindow::AdjustAtStart() {
    ui->divisionListLabel->hide();
    ui->divisionList->hide();
    ui->methodList->move(ui->methodList->x(), 40);
    record.N = 5;
}

std::array<QLineEdit*, 10> MainWindow::partEdits() const {
    return {ui->part1Edit, ui->part2Edit, ui->part3Edit, ui->part4Edit, ui->part5Edit,
            ui->part6Edit, ui->part7Edit, ui->part8Edit, ui->part9Edit, ui->part10Edit};
}

std::array<QCheckBox*, 5> MainWindow::partChecks() const {
    return {ui->part6Check, ui->part7Check, ui->part8Check, ui->part9Check, ui->part10Check};
}

CalculationInput MainWindow::ReadCalculationInput() const {
    CalculationInput in;
    in.user = ui->userEdit->text().toStdString();
    in.surface = ReadCombo(ui->surfaceList, InputLists::SurfaceItems());
    in.dNm = ReadEdit(ui->dMinEdit);
    in.dNb = ReadEdit(ui->dMaxEdit);
    const auto edits = partEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        in.d[i] = ReadEdit(edits[i]);
    }
    in.method = ReadCombo(ui->methodList, InputLists::MethodItems());
    in.division = ReadCombo(ui->divisionList);
    in.c = ReadEdit(ui->divisionEdit);
    return in;
}

void MainWindow::calculate() {
    // A floating-point error ends the run before anything is changed. It is shown from here, not
    // left to the application's general handler: an exception must never unwind through Qt's
    // own frames between the event loop and this slot (Qt skips its clean-up then and keeps
    // stale pointers and event data).
    CalculationOutcome outcome;
    const CalculationInput input = ReadCalculationInput();
    try {
        outcome = RunCalculation(record, input, DecimalSeparator());
    } catch (const FloatingPointError& error) {
        // The error comes after the inputs were all accepted: their marks are shown; the results,
        // the results window, the calculated state and the record stay as they were.
        PaintMarks(AcceptedMarks());
        KelvornApplication::ShowException(
            QString::fromUtf8(error.what()),
            CoreTexts::Text(CalculationErrorExplanation(error.what())));
        return;
    }
    const TSetupData previous = record;
    record = outcome.record;
    PaintMarks(outcome.marks);
    if (outcome.go)
        shownRun.emplace(previous, input);
    else
        shownRun.reset();
    QLineEdit* slipField = nullptr;
    QString slipText;
    if (outcome.go) {
        ShowResults(outcome);
        const Report report = BuildReport(input, outcome, DecimalSeparator());
        // A likely typing slip stopped the judgement: the mean it distorts is drawn in the warning
        // colour and says why under the pointer, instead of reading as a result like the others.
        if (!meanColour.isValid())
            meanColour = FontColour(ui->meanResult);
        const bool slip = !report.suspects.empty();
        SetFontColour(ui->meanResult, slip ? ToQColor(clWarning) : meanColour);
        ui->meanResult->setToolTip(
            slip ? CoreTexts::Text(report.inputCheck, report.decimalSeparator) : QString());
        if (slip) {
            slipField = partEdits()[std::size_t(report.suspects.front().part)];
            slipText = CoreTexts::Text(report.suspects.front().text, report.decimalSeparator);
        }
        // A likely typing slip keeps its field's colour (the value was read) and says on the
        // field what the results say first.
        const auto edits = partEdits();
        for (const ReportSuspect& suspect : report.suspects) {
            QLineEdit* edit = edits[std::size_t(suspect.part)];
            const QString text = CoreTexts::Text(suspect.text, report.decimalSeparator);
            ExplainMark(edit, text);
            // A long explanation wraps under the pointer as rich text does.
            edit->setToolTip(QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()));
        }
        emit reportReady(report);
    }
    FocusAfterRun(outcome.go);
    // The first slip's field shows at once why the set-up was not judged; the focus stays where
    // a complete run puts it.
    if (slipField)
        note->ShowAt(slipField, slipText);
}

InputMarks MainWindow::AcceptedMarks() const {
    InputMarks marks;
    const auto edits = partEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        marks.dExamined[i] = edits[i]->isEnabled();
    }
    marks.divisionExamined = !ui->divisionList->isHidden();
    return marks;
}

void MainWindow::FocusAfterRun(bool complete) {
    if (complete) {
        ui->qualityButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* widget = nextInFocusChain(); widget != this;
         widget = widget->nextInFocusChain()) {
        const bool input = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget);
        if (input && isAncestorOf(widget) && !widget->isHidden() && widget->isEnabled() &&
            PaintedInError(widget)) {
            widget->setFocus(Qt::OtherFocusReason);
            // A newcomer need not know that a red field explains itself under the pointer.
            note->ShowAt(widget, widget->toolTip());
            return;
        }
    }
}

void MainWindow::PaintMarks(const InputMarks& marks) {
    // The user field is only ever painted here on error; typing in it whitens it again.
    if (marks.user != 0) {
        SetControlColour(ui->userEdit, ToQColor(clInputError));
        ExplainMark(ui->userEdit, CoreTexts::Text({MessageId::EmptyUser}));
    }
    MarkComboBox(ui->surfaceList, marks.surface);
    const std::string outOfOrder =
        marks.limitsOutOfOrder ? CoreTexts::Utf8({MessageId::LimitsOutOfOrder}, {}) : "";
    const std::string dNmMark = NumberMark(ui->dMinEdit, marks.dNm, marks.dNmRange);
    const std::string dNbMark = NumberMark(ui->dMaxEdit, marks.dNb, marks.dNbRange);
    MarkEdit(ui->dMinEdit, !dNmMark.empty() ? dNmMark : outOfOrder);
    MarkEdit(ui->dMaxEdit, !dNbMark.empty() ? dNbMark : outOfOrder);
    const auto edits = partEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // A switched-off optional field keeps its colour.
        if (marks.dExamined[i]) {
            MarkEdit(edits[i], NumberMark(edits[i], marks.d[i], marks.dRange[i]));
        }
    }
    MarkComboBox(ui->methodList, marks.method);
    // A hidden division list is neither examined nor repainted.
    if (marks.divisionExamined) {
        MarkComboBox(ui->divisionList, marks.division);
    }
    MarkEdit(ui->divisionEdit, NumberMark(ui->divisionEdit, marks.c, marks.cRange));
}

void MainWindow::ShowResults(const CalculationOutcome& outcome) {
    SetLabel(ui->toleranceResult, CoreTexts::Utf8(outcome.toleranceText, DecimalSeparator()));
    SetLabel(ui->deviationResult,
             CoreTexts::Utf8(outcome.standardDeviationText, DecimalSeparator()));
    SetLabel(ui->measurementErrorResult,
             CoreTexts::Utf8(outcome.measurementErrorText, DecimalSeparator()));
    SetLabel(ui->calculationErrorResult,
             CoreTexts::Utf8(outcome.calculationErrorText, DecimalSeparator()));
    SetLabel(ui->setupToleranceResult,
             CoreTexts::Utf8(outcome.setupToleranceText, DecimalSeparator()));
    SetLabel(ui->setupSizeResult, CoreTexts::Utf8(outcome.setupSizeText, DecimalSeparator()));
    SetLabel(ui->meanResult, CoreTexts::Utf8(outcome.meanSizeText, DecimalSeparator()));
    NameResults();

    // The two conditions and their verdicts, in the results window.
    emit outcomeShown(outcome);

    // The calculated state.
    // One glyph for the whole session: every new stock icon would stay in the picture cache.
    static const QIcon* const okGlyph = new QIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui->calculateButton->setIcon(*okGlyph);
    ui->calculateButton->setText(tr("Розраховано"));
    ui->calculateButton->setEnabled(false);
    enterPressesCalculate = true;
    ui->qualityButton->setEnabled(true);
    ui->chartButton->setEnabled(true);
    for (QLabel* label : {ui->toleranceResult, ui->deviationResult, ui->measurementErrorResult,
                          ui->calculationErrorResult, ui->setupToleranceResult, ui->meanResult,
                          ui->setupSizeResult}) {
        label->show();
    }
}

void MainWindow::NameResults() {
    // Screen readers read each result by its quantity's name (its group box's title and symbol)
    // and value: "Допуск T = 0,160 мм".
    const std::pair<QLabel*, QString> symbols[] = {
        {ui->toleranceResult, QStringLiteral("T")},
        {ui->deviationResult, QStringLiteral("S")},
        {ui->measurementErrorResult, Terms::Text(Term::MeasurementErrorSymbol)},
        {ui->calculationErrorResult, Terms::Text(Term::CalculationErrorSymbol)},
        {ui->setupToleranceResult, Terms::Text(Term::TSet)},
        {ui->setupSizeResult, Terms::Text(Term::DSet)},
        {ui->meanResult, QStringLiteral("D̄")}};
    for (const auto& [label, symbol] : symbols) {
        const auto* box = qobject_cast<const QGroupBox*>(label->parentWidget());
        label->setAccessibleName((box ? box->title() + QLatin1Char(' ') : QString()) + symbol +
                                 QLatin1Char(' ') + label->text());
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    NameListItems(*ui);
    formulaRows->Renew(CurrentLanguage() == Language::English);
    NameForAccessibility();
    if (!ui->qualityButton->isEnabled())
        return;
    ui->calculateButton->setText(tr("Розраховано"));
    NameResults();
    // Once every window has its designed texts back in the new language.
    QTimer::singleShot(0, this, &MainWindow::RenewRunTexts);
}

void MainWindow::RenewRunTexts() {
    if (!shownRun || !ui->qualityButton->isEnabled())
        return;
    const auto& [previous, input] = *shownRun;
    CalculationOutcome outcome;
    try {
        outcome = RunCalculation(previous, input, DecimalSeparator());
    } catch (const FloatingPointError&) {
        return; // The run went through once; its texts stay as they were.
    }
    if (!outcome.go)
        return;
    emit runTextsRenewed(outcome, BuildReport(input, outcome, DecimalSeparator()));
}

void MainWindow::RestoreCalculateButton() {
    ui->calculateButton->setEnabled(true);
    ui->calculateButton->setIcon(QIcon());
    ui->calculateButton->setText(tr("Розрахувати"));
}

void MainWindow::ResetResults() {
    RestoreCalculateButton();
    // An open results window keeps the last run, marked as out of date.
    emit resultsCancelled();
    ui->qualityButton->setEnabled(false);
    ui->chartButton->setEnabled(false);
    for (QLabel* label :
         {ui->setupSizeResult, ui->meanResult, ui->setupToleranceResult, ui->calculationErrorResult,
          ui->measurementErrorResult, ui->deviationResult, ui->toleranceResult}) {
        label->hide();
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on a button presses that button; in an edit or a list it presses "Розрахувати".
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && button && isAncestorOf(button)) {
        if (button->isEnabled()) {
            button->click();
        }
        return;
    }
    if (enter && enterPressesCalculate && ui->calculateButton->isEnabled()) {
        ui->calculateButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::clearMeasurements() {
    for (QLineEdit* edit : partEdits()) {
        edit->clear();
    }
    RestoreCalculateButton();
    emit measurementsCleared();
}

void MainWindow::showQuality() {
    emit resultsRequested();
}

void MainWindow::showChart() {
    // The chart window is modal: this returns when it is closed.
    emit chartRequested();
}

void MainWindow::methodChanged() {
    divisionListPending = true;
    ResetResults();
    fillDivisionList();
}

void MainWindow::divisionChanged() {
    ResetResults();
}
void MainWindow::surfaceChanged() {
    ResetResults();
}
void MainWindow::inputChanged() {
    ResetResults();
}

void MainWindow::userChanged() {
    SetControlColour(ui->userEdit, QColor(255, 255, 255));
    ExplainMark(ui->userEdit, QString());
    ResetResults();
}

void MainWindow::partToggled(std::size_t k) {
    QCheckBox* check = partChecks()[k];
    QLineEdit* edit = partEdits()[kMinParts + k];
    const bool on = check->isChecked();
    edit->setEnabled(on);
    edit->clear();
    SetControlColour(edit, on ? clWindow() : clBtnFace());
    ExplainMark(edit, QString());
    ResetResults();
}

void MainWindow::fillDivisionList() {
    const int method = ui->methodList->currentIndex();
    if (method < 0) {
        return; // stays pending until a method is chosen
    }
    ui->divisionList->setCurrentIndex(-1);
    ui->divisionList->clear();
    if (method == 0 || method == 1) {
        ui->divisionListLabel->show();
        ui->divisionList->show();
        ui->methodList->move(ui->methodList->x(), 27);
        ui->divisionList->addItems(InputLists::DivisionItems(method));
        ui->divisionList->setCurrentIndex(-1); // the user must choose the division
    } else {
        ui->divisionListLabel->hide();
        ui->divisionList->hide();
        ui->methodList->move(ui->methodList->x(), 40);
    }
    divisionListPending = false;
}

void MainWindow::chainPartChecks() {
    const auto boxes = partChecks();
    for (std::size_t k = 0; k + 1 < boxes.size(); ++k) {
        if (boxes[k]->isChecked()) {
            boxes[k + 1]->setEnabled(true);
        } else {
            boxes[k + 1]->setChecked(false); // fires its handler only when it was checked
            boxes[k + 1]->setEnabled(false);
        }
    }
}

void MainWindow::showSetupSizeFormula() {
    const int surface = ui->surfaceList->currentIndex();
    if (surface == formulaSurface)
        return;
    switch (surface) {
    case SurfaceExternal:
        ui->setupSizeFormula->setText(QStringLiteral("D        = D     + 3S + 0,5T"));
        ui->setupSizeToleranceIndex->move(187, ui->setupSizeToleranceIndex->y());
        ui->setupSizeResult->move(220, ui->setupSizeResult->y());
        ui->setupSizeLimitIndex->setText(tr("нм"));
        break;
    case SurfaceInternal:
        ui->setupSizeFormula->setText(QStringLiteral("D        = D     - 3S - 0,5T"));
        ui->setupSizeToleranceIndex->move(179, ui->setupSizeToleranceIndex->y());
        ui->setupSizeResult->move(212, ui->setupSizeResult->y());
        ui->setupSizeLimitIndex->setText(tr("нб"));
        break;
    default:
        return; // the design text stays
    }
    ui->setupSizeFormula->adjustSize();
    ui->setupSizeLimitIndex->adjustSize();
    formulaSurface = surface;
    // Its subscript may be wider in another language than the designed one.
    formulaRows->Renew(CurrentLanguage() == Language::English);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (auto* combo = qobject_cast<QComboBox*>(watched)) {
        // A closed list the mouse merely passes over keeps its item.
        if (event->type() == QEvent::Wheel && !combo->hasFocus()) {
            event->ignore();
            return true;
        }
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            PasteInto(edit);
            return true;
        }
        break;
    case QEvent::ContextMenu:
        ShowEditContextMenu(edit, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::Drop: {
        // Dropped text with line breaks or tabs keeps its first cell, as a paste does. Other drops
        // (among them moves within the field) stay the edit's own.
        auto* drop = static_cast<QDropEvent*>(event);
        const std::string text = drop->mimeData()->text().toStdString();
        const std::string firstCell = FirstPastedCell(text);
        if (firstCell.size() == text.size() || edit->isReadOnly()) {
            break;
        }
        edit->setCursorPosition(edit->cursorPositionAt(drop->position().toPoint()));
        edit->insert(QString::fromStdString(firstCell));
        drop->acceptProposedAction();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            PasteInto(edit, QClipboard::Selection);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void MainWindow::ShowEditContextMenu(QLineEdit* edit, const QPoint& globalPosition) {
    // The edit's own menu, with "Paste" pasting as the keyboard does.
    QMenu* menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The entry's text is the edit's own (translated) "&Paste", followed by its shortcut.
    // Qt's own text, looked up in Qt's catalogue (not one of the program's texts).
    static const char qtContext[] = "QLineEdit";
    static const char qtPaste[] = "&Paste";
    const QString pasteText = QCoreApplication::translate(qtContext, qtPaste);
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->text().startsWith(pasteText)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, edit] { PasteInto(edit); });
        }
    }
    menu->popup(globalPosition);
}

void MainWindow::PasteInto(QLineEdit* edit, QClipboard::Mode mode) {
    if (!edit->isEnabled() || edit->isReadOnly()) {
        return;
    }
    const std::string text = QGuiApplication::clipboard()->text(mode).toStdString();
    const std::vector<std::string> cells = SplitPastedCells(text);
    if (edit == ui->part1Edit && cells.size() > 1) {
        FillMeasurements(cells);
        return;
    }
    edit->insert(QString::fromStdString(FirstPastedCell(text)));
}

void MainWindow::FillMeasurements(const std::vector<std::string>& cells) {
    const auto edits = partEdits();
    const auto boxes = partChecks();
    const std::size_t count = std::min(cells.size(), edits.size());
    // Switching a field on empties it, so all switching comes before the texts.
    for (std::size_t i = kMinParts; i < count; ++i) {
        QCheckBox* box = boxes[i - kMinParts];
        box->setEnabled(true);
        box->setChecked(true);
    }
    for (std::size_t i = 0; i < count; ++i) {
        edits[i]->setText(QString::fromStdString(cells[i]));
    }
}

InputFileData MainWindow::inputs() const {
    InputFileData typed;
    typed.user = ui->userEdit->text();
    // A file names the choices by their Ukrainian texts, whatever the language on screen.
    typed.surface = InputLists::SurfaceItems().value(ui->surfaceList->currentIndex());
    typed.dNm = ui->dMinEdit->text();
    typed.dNb = ui->dMaxEdit->text();
    const auto edits = partEdits();
    for (int i = 0; i < kMaxParts; ++i) {
        // The switched-on optional fields are a leading run D6, D7, ….
        if (i >= kMinParts && !edits[i]->isEnabledTo(this))
            break;
        typed.parts.append(edits[i]->text());
    }
    typed.method = InputLists::MethodItems().value(ui->methodList->currentIndex());
    if (!ui->divisionList->isHidden() && ui->divisionList->currentIndex() >= 0)
        typed.division = ui->divisionList->currentText();
    typed.c = ui->divisionEdit->text();
    return typed;
}

void MainWindow::setInputs(const InputFileData& given) {
    ui->userEdit->setText(given.user);
    Choose(ui->surfaceList, int(InputLists::SurfaceItems().indexOf(given.surface)));
    ui->dMinEdit->setText(given.dNm);
    ui->dMaxEdit->setText(given.dNb);

    // The optional fields as the user switches them: the boxes after the last one in use off,
    // from the end; the ones in use on, from the start; then the chain as the boxes keep it.
    const auto boxes = partChecks();
    const int optional = qBound(0, int(given.parts.size()) - kMinParts, int(boxes.size()));
    for (int k = int(boxes.size()) - 1; k >= optional; --k)
        boxes[k]->setChecked(false);
    for (int k = 0; k < optional; ++k) {
        boxes[k]->setEnabled(true);
        boxes[k]->setChecked(true);
    }
    chainPartChecks();
    const auto edits = partEdits();
    for (int i = 0; i < kMaxParts && i < given.parts.size(); ++i)
        edits[i]->setText(given.parts.at(i));

    const int method = int(InputLists::MethodItems().indexOf(given.method));
    Choose(ui->methodList, method);
    if (method >= 0) {
        // Filled already when the choice changed the method; filled again, as choosing does.
        fillDivisionList();
        const QStringList divisions = InputLists::DivisionItems(method);
        if (!divisions.isEmpty())
            Choose(ui->divisionList, int(divisions.indexOf(given.division)));
    } else {
        // No method: the division list as at start, hidden and empty.
        ui->divisionList->setCurrentIndex(-1);
        ui->divisionList->clear();
        ui->divisionListLabel->hide();
        ui->divisionList->hide();
        ui->methodList->move(ui->methodList->x(), 40);
    }
    ui->divisionEdit->setText(given.c);
    ResetResults();
}

void MainWindow::setDrawingLimits(const DrawingLimits& limits) {
    // The surface list holds "зовнішня", then "внутрішня" (InputLists::SurfaceItems).
    if (limits.kind)
        Choose(ui->surfaceList, *limits.kind == iso286::Kind::Shaft ? 0 : 1);
    ui->dMinEdit->setText(QString::fromStdString(MillimetresText(limits.lowerLimitNm())));
    ui->dMaxEdit->setText(QString::fromStdString(MillimetresText(limits.upperLimitNm())));
    ResetResults();
}

QLineEdit* MainWindow::nextEmptyPartEdit() {
    const auto edits = partEdits();
    std::size_t next = 0;
    while (next < edits.size() && !edits[next]->text().isEmpty())
        ++next;
    if (next == edits.size())
        return nullptr;
    if (!edits[next]->isEnabled()) {
        // D6 … D10 are switched on with their check boxes, up to this one, as a paste does.
        const auto boxes = partChecks();
        for (std::size_t i = std::size_t(kMinParts); i <= next; ++i) {
            QCheckBox* box = boxes[i - std::size_t(kMinParts)];
            box->setEnabled(true);
            box->setChecked(true);
        }
    }
    return edits[next];
}

int MainWindow::SelectedSurfaceKind() const {
    return ui->surfaceList->currentIndex();
}
