#pragma once

#include "chart/Trend.h"
#include "files/InputFile.h"
#include "journal/Journal.h"

#include <QWidget>

#include <functional>
#include <vector>

class JournalModel;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;

// The trend chart of the filtered records: D̄ and D налаг over time against the drawing's limits.
class TrendView : public QWidget {
    Q_OBJECT
public:
    explicit TrendView(QWidget* parent = nullptr);
    void SetPoints(std::vector<TrendPoint> points);
    const std::vector<TrendPoint>& Points() const { return points_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TrendPoint> points_;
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
    int SelectedRow() const;
    std::vector<TrendPoint> TrendPoints();
    QString FilterDescription() const;
    void Warn(const QString& message);
    // The selected record in full, and the database to amend it in; nullptr (said why) when none.
    JournalDatabase* AmendableSelected(JournalRecord* record);

    Journal* journal_;
    std::function<void(const InputFileData&)> openInputs_;
    JournalModel* model_;
    QTableView* table_;
    TrendView* trend_;
    QTimer* typing_;
    QTimer* trendLater_;
};
