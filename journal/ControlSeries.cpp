#include "journal/ControlSeries.h"

#include "files/RecordValues.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

QDateTime ControlSetup::LocalTime() const {
    // The zone of the last offset asked for is kept: a chart's set-ups mostly share one, and
    // making a zone costs more than the moment itself.
    thread_local std::optional<std::pair<int, QTimeZone>> last;
    if (!last || last->first != utcOffset)
        last.emplace(utcOffset, QTimeZone(utcOffset));
    return QDateTime::fromMSecsSinceEpoch(recordedAtMs, last->second);
}

namespace {

// The numbers of a record's diameters' column ("39.87,39.95,..."); false when the text is not
// such a list. Each number is read from its text as written, correctly rounded, so it reads back
// to the bit.
template <typename Text> bool ReadDiameters(const Text& text, std::vector<double>& out) {
    const auto charAt = [&](qsizetype i) { return QChar(text[i]).unicode(); };
    char digits[64];
    qsizetype at = 0;
    do {
        qsizetype length = 0;
        for (; at < text.size() && charAt(at) != u','; ++at) {
            const char16_t c = charAt(at);
            if (c > 0x7f || length == qsizetype(sizeof digits))
                return false;
            digits[length++] = char(c);
        }
        double v = 0;
        const auto [end, error] = std::from_chars(digits, digits + length, v);
        if (length == 0 || error != std::errc() || end != digits + length || !std::isfinite(v))
            return false;
        out.push_back(v);
    } while (at++ < text.size());
    return true;
}

// The column as the database gives it: bytes from SQLite (asked for as a blob, so that it is not
// converted to UTF-16 first), a text from a server; NULL is no list.
bool ReadDiameters(const QVariant& value, std::vector<double>& out) {
    if (value.isNull())
        return false;
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return ReadDiameters(QLatin1String(bytes), out);
    }
    const QString text = value.toString();
    return ReadDiameters(QStringView(text), out);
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
    const int record = q.record().indexOf(QLatin1String("record_id"));
    const int phaseStart = q.record().indexOf(QLatin1String("phase_start"));
    while (q.next()) {
        if (q.value(phaseStart).toInt() != 0)
            starts.insert(q.value(record).toString());
        else
            starts.remove(q.value(record).toString());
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
    // The measured diameters come from their own column; the details are read and parsed only
    // for a record whose column holds no list.
    const bool server = db.Database().driverName() == QStringLiteral("QPSQL");
    const QString diametersColumn = server ? QStringLiteral("diameters")
                                           : QStringLiteral("CAST(diameters AS BLOB) AS diameters");
    // A machine or part the filter names is every record's: it is not read again for each.
    const QString machineColumn =
        filter.machine.isEmpty() ? QStringLiteral("machine") : QStringLiteral("NULL AS machine");
    const QString partColumn =
        filter.part.isEmpty() ? QStringLiteral("part") : QStringLiteral("NULL AS part");
    q.prepare(QStringLiteral("SELECT id, recorded_at, utc_offset, %1, %2, d_nm, d_nb, d_nalag, "
                             "accepted, cp, cpk, %3 FROM setups%4 ORDER BY recorded_at, id")
                  .arg(machineColumn, partColumn, diametersColumn,
                       where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        out.error = QCoreApplication::translate("ControlSeries", "Записи журналу не прочитано: %1")
                        .arg(q.lastError().text());
        return out;
    }
    QSet<QString> machines, parts;
    std::vector<double> diameters;
    QList<qsizetype> fromDetails;
    const QSqlRecord columns = q.record();
    const auto at = [&](const char* name) { return columns.indexOf(QLatin1String(name)); };
    const int id = at("id"), recordedAt = at("recorded_at"), utcOffset = at("utc_offset"),
              machine = at("machine"), part = at("part"), dNm = at("d_nm"), dNb = at("d_nb"),
              dNalag = at("d_nalag"), accepted = at("accepted"), cp = at("cp"), cpk = at("cpk"),
              diametersAt = at("diameters");
    while (q.next()) {
        ControlSetup s;
        s.id = q.value(id).toString();
        s.recordedAtMs = q.value(recordedAt).toLongLong();
        s.utcOffset = q.value(utcOffset).toInt();
        s.machine = filter.machine.isEmpty() ? q.value(machine).toString() : filter.machine;
        s.part = filter.part.isEmpty() ? q.value(part).toString() : filter.part;
        s.dNm = q.value(dNm).toDouble();
        s.dNb = q.value(dNb).toDouble();
        s.dNalag = q.value(dNalag).toDouble();
        s.accepted = q.value(accepted).toInt() != 0;
        if (!q.isNull(cp))
            s.cp = q.value(cp).toDouble();
        if (!q.isNull(cpk))
            s.cpk = q.value(cpk).toDouble();
        diameters.clear();
        if (ReadDiameters(q.value(diametersAt), diameters))
            s.group = control::Summarise(diameters);
        else
            fromDetails.append(out.setups.size());
        s.group.phaseStart = starts.contains(s.id);
        machines.insert(s.machine);
        parts.insert(s.part);
        out.setups.append(s);
    }
    // The records without the column's list, from their details: after the query, whose rows a
    // server would drop for another query.
    q.finish();
    for (qsizetype i : fromDetails) {
        ControlSetup& s = out.setups[i];
        const std::optional<JournalRecord> full = db.Find(s.id);
        const TSetupData v = full ? DetailsValues(full->details) : TSetupData{};
        diameters.clear();
        for (int k = 0; full && k < v.N && k < static_cast<int>(v.D.size()); ++k)
            diameters.push_back(v.D[k]);
        const bool phaseStart = s.group.phaseStart;
        s.group = control::Summarise(diameters);
        s.group.phaseStart = phaseStart;
    }
    out.machines = QStringList(machines.begin(), machines.end());
    out.parts = QStringList(parts.begin(), parts.end());
    out.machines.sort();
    out.parts.sort();
    out.ok = true;
    return out;
}
