#include "journal/ControlSeries.h"

#include "files/RecordValues.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

#include <vector>

QDateTime ControlSetup::LocalTime() const {
    return QDateTime::fromMSecsSinceEpoch(recordedAtMs, QTimeZone(utcOffset));
}

namespace {

// The first `n` numbers of a JSON array of numbers ("[39.87,39.95,...]"); false when the text is
// not one, or holds fewer.
bool ReadDiameters(const QByteArray& text, int n, std::vector<double>& out) {
    if (n < 1 || text.size() < 2 || text.front() != '[' || text.back() != ']')
        return false;
    const QList<QByteArray> items = text.mid(1, text.size() - 2).split(',');
    if (items.size() < n)
        return false;
    for (int k = 0; k < n; ++k) {
        bool ok = false;
        const double v = items[k].trimmed().toDouble(&ok);
        if (!ok)
            return false;
        out.push_back(v);
    }
    return true;
}

} // namespace

QStringList PhaseStarts(JournalDatabase& db, QString* error) {
    QSqlQuery q(db.Database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT record_id, phase_start FROM setup_phases ORDER BY set_at, "
                               "id"))) {
        if (error)
            *error = q.lastError().text();
        return {};
    }
    QSet<QString> starts;
    while (q.next()) {
        if (q.value(1).toInt() != 0)
            starts.insert(q.value(0).toString());
        else
            starts.remove(q.value(0).toString());
    }
    QStringList out(starts.begin(), starts.end());
    out.sort();
    return out;
}

bool SetPhaseMark(JournalDatabase& db, const QString& recordId, bool start, const QString& person,
                  qint64 atMs, QString* error) {
    if (!db.IsReady()) {
        if (error)
            *error = db.Message();
        return false;
    }
    if (!db.Find(recordId)) {
        if (error)
            *error = QCoreApplication::translate("ControlSeries", "Запису %1 у журналі немає.")
                         .arg(recordId);
        return false;
    }
    QSqlQuery q(db.Database());
    q.prepare(QStringLiteral("INSERT INTO setup_phases (id, record_id, set_at, person, "
                             "phase_start) VALUES (?, ?, ?, ?, ?)"));
    q.addBindValue(TimeOrderedId(atMs));
    q.addBindValue(recordId);
    q.addBindValue(atMs);
    q.addBindValue(person.isNull() ? QStringLiteral("") : person);
    q.addBindValue(start ? 1 : 0);
    if (!q.exec()) {
        if (error)
            *error = QCoreApplication::translate("ControlSeries", "Позначку фази не записано: %1")
                         .arg(q.lastError().text());
        return false;
    }
    return true;
}

ControlSeries ReadControlSeries(JournalDatabase& db, const JournalFilter& filter) {
    ControlSeries out;
    if (!db.IsReady()) {
        out.error = db.Message();
        return out;
    }
    QString error;
    const QStringList startList = PhaseStarts(db, &error);
    if (!error.isEmpty()) {
        out.error = QCoreApplication::translate("ControlSeries", "Позначки фаз не прочитано: %1")
                        .arg(error);
        return out;
    }
    const QSet<QString> starts(startList.begin(), startList.end());
    QVariantList values;
    const QString where = FilterCondition(filter, values);
    QSqlQuery q(db.Database());
    q.setForwardOnly(true);
    // Only the measured diameters of the details are read, by the database's own JSON functions
    // (the text of each number as it was written, so they read back to the bit); the whole
    // details are read and parsed only where those give nothing.
    const bool server = db.Database().driverName() == QStringLiteral("QPSQL");
    const QString extract = server ? QStringLiteral("(details::json -> 'values' ->> 'D'), "
                                                    "(details::json -> 'values' ->> 'N')")
                                   : QStringLiteral("json_extract(details, '$.values.D'), "
                                                    "json_extract(details, '$.values.N')");
    q.prepare(QStringLiteral("SELECT id, recorded_at, utc_offset, machine, part, d_nm, d_nb, "
                             "d_nalag, accepted, cp, cpk, %1 FROM setups%2 ORDER BY "
                             "recorded_at, id")
                  .arg(extract, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        out.error = QCoreApplication::translate("ControlSeries", "Записи журналу не прочитано: %1")
                        .arg(q.lastError().text());
        return out;
    }
    QSet<QString> machines, parts;
    std::vector<double> diameters;
    while (q.next()) {
        ControlSetup s;
        s.id = q.value(0).toString();
        s.recordedAtMs = q.value(1).toLongLong();
        s.utcOffset = q.value(2).toInt();
        s.machine = q.value(3).toString();
        s.part = q.value(4).toString();
        s.dNm = q.value(5).toDouble();
        s.dNb = q.value(6).toDouble();
        s.dNalag = q.value(7).toDouble();
        s.accepted = q.value(8).toInt() != 0;
        if (!q.isNull(9))
            s.cp = q.value(9).toDouble();
        if (!q.isNull(10))
            s.cpk = q.value(10).toDouble();
        diameters.clear();
        if (!ReadDiameters(q.value(11).toString().toLatin1(), q.value(12).toInt(), diameters)) {
            const std::optional<JournalRecord> full = db.Find(s.id);
            const TSetupData v = full ? DetailsValues(full->details) : TSetupData{};
            diameters.clear();
            for (int k = 0; full && k < v.N && k < static_cast<int>(v.D.size()); ++k)
                diameters.push_back(v.D[k]);
        }
        s.group = control::Summarise(diameters);
        s.group.phaseStart = starts.contains(s.id);
        machines.insert(s.machine);
        parts.insert(s.part);
        out.setups.append(s);
    }
    out.machines = QStringList(machines.begin(), machines.end());
    out.parts = QStringList(parts.begin(), parts.end());
    out.machines.sort();
    out.parts.sort();
    out.ok = true;
    return out;
}
