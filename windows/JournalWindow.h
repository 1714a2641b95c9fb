#pragma once

#include "chart/Trend.h"
#include "files/InputFile.h"
#include "journal/Journal.h"

#include <QWidget>

#include <functional>
#include <vector>

class ControlChartView;
class JournalModel;
class QHBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;
class QVBoxLayout;

// The wait cursor while the journal talks to its server (a connection waits at most its time
// limit, and after a failure the server is not asked again for a while).
struct BusyCursor {
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The trend chart of the filtered records: one series per machine, D̄ against the set-up band and
// the drawing's limits, or each set-up's deviation D̄ − D налаг when the records are of several
// parts. A point's tooltip tells its record; a click on it names the record.
class TrendView : public QWidget {
    Q_OBJECT
public:
    explicit TrendView(QWidget* parent = nullptr);
    void SetPoints(std::vector<TrendPoint> points);
    // The points, oldest first.
    const std::vector<TrendPoint>& Points() const { return model_.points; }
    const TrendModel& Model() const { return model_; }
    // Where point k is drawn, in the view's coordinates.
    QPoint PointPlace(int k) const;
    // The point under `at` (within a few pixels), -1 when none.
    int PointAt(const QPoint& at) const;
    // A point's tooltip: its date, machine, part, D̄ and D налаг, the verdicts.
    static QString Tooltip(const TrendPoint& point);

signals:
    // A point was clicked: its record's id.
    void RecordClicked(const QString& id);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF ChartArea() const;

    TrendModel model_;
};

// The journal window: the records newest first, filtered by machine, part, person, date range and
// verdict, with their count; the trend chart of the filtered records; a record's inputs reopened
// in the main window, its protocol, the period's report and the export.
class JournalWindow : public QWidget {
    Q_OBJECT
public:
    // The newest records the trend chart and the period's report take.
    static constexpr int kTrendRecords = 2000;

    JournalWindow(Journal* journal, std::function<void(const InputFileData&)> openInputs,
                  QWidget* parent = nullptr);
    // Its controls' signals are cut first: a combo box that loses the focus as the window goes
    // would otherwise call the filter of a window already half destroyed.
    ~JournalWindow() override;

    // Reads the journal again: the lists of the filters, the rows, the count, the chart, the state.
    // The chart follows the rows and the count: it reads up to kTrendRecords records, so it is
    // drawn once they are on screen.
    void Refresh();
    JournalFilter CurrentFilter() const;

    JournalModel* Model() const { return model_; }
    QTableView* Table() const { return table_; }
    TrendView* Trend() const { return trend_; }
    QComboBox* machine;
    QComboBox* part;
    QComboBox* person;
    QComboBox* verdict;
    QCheckBox* fromOn;
    QCheckBox* toOn;
    QDateEdit* from;
    QDateEdit* to;
    QLabel* count;
    QLabel* status;
    QPushButton* openButton;
    QPushButton* protocolButton;
    QPushButton* reportButton;
    QPushButton* exportButton;
    // Withdrawn records: shown marked (all), left out, or alone.
    QComboBox* withdrawal;
    QPushButton* correctButton;
    QPushButton* withdrawButton;
    QPushButton* historyButton;

    // The writing behind the buttons, without the file dialogs. Each shows a failure in a message
    // box and returns whether the file was written.
    bool WriteRecordProtocol(int row, const QString& path);
    bool WritePeriodReport(const QString& path);
    bool ExportTo(const QString& path);
    // Opens the row's inputs in the main window.
    void OpenRow(int row);
    // Selects the row of the record with the id, fetching rows until it is there; false when the
    // table has no such record.
    bool SelectRecord(const QString& id);
    // The control chart of the current filter, in a window of its own.
    QPushButton* controlChartButton = nullptr;
    ControlChartView* OpenControlChart();

public slots:
    void ApplyFilter();
    void OpenSelected();
    void SaveProtocol();
    void SavePeriodReport();
    void Export();
    // The selected record corrected, withdrawn, or its history shown, in dialogs.
    void CorrectSelected();
    void WithdrawSelected();
    void ShowSelectedHistory();

private:
    // "Записів: N" for the records the filter lets through.
    void ShowCount();
    int SelectedRow() const;
    std::vector<TrendPoint> TrendPoints();
    // The selection besides its dates, and the period, for the report.
    QString FilterDescription() const;
    QString PeriodDescription(const QList<JournalRecord>& records) const;
    void Warn(const QString& message);
    void AddControlChartButton(QHBoxLayout* buttons);
    // The constructor's steps: the filters with their labels, the count and the state line; the
    // table beside the trend chart; the buttons; the texts in the language now on; the signals.
    void CreateFilters(QVBoxLayout* layout);
    void CreateTable(QVBoxLayout* layout);
    void CreateButtons(QVBoxLayout* layout);
    void RetranslateUi();
    void ConnectSignals();
    // The selected record in full, and the database to amend it in; nullptr (said why) when none.
    JournalDatabase* AmendableSelected(JournalRecord* record);

    Journal* journal_;
    std::function<void(const InputFileData&)> openInputs_;
    JournalModel* model_;
    QTableView* table_;
    TrendView* trend_;
    QLabel* machineLabel_ = nullptr;
    QLabel* partLabel_ = nullptr;
    QLabel* personLabel_ = nullptr;
    QLabel* verdictLabel_ = nullptr;
    QLabel* withdrawalLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QTimer* typing_;
    QTimer* trendLater_;
};
