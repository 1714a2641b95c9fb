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

QTimer* MakeTimer(QWidget* owner, const char* name) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(10);
    timer->start();
    return timer;
}

// The decimal separator of the user's locale, as result texts show it.
std::string DecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

TypedInput ReadEdit(const QLineEdit* edit) {
    return {edit->text().toStdString(), edit->isEnabled()};
}

// The surface and method lists' items in the run's language (the files keep their values).
void NameListItems(Ui::TForm1& ui) {
    const QStringList surfaces = CoreTexts::SurfaceNames();
    for (int i = 0; i < ui.ComboBox4->count() && i < surfaces.size(); ++i)
        ui.ComboBox4->setItemText(i, surfaces.at(i));
    const QStringList methods = CoreTexts::MethodNames();
    for (int i = 0; i < ui.ComboBox2->count() && i < methods.size(); ++i)
        ui.ComboBox2->setItemText(i, methods.at(i));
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

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(new Ui::TForm1), Timer1(MakeTimer(this, "Timer1")),
      Timer2(MakeTimer(this, "Timer2")), Timer3(MakeTimer(this, "Timer3")) {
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
    for (QWidget* edit : {ui->Edit13, ui->Edit14, ui->Edit15, ui->Edit16}) {
        SetControlColour(edit, clBtnFace());
    }
    int width = this->width();
    int height = this->height();
    if (!FormCanResize(width, height)) {
        FixWindowFrame(this, 142, 126);
    }
    note = new ControlNote(this);
    ConnectHandlers();
    NameForAccessibility();
    for (QComboBox* combo : {ui->ComboBox2, ui->ComboBox3, ui->ComboBox4}) {
        // Focus by click or Tab only: the wheel must not take the focus, and so the list, in
        // passing.
        combo->setFocusPolicy(Qt::StrongFocus);
        combo->installEventFilter(this);
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->installEventFilter(this);
    }
    FormCreate();
}

TForm1::~TForm1() {
    delete note;
    delete ui;
}

void TForm1::ConnectHandlers() {
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(ui->BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    ConnectListHandler(ui->ComboBox2, &TForm1::ComboBox2Change);
    ConnectListHandler(ui->ComboBox3, &TForm1::ComboBox3Change);
    ConnectListHandler(ui->ComboBox4, &TForm1::ComboBox4Change);
    // Texts and check boxes fire their handler on every change, the program's own included.
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(ui->Edit2, &QLineEdit::textChanged, this, &TForm1::Edit2Change);
    connect(ui->Edit3, &QLineEdit::textChanged, this, &TForm1::Edit3Change);
    connect(ui->Edit4, &QLineEdit::textChanged, this, &TForm1::Edit4Change);
    connect(ui->Edit5, &QLineEdit::textChanged, this, &TForm1::Edit5Change);
    connect(ui->Edit6, &QLineEdit::textChanged, this, &TForm1::Edit6Change);
    connect(ui->Edit10, &QLineEdit::textChanged, this, &TForm1::Edit10Change);
    connect(ui->Edit12, &QLineEdit::textChanged, this, &TForm1::Edit12Change);
    connect(ui->Edit13, &QLineEdit::textChanged, this, &TForm1::Edit13Change);
    connect(ui->Edit14, &QLineEdit::textChanged, this, &TForm1::Edit14Change);
    connect(ui->Edit15, &QLineEdit::textChanged, this, &TForm1::Edit15Change);
    connect(ui->Edit16, &QLineEdit::textChanged, this, &TForm1::Edit16Change);
    connect(ui->Edit17, &QLineEdit::textChanged, this, &TForm1::Edit17Change);
    connect(ui->Edit18, &QLineEdit::textChanged, this, &TForm1::Edit18Change);
    connect(ui->CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(ui->CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(ui->CheckBox3, &QCheckBox::toggled, this, &TForm1::CheckBox3Click);
    connect(ui->CheckBox4, &QCheckBox::toggled, this, &TForm1::CheckBox4Click);
    connect(ui->CheckBox5, &QCheckBox::toggled, this, &TForm1::CheckBox5Click);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
}

void TForm1::ConnectListHandler(QComboBox* combo, void (TForm1::*handler)()) {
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

void TForm1::NameForAccessibility() {
    const auto edits = MeasurementEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        edits[i]->setAccessibleName(tr("D%1, мм").arg(i + 1));
    }
    const std::array<QCheckBox*, 5> boxes{ui->CheckBox1, ui->CheckBox2, ui->CheckBox3,
                                          ui->CheckBox4, ui->CheckBox5};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setAccessibleName(tr("Використовувати D%1").arg(i + 6));
    }
    ui->Edit17->setAccessibleName(tr("D нм, мм"));
    ui->Edit18->setAccessibleName(tr("D нб, мм"));
    ui->Edit12->setAccessibleName(tr("Ціна поділки c, мм"));
    ui->Edit6->setAccessibleName(tr("Виконавець"));
    ui->ComboBox4->setAccessibleName(Terms::Text(Term::SurfaceKind));
    ui->ComboBox2->setAccessibleName(tr("Спосіб регулювання"));
    ui->ComboBox3->setAccessibleName(tr("Ціна поділки пристрою регулювання"));
    // A group box reads by its own title, not by the box around it. (The results window, a child
    // window of this one, names its own.)
    for (QGroupBox* box : findChildren<QGroupBox*>()) {
        if (box->window() == this)
            box->setAccessibleName(box->title());
    }
}

bool TForm1::FormCanResize(int& /*newWidth*/, int& /*newHeight*/) {
    return false;
}

void TForm1::FormCreate() {
    ui->Label17->hide();
    ui->ComboBox3->hide();
    ui->ComboBox2->move(ui->ComboBox2->x(), 40);
    SetupData.N = 5;
}

std::array<QLineEdit*, 10> TForm1::MeasurementEdits() const {
    return {ui->Edit1,  ui->Edit2,  ui->Edit3,  ui->Edit4,  ui->Edit5,
            ui->Edit10, ui->Edit13, ui->Edit14, ui->Edit15, ui->Edit16};
}

CalculationInput TForm1::ReadCalculationInput() const {
    CalculationInput in;
    in.user = ui->Edit6->text().toStdString();
    in.surface = ReadCombo(ui->ComboBox4, InputLists::SurfaceItems());
    in.dNm = ReadEdit(ui->Edit17);
    in.dNb = ReadEdit(ui->Edit18);
    const auto edits = MeasurementEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        in.d[i] = ReadEdit(edits[i]);
    }
    in.method = ReadCombo(ui->ComboBox2, InputLists::MethodItems());
    in.division = ReadCombo(ui->ComboBox3);
    in.c = ReadEdit(ui->Edit12);
    return in;
}

void TForm1::BitBtn1Click() {
    // A floating-point error ends the run before anything is changed. It is shown from here, not
    // left to the application's general handler: an exception must never unwind through Qt's
    // own frames between the event loop and this slot (Qt skips its clean-up then and keeps
    // stale pointers and event data).
    CalculationOutcome outcome;
    const CalculationInput input = ReadCalculationInput();
    try {
        outcome = RunCalculation(SetupData, input, DecimalSeparator());
    } catch (const FloatingPointError& error) {
        // The error comes after the inputs were all accepted: their marks are shown; the results,
        // the results window, the calculated state and the record stay as they were.
        PaintMarks(AcceptedMarks());
        KelvornApplication::ShowException(
            QString::fromUtf8(error.what()),
            CoreTexts::Text(CalculationErrorExplanation(error.what())));
        return;
    }
    const TSetupData previous = SetupData;
    SetupData = outcome.record;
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
            meanColour = FontColour(ui->Lbl_result_D_ser);
        const bool slip = !report.suspects.empty();
        SetFontColour(ui->Lbl_result_D_ser, slip ? ToQColor(clWarning) : meanColour);
        ui->Lbl_result_D_ser->setToolTip(
            slip ? CoreTexts::Text(report.inputCheck, report.decimalSeparator) : QString());
        if (slip) {
            slipField = MeasurementEdits()[std::size_t(report.suspects.front().part)];
            slipText = CoreTexts::Text(report.suspects.front().text, report.decimalSeparator);
        }
        // A likely typing slip keeps its field's colour (the value was read) and says on the
        // field what the results say first.
        const auto edits = MeasurementEdits();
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

InputMarks TForm1::AcceptedMarks() const {
    InputMarks marks;
    const auto edits = MeasurementEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        marks.dExamined[i] = edits[i]->isEnabled();
    }
    marks.divisionExamined = !ui->ComboBox3->isHidden();
    return marks;
}

void TForm1::FocusAfterRun(bool complete) {
    if (complete) {
        ui->BitBtn2->setFocus(Qt::OtherFocusReason);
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

void TForm1::PaintMarks(const InputMarks& marks) {
    // The user field is only ever painted here on error; typing in it whitens it again.
    if (marks.user != 0) {
        SetControlColour(ui->Edit6, ToQColor(clInputError));
        ExplainMark(ui->Edit6, CoreTexts::Text({MessageId::EmptyUser}));
    }
    MarkComboBox(ui->ComboBox4, marks.surface);
    const std::string outOfOrder =
        marks.limitsOutOfOrder ? CoreTexts::Utf8({MessageId::LimitsOutOfOrder}, {}) : "";
    const std::string dNmMark = NumberMark(ui->Edit17, marks.dNm, marks.dNmRange);
    const std::string dNbMark = NumberMark(ui->Edit18, marks.dNb, marks.dNbRange);
    MarkEdit(ui->Edit17, !dNmMark.empty() ? dNmMark : outOfOrder);
    MarkEdit(ui->Edit18, !dNbMark.empty() ? dNbMark : outOfOrder);
    const auto edits = MeasurementEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // A switched-off optional field keeps its colour.
        if (marks.dExamined[i]) {
            MarkEdit(edits[i], NumberMark(edits[i], marks.d[i], marks.dRange[i]));
        }
    }
    MarkComboBox(ui->ComboBox2, marks.method);
    // A hidden division list is neither examined nor repainted.
    if (marks.divisionExamined) {
        MarkComboBox(ui->ComboBox3, marks.division);
    }
    MarkEdit(ui->Edit12, NumberMark(ui->Edit12, marks.c, marks.cRange));
}

void TForm1::ShowResults(const CalculationOutcome& outcome) {
    SetLabel(ui->Lbl_result_T, CoreTexts::Utf8(outcome.toleranceText, DecimalSeparator()));
    SetLabel(ui->Lbl_result_S, CoreTexts::Utf8(outcome.standardDeviationText, DecimalSeparator()));
    SetLabel(ui->Lbl_result_tcina,
             CoreTexts::Utf8(outcome.measurementErrorText, DecimalSeparator()));
    SetLabel(ui->Lbl_result_E_rozr,
             CoreTexts::Utf8(outcome.calculationErrorText, DecimalSeparator()));
    SetLabel(ui->Lbl_result_T_nalag,
             CoreTexts::Utf8(outcome.setupToleranceText, DecimalSeparator()));
    SetLabel(ui->Lbl_result_D_nalag, CoreTexts::Utf8(outcome.setupSizeText, DecimalSeparator()));
    SetLabel(ui->Lbl_result_D_ser, CoreTexts::Utf8(outcome.meanSizeText, DecimalSeparator()));
    NameResults();

    // The two conditions and their verdicts, in the results window.
    emit outcomeShown(outcome);

    // The calculated state.
    // One glyph for the whole session: every new stock icon would stay in the picture cache.
    static const QIcon* const okGlyph = new QIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui->BitBtn1->setIcon(*okGlyph);
    ui->BitBtn1->setText(tr("Розраховано"));
    ui->BitBtn1->setEnabled(false);
    enterPressesCalculate = true;
    ui->BitBtn2->setEnabled(true);
    ui->BitBtn3->setEnabled(true);
    for (QLabel* label :
         {ui->Lbl_result_T, ui->Lbl_result_S, ui->Lbl_result_tcina, ui->Lbl_result_E_rozr,
          ui->Lbl_result_T_nalag, ui->Lbl_result_D_ser, ui->Lbl_result_D_nalag}) {
        label->show();
    }
}

void TForm1::NameResults() {
    // Screen readers read each result by its quantity's name (its group box's title and symbol)
    // and value: "Допуск T = 0,160 мм".
    const std::pair<QLabel*, QString> symbols[] = {
        {ui->Lbl_result_T, QStringLiteral("T")},
        {ui->Lbl_result_S, QStringLiteral("S")},
        {ui->Lbl_result_tcina, Terms::Text(Term::MeasurementErrorSymbol)},
        {ui->Lbl_result_E_rozr, Terms::Text(Term::CalculationErrorSymbol)},
        {ui->Lbl_result_T_nalag, Terms::Text(Term::TSet)},
        {ui->Lbl_result_D_nalag, Terms::Text(Term::DSet)},
        {ui->Lbl_result_D_ser, QStringLiteral("D̄")}};
    for (const auto& [label, symbol] : symbols) {
        const auto* box = qobject_cast<const QGroupBox*>(label->parentWidget());
        label->setAccessibleName((box ? box->title() + QLatin1Char(' ') : QString()) + symbol +
                                 QLatin1Char(' ') + label->text());
    }
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    NameListItems(*ui);
    formulaRows->Renew(CurrentLanguage() == Language::English);
    NameForAccessibility();
    if (!ui->BitBtn2->isEnabled())
        return;
    ui->BitBtn1->setText(tr("Розраховано"));
    NameResults();
    // Once every window has its designed texts back in the new language.
    QTimer::singleShot(0, this, &TForm1::RenewRunTexts);
}

void TForm1::RenewRunTexts() {
    if (!shownRun || !ui->BitBtn2->isEnabled())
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

void TForm1::RestoreCalculateButton() {
    ui->BitBtn1->setEnabled(true);
    ui->BitBtn1->setIcon(QIcon());
    ui->BitBtn1->setText(tr("Розрахувати"));
}

void TForm1::ResetResults() {
    RestoreCalculateButton();
    // An open results window keeps the last run, marked as out of date.
    emit resultsCancelled();
    ui->BitBtn2->setEnabled(false);
    ui->BitBtn3->setEnabled(false);
    for (QLabel* label :
         {ui->Lbl_result_D_nalag, ui->Lbl_result_D_ser, ui->Lbl_result_T_nalag,
          ui->Lbl_result_E_rozr, ui->Lbl_result_tcina, ui->Lbl_result_S, ui->Lbl_result_T}) {
        label->hide();
    }
}

void TForm1::ApplyCheckBox(QCheckBox* checkBox, QLineEdit* edit) {
    const bool on = checkBox->isChecked();
    edit->setEnabled(on);
    edit->clear();
    SetControlColour(edit, on ? clWindow() : clBtnFace());
    ExplainMark(edit, QString());
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on a button presses that button; in an edit or a list it presses "Розрахувати".
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && button && isAncestorOf(button)) {
        if (button->isEnabled()) {
            button->click();
        }
        return;
    }
    if (enter && enterPressesCalculate && ui->BitBtn1->isEnabled()) {
        ui->BitBtn1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::Button2Click() {
    for (QLineEdit* edit : MeasurementEdits()) {
        edit->clear();
    }
    RestoreCalculateButton();
    emit measurementsCleared();
}

void TForm1::BitBtn2Click() {
    emit resultsRequested();
}

void TForm1::BitBtn3Click() {
    // The chart window is modal: this returns when it is closed.
    emit chartRequested();
}

void TForm1::ComboBox2Change() {
    Timer1->start();
    ResetResults();
}

void TForm1::ComboBox3Change() {
    ResetResults();
}
void TForm1::ComboBox4Change() {
    ResetResults();
}
void TForm1::Edit1Change() {
    ResetResults();
}
void TForm1::Edit2Change() {
    ResetResults();
}
void TForm1::Edit3Change() {
    ResetResults();
}
void TForm1::Edit4Change() {
    ResetResults();
}
void TForm1::Edit5Change() {
    ResetResults();
}
void TForm1::Edit10Change() {
    ResetResults();
}
void TForm1::Edit12Change() {
    ResetResults();
}
void TForm1::Edit13Change() {
    ResetResults();
}
void TForm1::Edit14Change() {
    ResetResults();
}
void TForm1::Edit15Change() {
    ResetResults();
}
void TForm1::Edit16Change() {
    ResetResults();
}
void TForm1::Edit17Change() {
    ResetResults();
}
void TForm1::Edit18Change() {
    ResetResults();
}

void TForm1::Edit6Change() {
    SetControlColour(ui->Edit6, QColor(255, 255, 255));
    ExplainMark(ui->Edit6, QString());
    ResetResults();
}

void TForm1::CheckBox1Click() {
    ApplyCheckBox(ui->CheckBox1, ui->Edit10);
    ResetResults();
}
void TForm1::CheckBox2Click() {
    ApplyCheckBox(ui->CheckBox2, ui->Edit13);
    ResetResults();
}
void TForm1::CheckBox3Click() {
    ApplyCheckBox(ui->CheckBox3, ui->Edit14);
    ResetResults();
}
void TForm1::CheckBox4Click() {
    ApplyCheckBox(ui->CheckBox4, ui->Edit15);
    ResetResults();
}
void TForm1::CheckBox5Click() {
    ApplyCheckBox(ui->CheckBox5, ui->Edit16);
    ResetResults();
}

void TForm1::Timer1Timer() {
    // The division list for the chosen tool positioning method.
    const int method = ui->ComboBox2->currentIndex();
    if (method < 0) {
        return; // keeps polling until a method is chosen
    }
    ui->ComboBox3->setCurrentIndex(-1);
    ui->ComboBox3->clear();
    if (method == 0 || method == 1) {
        ui->Label17->show();
        ui->ComboBox3->show();
        ui->ComboBox2->move(ui->ComboBox2->x(), 27);
        ui->ComboBox3->addItems(InputLists::DivisionItems(method));
        ui->ComboBox3->setCurrentIndex(-1); // the user must choose the division
    } else {
        ui->Label17->hide();
        ui->ComboBox3->hide();
        ui->ComboBox2->move(ui->ComboBox2->x(), 40);
    }
    Timer1->stop();
}

void TForm1::Timer2Timer() {
    // Keeps the switched-on optional fields a leading run D6, D7, …: a box is usable only while
    // the one before it is checked.
    const std::array<QCheckBox*, 5> boxes{ui->CheckBox1, ui->CheckBox2, ui->CheckBox3,
                                          ui->CheckBox4, ui->CheckBox5};
    for (std::size_t k = 0; k + 1 < boxes.size(); ++k) {
        if (boxes[k]->isChecked()) {
            boxes[k + 1]->setEnabled(true);
        } else {
            boxes[k + 1]->setChecked(false); // fires its handler only when it was checked
            boxes[k + 1]->setEnabled(false);
        }
    }
}

void TForm1::Timer3Timer() {
    // The set-up size formula for the surface kind, laid out once each time the kind changes.
    const int surface = ui->ComboBox4->currentIndex();
    if (surface == formulaSurface)
        return;
    switch (surface) {
    case SurfaceExternal:
        ui->Label115->setText(QStringLiteral("D        = D     + 3S + 0,5T"));
        ui->Label134->move(187, ui->Label134->y());
        ui->Lbl_result_D_nalag->move(220, ui->Lbl_result_D_nalag->y());
        ui->Label135->setText(tr("нм"));
        break;
    case SurfaceInternal:
        ui->Label115->setText(QStringLiteral("D        = D     - 3S - 0,5T"));
        ui->Label134->move(179, ui->Label134->y());
        ui->Lbl_result_D_nalag->move(212, ui->Lbl_result_D_nalag->y());
        ui->Label135->setText(tr("нб"));
        break;
    default:
        return; // the design text stays
    }
    ui->Label115->adjustSize();
    ui->Label135->adjustSize();
    formulaSurface = surface;
    // Its subscript may be wider in another language than the designed one.
    formulaRows->Renew(CurrentLanguage() == Language::English);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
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

void TForm1::ShowEditContextMenu(QLineEdit* edit, const QPoint& globalPosition) {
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

void TForm1::PasteInto(QLineEdit* edit, QClipboard::Mode mode) {
    if (!edit->isEnabled() || edit->isReadOnly()) {
        return;
    }
    const std::string text = QGuiApplication::clipboard()->text(mode).toStdString();
    const std::vector<std::string> cells = SplitPastedCells(text);
    if (edit == ui->Edit1 && cells.size() > 1) {
        FillMeasurements(cells);
        return;
    }
    edit->insert(QString::fromStdString(FirstPastedCell(text)));
}

void TForm1::FillMeasurements(const std::vector<std::string>& cells) {
    const auto edits = MeasurementEdits();
    const std::array<QCheckBox*, 5> boxes{ui->CheckBox1, ui->CheckBox2, ui->CheckBox3,
                                          ui->CheckBox4, ui->CheckBox5};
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

int TForm1::SelectedSurfaceKind() const {
    return ui->ComboBox4->currentIndex();
}
