#include "windows/JournalModel.h"

#include "chart/Palette.h"
#include "core/Numbers.h"
#include "texts/Terms.h"

#include <QColor>
#include <QFont>
#include <QLocale>

JournalModel::JournalModel(QObject* parent)
    : QAbstractTableModel(parent), separator_(QLocale().decimalPoint()) {}

void JournalModel::SetDatabase(JournalDatabase* database) {
    database_ = database;
    Reload();
}

void JournalModel::SetFilter(const JournalFilter& filter) {
    filter_ = filter;
    Reload();
}

void JournalModel::Reload() {
    beginResetModel();
    rows_.clear();
    total_ = 0;
    more_ = false;
    if (database_ && database_->IsReady()) {
        rows_ = database_->Page(filter_, kPageSize);
        more_ = rows_.size() == kPageSize;
        total_ = database_->Count(filter_);
    }
    endResetModel();
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

bool JournalModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && more_;
}

void JournalModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !more_ || !database_)
        return;
    const JournalRecord& last = rows_.last();
    const QList<JournalRecord> page =
        database_->Page(filter_, kPageSize, JournalKey{last.recordedAtMs, last.id});
    more_ = page.size() == kPageSize;
    if (page.isEmpty())
        return;
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + page.size() - 1));
    rows_.append(page);
    endInsertRows();
}

QString JournalModel::Text(const JournalRecord& r, int column, const QString& separator) {
    const std::string sep = separator.toStdString();
    switch (column) {
    case When:
        return r.LocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    case Machine:
        return r.machine;
    case Part:
        return r.part;
    case Person:
        return r.person;
    case DNm:
        return QString::fromStdString(FormatInput(r.dNm, sep));
    case DNb:
        return QString::fromStdString(FormatInput(r.dNb, sep));
    case DSer:
        return QString::fromStdString(FormatFixed(r.dSer, 3, sep));
    case DNalag:
        return QString::fromStdString(FormatFixed(r.dNalag, 3, sep));
    case Quality:
        return QualityWord(r.qualityPass);
    case Accuracy:
        return AccuracyWord(r.accuracyPass);
    case Delta:
        return QString::fromStdString(FormatFixed(r.delta, 3, sep));
    default:
        return {};
    }
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const JournalRecord& r = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return Text(r, index.column(), separator_);
    case Qt::ForegroundRole:
        // A withdrawn record: grey, struck through, its reason in the tooltip.
        if (r.withdrawn)
            return kWithdrawnGrey;
        if (index.column() == Quality || index.column() == Accuracy) {
            const bool pass = index.column() == Quality ? r.qualityPass : r.accuracyPass;
            const Rgb c = VerdictColour(pass);
            return QColor(c.r, c.g, c.b);
        }
        return {};
    case Qt::TextAlignmentRole:
        if ((index.column() >= DNm && index.column() <= DNalag) || index.column() == Delta)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (r.withdrawn) {
            QFont font;
            font.setStrikeOut(true);
            return font;
        }
        return {};
    case Qt::ToolTipRole: {
        QStringList tips;
        if (r.unsent)
            tips.append(tr("Ще не надіслано на сервер"));
        if (r.withdrawn)
            tips.append(tr("Відкликано: %1").arg(r.withdrawnReason));
        if (r.amendments > 0)
            tips.append(tr("Змін запису: %1 (кнопка «Історія…»)").arg(r.amendments));
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(QLatin1Char('\n')));
    }
    default:
        return {};
    }
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Asked again after a change of language: the names are read in the language now on.
    const QStringList names{Terms::Text(Term::DateAndTime),
                            Terms::Text(Term::Machine),
                            Terms::Text(Term::Part),
                            Terms::Text(Term::Person),
                            Terms::Text(Term::DMin),
                            Terms::Text(Term::DMax),
                            QStringLiteral("D̄"),
                            Terms::Text(Term::DSet),
                            tr("Якість"),
                            tr("Точність"),
                            QStringLiteral("Δ")};
    return names.value(section);
}
