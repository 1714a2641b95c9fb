#pragma once

#include "chart/ControlChartDrawing.h"
#include "documents/PeriodReport.h"
#include "journal/ControlSeries.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The control chart's drawing on screen: a flagged point's tooltip names the set-up, its x̄ and s
// and each rule it breaks in words; a click selects a point.
class ControlChartArea : public QWidget {
    Q_OBJECT
public:
    explicit ControlChartArea(QWidget* parent = nullptr);
    void SetData(ControlChartData chart, QList<ControlSetup> setups);
    const ControlChartData& Data() const { return data_; }
    // The rectangle the chart is drawn in, and the text of the tooltip at a position (empty where
    // there is no point).
    QRectF ChartRect() const;
    QString TooltipAt(const QPointF& position) const;
    int Selected() const { return selected_; }

signals:
    void PointSelected(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ControlChartData data_;
    QList<ControlSetup> setups_;
    int selected_ = -1;
};

// "Контрольна карта": the X̄ and S charts of the journal's current filter (one machine and one
// part), the rule set and the baseline beside it (remembered), the flagged set-ups (a double
// click opens the record), the phase marks, and a table of every machine of the part.
class ControlChartView : public QWidget {
    Q_OBJECT
public:
    ControlChartView(Journal* journal, const JournalFilter& filter,
                     std::function<void(const QString& id)> openRecord, QWidget* parent = nullptr);

    // Reads the journal again and draws.
    void Refresh();

    ControlChartArea* Area() const { return area_; }
    QComboBox* rules;
    QSpinBox* baseline;
    QLabel* message;
    QTableWidget* flagged;
    QTableWidget* machines;
    QPushButton* phaseButton;
    QPushButton* clearPhaseButton;

    // Sets or clears the phase mark on the point (index into the chart); false with a message box
    // on failure.
    bool MarkPhase(int index, bool start);

private:
    void FillMachines();

    Journal* journal_;
    JournalFilter filter_;
    std::function<void(const QString&)> openRecord_;
    ControlChartArea* area_;
    QList<ControlSetup> setups_;
};

// The words of every rule the point breaks, one a line.
QString ControlPointRules(const control::Point& point, control::RuleSet rules);

// The period report's section about the control chart of the filter: its title, the rule set and
// the first baseline, both charts drawn as lines and text, and the flagged set-ups with their
// rules; none when the filter names no single machine and part. When the chart cannot be made
// (too few set-ups), the section says why.
std::optional<PeriodReportSection> ControlChartReportSection(JournalDatabase& db,
                                                             const JournalFilter& filter);
