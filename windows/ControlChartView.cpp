/*
 * Shows the control chart of the journal's set-ups that pass a filter, in a window of its own, and
 * supplies the same chart as a section of the period report. Refresh reads the series, has the
 * chart computed and hands points and set-ups to the chart area, then fills the list of flagged
 * points and the table that compares machines. Points and set-ups are paired by position
 * throughout, so their lists must keep the same order and length. A click in the area chooses the
 * set-up whose phase mark MarkPhase changes, and each change ends in another Refresh. The rule set
 * and the baseline are kept in the settings, where the report reads them without needing the
 * window.
 */
#include "windows/ControlChartView.h"

#include "chart/CarriedFonts.h"
#include "core/Version.h"
#include "journal/MachineSummary.h"
#include "texts/CoreTexts.h"
#include "texts/Terms.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds a fresh object at each use. QSettings objects with the same organisation and application
// name share their values within the process, so a choice written by the window is seen at once by
// the report.
QSettings Settings() {
    return QSettings(QString::fromLatin1(kProgramName), QString::fromLatin1(kProgramName));
}

// The value stored under this key is the rule set's name, not its position in the list, so
// reordering or translating the list's entries leaves a saved choice valid.
const QString kRulesKey = QStringLiteral("controlChart/rules");
const QString kBaselineKey = QStringLiteral("controlChart/baseline");

// QString::number writes a point whatever the locale, so the point is swapped afterwards for the
// default locale's sign. With 4 digits, 12.34567 becomes 12.3457, shown as 12,3457 where the comma
// is used.
QString Fixed(double v, int digits) {
    return QString::number(v, 'f', digits).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString When(const ControlSetup& s) {
    return s.LocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// Spreads the set-ups into parallel lists beside the computed chart. The chart must come from
// these same set-ups in this order: entry i of each list then belongs to chart point i.
ControlChartData ChartData(const QList<ControlSetup>& setups, const control::Chart& chart) {
    ControlChartData d;
    d.chart = chart;
    for (const ControlSetup& s : setups) {
        d.when.push_back(s.LocalTime());
        d.dNm.push_back(s.dNm);
        d.dNb.push_back(s.dNb);
        d.dNalag.push_back(s.dNalag);
    }
    return d;
}

// Takes the subgroups out in the order of the set-ups, which lets callers use a point's index in
// the computed chart as an index into the set-ups.
std::vector<control::Subgroup> Groups(const QList<ControlSetup>& setups) {
    std::vector<control::Subgroup> g;
    g.reserve(size_t(setups.size()));
    for (const ControlSetup& s : setups)
        g.push_back(s.group);
    return g;
}

} // namespace

// One line for each broken rule, those of the mean first and those of S after them; empty for a
// point that breaks none. FillMachines relies on this order when it shows the first line alone.
// The translation context is named outright because a free function has no tr() of its own.
QString ControlPointRules(const control::Point& p, control::RuleSet rules) {
    QStringList lines;
    for (int r : p.rulesMean)
        lines.append(QCoreApplication::translate("ControlChartView", "X̄, правило %1: %2")
                         .arg(r)
                         .arg(CoreTexts::Text(control::RuleWords(rules, r))));
    for (int r : p.rulesS)
        lines.append(QCoreApplication::translate("ControlChartView", "S, правило %1: %2")
                         .arg(r)
                         .arg(CoreTexts::Text(control::SRuleWords(r))));
    return lines.join(QLatin1Char('\n'));
}

ControlChartArea::ControlChartArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ControlChartArea"));
    RegisterCarriedFonts();
    QFont f(CarriedFontFamily());
    f.setPixelSize(12);
    setFont(f);
    setMinimumSize(480, 320);
    setMouseTracking(true);
    // Qt fills the widget with the palette's Window colour before paintEvent runs. Setting that
    // colour to white below keeps the chart's ground white under any desktop palette.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// Both arguments must describe the same set-ups in the same order, since TooltipAt uses one index
// for both.
void ControlChartArea::SetData(ControlChartData chart, QList<ControlSetup> setups) {
    data_ = std::move(chart);
    setups_ = std::move(setups);
    // The old index would point at some other set-up in the new data, so a choice does not outlive
    // a change of data.
    selected_ = -1;
    update();
}

// Painting, hit testing and the selection ring all take their rectangle from here, together with
// font(); if one of them used another, clicks and rings would miss the drawn points. At the
// minimum size of 480 x 320 the chart gets 468 x 312.
QRectF ControlChartArea::ChartRect() const {
    return QRectF(rect()).adjusted(6, 4, -6, -4);
}

QString ControlChartArea::TooltipAt(const QPointF& position) const {
    // A negative index means that no point lies at the position. The upper bound keeps
    // setups_.at() within its list.
    const int i = ControlChartPointAt(font(), ChartRect(), data_, position);
    if (i < 0 || i >= setups_.size())
        return {};
    const control::Point& p = data_.chart.points[size_t(i)];
    const ControlSetup& s = setups_.at(i);
    QString text = tr("%1, верстат %2\nx̄ = %3 мм, s = %4 мм, n = %5")
                       .arg(When(s), s.machine, Fixed(p.mean, 4), Fixed(p.s, 5))
                       .arg(p.n);
    const QString rules = ControlPointRules(p, data_.chart.rules);
    // The rules and the phase note each bring their own line break, so a point with neither keeps
    // a two-line tooltip without an empty line at its end.
    if (!rules.isEmpty())
        text += QLatin1Char('\n') + rules;
    if (s.group.phaseStart)
        text += tr("\nПочаток нової фази");
    return text;
}

void ControlChartArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    PaintControlChart(painter, ChartRect(), data_, QLocale().decimalPoint());
    // Before a click, and after each SetData, selected_ is -1 and no ring is drawn. The ring goes
    // on after the chart, so it lies on top of the point; its radius of 7 makes it 14 pixels
    // across.
    if (selected_ >= 0 && size_t(selected_) < data_.chart.points.size()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 90, 220), 2));
        painter.drawEllipse(ControlChartPointPosition(font(), ChartRect(), data_, selected_), 7, 7);
    }
}

// The tooltip text depends on the point under the pointer, so it is worked out on request instead
// of being set once for the widget. Away from the points the text is empty and a tooltip still on
// show is taken down.
bool ControlChartArea::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString text = TooltipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(e);
}

void ControlChartArea::mousePressEvent(QMouseEvent* e) {
    const int i = ControlChartPointAt(font(), ChartRect(), data_, e->position());
    // A click beside the points changes nothing: the earlier choice stays for the phase buttons.
    if (i >= 0) {
        selected_ = i;
        update();
        emit PointSelected(i);
    }
}

// Builds the widgets, restores the saved choices, connects the signals and then fills the window
// once. Refresh uses the lists, the message, the area and both tables, so it can run only after
// all of them exist.
ControlChartView::ControlChartView(Journal* journal, const JournalFilter& filter,
                                   std::function<void(const QString&)> openRecord, QWidget* parent)
    : QWidget(parent, Qt::Window), journal_(journal), filter_(filter),
      openRecord_(std::move(openRecord)) {
    setObjectName(QStringLiteral("ControlChartView"));
    // Closing destroys the window, so it must be created with new, and a pointer kept by the
    // caller is no longer valid after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Контрольна карта"));
    resize(1000, 760);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    rules = new QComboBox(this);
    rules->setObjectName(QStringLiteral("ControlRules"));
    rules->addItem(QStringLiteral("Western Electric 1–4"),
                   QString::fromStdString(control::RuleSetName(control::RuleSet::WesternElectric)));
    rules->addItem(Terms::Text(Term::NelsonRules),
                   QString::fromStdString(control::RuleSetName(control::RuleSet::Nelson)));
    baseline = new QSpinBox(this);
    baseline->setObjectName(QStringLiteral("ControlBaseline"));
    baseline->setRange(0, 1000000);
    // The lowest value, 0, is shown as the word for "all": the number goes to the computation as
    // it is, and just its display differs.
    baseline->setSpecialValueText(tr("усі"));
    phaseButton = new QPushButton(tr("Почати нову фазу з вибраного"), this);
    clearPhaseButton = new QPushButton(tr("Зняти позначку фази"), this);
    top->addWidget(new QLabel(tr("Правила:"), this));
    top->addWidget(rules);
    top->addWidget(new QLabel(tr("База, налагоджень:"), this));
    top->addWidget(baseline);
    top->addStretch(1);
    top->addWidget(phaseButton);
    top->addWidget(clearPhaseButton);
    layout->addLayout(top);
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("ControlMessage"));
    message->setWordWrap(true);
    layout->addWidget(message);

    area_ = new ControlChartArea(this);
    flagged = new QTableWidget(0, 4, this);
    flagged->setObjectName(QStringLiteral("ControlFlagged"));
    flagged->setHorizontalHeaderLabels({tr("Дата"), tr("x̄, мм"), tr("s, мм"), tr("Правила")});
    machines = new QTableWidget(0, 7, this);
    machines->setObjectName(QStringLiteral("ControlMachines"));
    machines->setHorizontalHeaderLabels({Terms::Text(Term::Machine), Terms::Text(Term::SetUps),
                                         tr("Прийнято, %"), Terms::Text(Term::MedianCp),
                                         Terms::Text(Term::MedianCpk), tr("Останнє позначене"),
                                         tr("Правило")});
    for (QTableWidget* t : {flagged, machines}) {
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->verticalHeader()->hide();
        t->horizontalHeader()->setStretchLastSection(true);
    }
    auto* lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(flagged);
    lower->addWidget(machines);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(area_);
    splitter->addWidget(lower);
    // Height gained by enlarging the window is shared about 3 to 1: of 400 extra pixels roughly
    // 300 go to the chart and 100 to the tables.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    QSettings settings = Settings();
    // findData gives -1 for a name that is missing or unknown, and the first rule set is taken
    // then. The baseline needs no such check, as the spin box holds any number to its own range.
    const int saved = rules->findData(settings.value(kRulesKey).toString());
    rules->setCurrentIndex(saved >= 0 ? saved : 0);
    baseline->setValue(settings.value(kBaselineKey, 0).toInt());
    // Connected after the saved values are in place: otherwise restoring them would write them
    // back and run Refresh before the window is complete.
    connect(rules, &QComboBox::currentIndexChanged, this, [this] {
        Settings().setValue(kRulesKey, rules->currentData().toString());
        Refresh();
    });
    connect(baseline, &QSpinBox::valueChanged, this, [this](int k) {
        Settings().setValue(kBaselineKey, k);
        Refresh();
    });
    connect(flagged, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // The record's id travels in the first cell of the row, because the table holds flagged
        // points alone: if points 3 and 9 are flagged they stand in rows 0 and 1, so a row number
        // does not lead to the set-up.
        const QString id = flagged->item(row, 0)->data(Qt::UserRole).toString();
        if (openRecord_ && !id.isEmpty())
            openRecord_(id);
    });
    connect(phaseButton, &QPushButton::clicked, this,
            [this] { MarkPhase(area_->Selected(), true); });
    connect(clearPhaseButton, &QPushButton::clicked, this,
            [this] { MarkPhase(area_->Selected(), false); });
    Refresh();
}

// Sets or removes the phase mark of the set-up at this index in setups_ and returns true once it
// is stored. Each refusal tells the user why and leaves the chart as it was.
bool ControlChartView::MarkPhase(int index, bool start) {
    // Catches a press of a button with nothing chosen. It also refuses every index after a Refresh
    // that ended in a message, because setups_ is empty then.
    if (index < 0 || index >= setups_.size()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Спершу клацніть точку налагодження на карті."));
        return false;
    }
    // Asked before anything is written. A journal of another kind passes without the question
    // about the server.
    if (journal_->Location().kind == JournalLocation::Server && !journal_->ServerReachable()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Позначку фази можна змінити, лише коли сервер "
                                "журналу доступний."));
        return false;
    }
    QString error;
    if (!SetPhaseMark(journal_->Reader(), setups_.at(index).id, start, qEnvironmentVariable("USER"),
                      QDateTime::currentMSecsSinceEpoch(), &error)) {
        QMessageBox::warning(this, windowTitle(), error);
        return false;
    }
    // A mark changes how the series is divided into phases, so the whole chart is computed again.
    // This also drops the selection, and marking another set-up takes a new click.
    Refresh();
    return true;
}

// Rebuilds everything shown from the journal. The old rows and set-ups go first, so that a path
// ending in a message leaves nothing from the previous chart behind.
void ControlChartView::Refresh() {
    const ControlSeries series = ReadControlSeries(journal_->Reader(), filter_);
    control::RuleSet set = control::RuleSet::WesternElectric;
    control::RuleSetFromName(rules->currentData().toString().toStdString(), set);
    flagged->setRowCount(0);
    setups_.clear();
    QString problem;
    control::ChartOutcome outcome;
    // The reasons are tried in order: a failed reading, then a mixture of machines or parts, then
    // a fault of the computation. A series with no machine at all passes the second test and is
    // left to Compute.
    if (!series.ok) {
        problem = series.error;
    } else if (series.machines.size() > 1 || series.parts.size() > 1) {
        problem = tr("Контрольна карта будується для одного верстата й однієї деталі: "
                     "оберіть їх у фільтрі журналу.");
    } else {
        outcome = control::Compute(Groups(series.setups), baseline->value(), set);
        if (outcome.fault != control::ChartFault::None)
            problem = CoreTexts::Text(control::FaultWords(outcome, baseline->value()));
    }
    if (!problem.isEmpty()) {
        message->setText(problem);
        area_->SetData({}, {});
        // The comparison is filled even when there is no chart: with several machines in the
        // filter the chart is refused, yet the machines can still be compared for one part.
        FillMachines();
        return;
    }
    setups_ = series.setups;
    const control::Chart& chart = outcome.chart;
    // Taken without a test for emptiness, so this depends on a chart without a fault having at
    // least one phase. It must stay below the return for problems.
    const control::Phase& first = chart.phases.front();
    message->setText(tr("Верстат «%1», деталь «%2»: налагоджень %3, фаз %4; база "
                        "першої фази %5, x̿ = %6 мм, s̄ = %7 мм.")
                         .arg(series.machines.value(0), series.parts.value(0))
                         .arg(setups_.size())
                         .arg(chart.phases.size())
                         .arg(first.baseline)
                         .arg(Fixed(first.grandMean, 4), Fixed(first.sPooled, 5)));
    for (size_t i = 0; i < chart.points.size(); ++i) {
        const control::Point& p = chart.points[i];
        if (!p.Flagged())
            continue;
        const int row = flagged->rowCount();
        flagged->insertRow(row);
        const ControlSetup& s = setups_.at(int(i));
        auto* when = new QTableWidgetItem(When(s));
        when->setData(Qt::UserRole, s.id);
        flagged->setItem(row, 0, when);
        flagged->setItem(row, 1, new QTableWidgetItem(Fixed(p.mean, 4)));
        flagged->setItem(row, 2, new QTableWidgetItem(Fixed(p.s, 5)));
        // A point may break several rules, one to a line; joined with semicolons they fit a single
        // table row.
        flagged->setItem(row, 3,
                         new QTableWidgetItem(ControlPointRules(p, set).replace(
                             QLatin1Char('\n'), QStringLiteral("; "))));
    }
    area_->SetData(ChartData(setups_, chart), setups_);
    FillMachines();
}

// Compares all machines that made the filter's part. Without a part the table stays empty, since
// figures from different parts would be mixed.
void ControlChartView::FillMachines() {
    machines->setRowCount(0);
    if (filter_.part.isEmpty())
        return;
    // The filter is copied so that dropping the machine affects this table alone; its other
    // conditions still hold.
    JournalFilter f = filter_;
    f.machine.clear();
    const ControlSeries all = ReadControlSeries(journal_->Reader(), f);
    if (!all.ok)
        return;
    control::RuleSet set = control::RuleSet::WesternElectric;
    control::RuleSetFromName(rules->currentData().toString().toStdString(), set);
    // The machines in the order of their names.
    std::vector<MachineSummary> summaries = SummariseByMachine(all.setups);
    std::sort(
        summaries.begin(), summaries.end(),
        [](const MachineSummary& a, const MachineSummary& b) { return a.machine < b.machine; });
    for (const MachineSummary& summary : summaries) {
        const int row = machines->rowCount();
        machines->insertRow(row);
        QList<ControlSetup> setups;
        for (const ControlSetup& s : all.setups)
            if (s.machine == summary.machine)
                setups.append(s);
        // The dashes stay when no point is flagged. If the computation refuses the machine's
        // set-ups, the rule column gives the reason and the date keeps its dash.
        QString last = QStringLiteral("—"), rule = QStringLiteral("—");
        // The baseline here is 0, whatever the spin box says, so with another number chosen a
        // machine's last flagged point may differ from the one on the chart above.
        const control::ChartOutcome o = control::Compute(Groups(setups), 0, set);
        if (o.fault == control::ChartFault::None) {
            // Walks back from the end of the series and stops at the first flagged point met. The
            // index is signed so that it can reach -1, which ends the loop and also covers an
            // empty chart.
            for (int i = int(o.chart.points.size()) - 1; i >= 0; --i) {
                const control::Point& p = o.chart.points[size_t(i)];
                if (!p.Flagged())
                    continue;
                last = When(setups.at(i));
                // Keeps the first line alone: a rule of the mean if one is broken, otherwise a
                // rule of S.
                rule = ControlPointRules(p, set).section(QLatin1Char('\n'), 0, 0);
                break;
            }
        } else {
            rule = CoreTexts::Text(control::FaultWords(o, 0));
        }
        // In the order of the column headings. With 17 of 20 set-ups accepted the share reads 85;
        // a median that could not be given shows as a dash.
        const QStringList cells{
            summary.machine,
            QString::number(summary.setups),
            Fixed(100.0 * summary.accepted / summary.setups, 0),
            summary.medianCp ? Fixed(*summary.medianCp, 2) : QStringLiteral("—"),
            summary.medianCpk ? Fixed(*summary.medianCpk, 2) : QStringLiteral("—"),
            last,
            rule};
        for (int c = 0; c < cells.size(); ++c)
            machines->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
}

// Prepares the report's section, or nothing unless the filter leaves exactly one machine and one
// part. A computation fault still gives a section, holding the reason in place of the chart.
std::optional<PeriodReportSection> ControlChartReportSection(JournalDatabase& db,
                                                             const JournalFilter& filter) {
    const ControlSeries series = ReadControlSeries(db, filter);
    if (!series.ok || series.machines.size() != 1 || series.parts.size() != 1)
        return std::nullopt;
    // The same starting choice as the first entry of the window's list, for settings in which no
    // rule set was ever saved.
    control::RuleSet set = control::RuleSet::WesternElectric;
    QSettings settings = Settings();
    control::RuleSetFromName(settings.value(kRulesKey).toString().toStdString(), set);
    const int k = settings.value(kBaselineKey, 0).toInt();
    const control::ChartOutcome o = control::Compute(Groups(series.setups), k, set);
    QString summary;
    std::optional<ControlChartData> chart;
    QStringList flagged;
    if (o.fault != control::ChartFault::None) {
        summary = CoreTexts::Text(control::FaultWords(o, k));
    } else {
        const control::Phase& first = o.chart.phases.front();
        summary =
            QCoreApplication::translate("ControlChartView",
                                        "Правила: %1; база першої фази %2 налагоджень, x̿ = %3 мм, "
                                        "s̄ = %4 мм; фаз: %5.")
                .arg(set == control::RuleSet::WesternElectric
                         ? QStringLiteral("Western Electric 1–4")
                         : Terms::Text(Term::NelsonRules))
                .arg(first.baseline)
                .arg(Fixed(first.grandMean, 4), Fixed(first.sPooled, 5))
                .arg(o.chart.phases.size());
        chart = ChartData(series.setups, o.chart);
        for (size_t i = 0; i < o.chart.points.size(); ++i) {
            const control::Point& point = o.chart.points[i];
            if (!point.Flagged())
                continue;
            flagged << QCoreApplication::translate("ControlChartView",
                                                   "%1: x̄ = %2 мм, s = %3 мм. %4")
                           .arg(When(series.setups.at(int(i))), Fixed(point.mean, 4),
                                Fixed(point.s, 5),
                                ControlPointRules(point, set)
                                    .replace(QLatin1Char('\n'), QStringLiteral("; ")));
        }
        // Gives the heading of the flagged set-ups a line to stand over when there are none.
        if (flagged.isEmpty())
            flagged << QCoreApplication::translate("ControlChartView",
                                                   "Позначених налагоджень немає.");
    }
    // Everything the section draws is captured by value: it is drawn after this function has
    // returned, and needs neither the journal nor the settings by then.
    return [summary, chart, flagged](PageFlow& flow, const PeriodReportData& data) {
        flow.Paragraph(QCoreApplication::translate("ControlChartView", "Контрольна карта X̄–S"),
                       flow.Font(13, true));
        flow.Paragraph(summary, flow.Font(9));
        if (!chart)
            return;
        // The height is three quarters of the width, but at most 0.55 of the page's height. A
        // width of 480 on a page 700 high gives 360; a width of 700 on a page 480 high would give
        // 525 and is held to 264.
        const QRectF place = flow.Take(std::min(flow.Width() * 0.75, flow.PageHeight() * 0.55));
        QPainter& painter = flow.Painter();
        // The painter is shared with the rest of the report, so the chart's font and drawing state
        // are undone before the text goes on.
        painter.save();
        painter.setFont(flow.Font(kReportChartPoints));
        PaintControlChart(painter, place, *chart, data.decimalSeparator);
        painter.restore();
        flow.Skip(flow.Points(4));
        flow.Paragraph(QCoreApplication::translate("ControlChartView", "Позначені налагодження"),
                       flow.Font(11, true));
        for (const QString& line : flagged)
            flow.Paragraph(line, flow.Font(8));
    };
}
