#include "journal/JournalRows.h"

#include <QJsonDocument>

namespace JournalRows {

QString Select(Columns columns) {
    QString select = QStringLiteral(
        "id, recorded_at, utc_offset, person, machine, part, d_nm, d_nb, d_ser, d_nalag, t_nalag, "
        "delta, quality_pass, accuracy_pass, accepted, cp, cpk, program_version, withdrawn, "
        "withdrawn_reason, amendments");
    if (columns != Columns::List)
        select += QStringLiteral(", note");
    if (columns == Columns::Full)
        select += QStringLiteral(", inputs, details");
    return select + QStringLiteral(", unsent");
}

RecordReader::RecordReader(const QSqlRecord& columns) {
    const auto at = [&](const char* name) { return columns.indexOf(QLatin1String(name)); };
    id_ = at("id");
    recordedAt_ = at("recorded_at");
    utcOffset_ = at("utc_offset");
    person_ = at("person");
    machine_ = at("machine");
    part_ = at("part");
    dNm_ = at("d_nm");
    dNb_ = at("d_nb");
    dSer_ = at("d_ser");
    dNalag_ = at("d_nalag");
    tNalag_ = at("t_nalag");
    delta_ = at("delta");
    qualityPass_ = at("quality_pass");
    accuracyPass_ = at("accuracy_pass");
    accepted_ = at("accepted");
    cp_ = at("cp");
    cpk_ = at("cpk");
    programVersion_ = at("program_version");
    withdrawn_ = at("withdrawn");
    withdrawnReason_ = at("withdrawn_reason");
    amendments_ = at("amendments");
    note_ = at("note");
    inputs_ = at("inputs");
    details_ = at("details");
    unsent_ = at("unsent");
}

JournalRecord RecordReader::Read(const QSqlQuery& q) const {
    JournalRecord r;
    r.id = q.value(id_).toString();
    r.recordedAtMs = q.value(recordedAt_).toLongLong();
    r.utcOffset = q.value(utcOffset_).toInt();
    r.person = q.value(person_).toString();
    r.machine = q.value(machine_).toString();
    r.part = q.value(part_).toString();
    r.dNm = q.value(dNm_).toDouble();
    r.dNb = q.value(dNb_).toDouble();
    r.dSer = q.value(dSer_).toDouble();
    r.dNalag = q.value(dNalag_).toDouble();
    r.tNalag = q.value(tNalag_).toDouble();
    r.delta = q.value(delta_).toDouble();
    r.qualityPass = q.value(qualityPass_).toInt() != 0;
    r.accuracyPass = q.value(accuracyPass_).toInt() != 0;
    r.accepted = q.value(accepted_).toInt() != 0;
    if (!q.isNull(cp_))
        r.cp = q.value(cp_).toDouble();
    if (!q.isNull(cpk_))
        r.cpk = q.value(cpk_).toDouble();
    r.programVersion = q.value(programVersion_).toString();
    r.withdrawn = q.value(withdrawn_).toInt() != 0;
    r.withdrawnReason = q.value(withdrawnReason_).toString();
    r.amendments = q.value(amendments_).toInt();
    if (note_ >= 0)
        r.note = q.value(note_).toString();
    if (inputs_ >= 0)
        r.inputs = q.value(inputs_).toString().toUtf8();
    if (details_ >= 0)
        r.details = QJsonDocument::fromJson(q.value(details_).toString().toUtf8()).object();
    if (unsent_ >= 0)
        r.unsent = q.value(unsent_).toInt() != 0;
    return r;
}

QList<JournalRecord> ReadRecords(QSqlQuery& q) {
    QList<JournalRecord> records;
    const RecordReader reader(q.record());
    while (q.next())
        records.append(reader.Read(q));
    return records;
}

QVariant Text(const QString& text) {
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariant OptionalDouble(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

bool Run(QSqlQuery& q, const QVariantList& values) {
    for (const QVariant& v : values)
        q.addBindValue(v);
    return q.exec();
}

} // namespace JournalRows
