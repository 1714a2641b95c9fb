#pragma once

#include "journal/Journal.h"

#include <QAbstractTableModel>
#include <QColor>

// The journal's records for a table, newest first, fetched a page at a time as the view scrolls:
// a million records show their first rows as fast as a hundred.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        When,
        Machine,
        Part,
        Person,
        DNm,
        DNb,
        DSer,
        DNalag,
        Quality,
        Accuracy,
        Delta,
        ColumnCount
    };
    static constexpr int kPageSize = 200;
    // The colour of a withdrawn record's row.
    static inline const QColor kWithdrawnGrey{128, 128, 128};

    explicit JournalModel(QObject* parent = nullptr);

    // The database to show (nullptr: none) and the filter; the rows start again from the newest.
    void SetDatabase(JournalDatabase* database);
    void SetFilter(const JournalFilter& filter);
    const JournalFilter& Filter() const { return filter_; }
    // The number of records that pass the filter.
    qint64 Total() const { return total_; }

    const JournalRecord& At(int row) const { return rows_.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // A cell's text as the table shows it, with the locale's decimal separator.
    static QString Text(const JournalRecord& record, int column, const QString& separator);

private:
    void Reload();

    JournalDatabase* database_ = nullptr;
    JournalFilter filter_;
    QList<JournalRecord> rows_;
    bool more_ = false;
    qint64 total_ = 0;
    QString separator_;
};
