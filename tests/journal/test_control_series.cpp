// The set-ups of a control chart as the journal gives them, and the marks of a new phase, against
// an SQLite file in a temporary folder and, when KELVORN_TEST_PG names one (started by
// tests/journal/postgresql-tests.sh), a PostgreSQL server.

#include "files/RecordValues.h"
#include "journal/ControlSeries.h"
#include "tests/journal/JournalTestData.h"

#include <QJsonArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <bit>
#include <cmath>
#include <memory>
#include <vector>

class TestControlSeries : public QObject {
    Q_OBJECT

private:
    QString server_ = qEnvironmentVariable("KELVORN_TEST_PG");
    std::unique_ptr<QTemporaryDir> dir_;

    bool OnServer() const { return !server_.isEmpty(); }

    JournalLocation Location() const {
        JournalLocation location;
        if (OnServer()) {
            JournalLocation::Parse(server_, &location, nullptr);
            location.file = dir_->filePath(QStringLiteral("here.sqlite"));
        } else {
            location.file = dir_->filePath(QStringLiteral("journal.sqlite"));
        }
        return location;
    }

    // The measured diameters of a sample record, as the calculation read them.
    static std::vector<double> Diameters(const JournalRecord& r) {
        const TSetupData v = DetailsValues(r.details);
        return std::vector<double>(v.D.begin(), v.D.begin() + v.N);
    }

    // A sample record whose details hold the given diameters (every slot of D) and N.
    static JournalRecord WithDiameters(int i, const std::vector<double>& d, int n) {
        JournalRecord r = SampleRecord(i, "16К20", "Вал", SampleTime(i));
        TSetupData v = DetailsValues(r.details);
        v.D.fill(0);
        std::copy(d.begin(), d.end(), v.D.begin());
        v.N = n;
        r.details.insert(QStringLiteral("values"), RecordValuesJson(v, RecordValuesForm::Whole));
        return r;
    }

    static bool SameBits(double a, double b) {
        return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
    }

    // The diameters' column of each record, by id.
    static QMap<QString, QVariant> DiametersColumn(JournalDatabase& db) {
        QMap<QString, QVariant> out;
        QSqlQuery q(db.Database());
        if (!q.exec("SELECT id, diameters FROM setups"))
            return out;
        while (q.next())
            out.insert(q.value(0).toString(), q.value(1));
        return out;
    }

    static QList<bool> Starts(const ControlSeries& series) {
        QList<bool> out;
        for (const ControlSetup& s : series.setups)
            out.append(s.group.phaseStart);
        return out;
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        if (OnServer()) {
            const QString error = EmptyServerJournal(Location());
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }

    // Oldest first; within one millisecond in the order of recording; only the filter's
    // records; each subgroup the run's own diameters.
    void seriesInRecordingOrder() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QList<JournalRecord> records;
        // Four records of one clock tick, recorded in this order, then older and newer ones, and
        // another machine's between them.
        for (int i = 0; i < 4; ++i)
            records.append(SampleRecord(i, "16К20", "Вал", SampleTime(10)));
        records.append(SampleRecord(4, "16К20", "Вал", SampleTime(-5)));
        records.append(SampleRecord(5, "1К62", "Вал", SampleTime(11)));
        records.append(SampleRecord(6, "16К20", "Вал", SampleTime(20)));
        // Inserted newest first, so that the order is the journal's and not the insertion's.
        for (int i = records.size() - 1; i >= 0; --i)
            QVERIFY(db.Insert(records[i]));
        JournalFilter filter;
        filter.machine = QStringLiteral("16К20");
        const ControlSeries series = ReadControlSeries(db, filter);
        QVERIFY2(series.ok, qPrintable(series.error));
        const QList<int> expected{4, 0, 1, 2, 3, 6};
        QCOMPARE(series.setups.size(), expected.size());
        for (int k = 0; k < expected.size(); ++k) {
            const JournalRecord& r = records[expected[k]];
            const ControlSetup& s = series.setups[k];
            QCOMPARE(s.id, r.id);
            const control::Subgroup g = control::Summarise(Diameters(r));
            QCOMPARE(s.group.n, g.n);
            QCOMPARE(s.group.mean, g.mean);
            QCOMPARE(s.group.s, g.s);
            QCOMPARE(s.dNalag, r.dNalag);
            QCOMPARE(s.accepted, r.accepted);
            QCOMPARE(s.LocalTime(), r.LocalTime());
        }
        QCOMPARE(series.machines, QStringList{QStringLiteral("16К20")});
        const ControlSeries all = ReadControlSeries(db, {});
        QCOMPARE(all.machines, (QStringList{QStringLiteral("16К20"), QStringLiteral("1К62")}));
        QCOMPARE(all.setups.size(), records.size());
    }

    // A mark is set, cleared and set again by rows of its own; the newest decides, the record
    // is never changed, and a mark on a record that is not there is refused without a row.
    void phaseMarksSetAndCleared() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QList<JournalRecord> records;
        for (int i = 0; i < 5; ++i) {
            records.append(SampleRecord(i, "16К20", "Вал", SampleTime(i)));
            QVERIFY(db.Insert(records.last()));
        }
        const QString id = records[2].id;
        QString error;
        QVERIFY2(SetPhaseMark(db, id, true, "Технолог", 1000, &error), qPrintable(error));
        QCOMPARE(Starts(ReadControlSeries(db, {})),
                 (QList<bool>{false, false, true, false, false}));
        QVERIFY(SetPhaseMark(db, records[4].id, true, "Технолог", 1001));
        QVERIFY(SetPhaseMark(db, id, false, "Технолог", 1002));
        QCOMPARE(Starts(ReadControlSeries(db, {})),
                 (QList<bool>{false, false, false, false, true}));
        // Set again within the same millisecond as the clearing: the order of the rows decides.
        QVERIFY(SetPhaseMark(db, id, true, "Інший", 1002));
        QStringList both{id, records[4].id};
        both.sort();
        QCOMPARE(PhaseStarts(db), both);
        QVERIFY(*db.Find(id) == records[2]);
        QSqlQuery count(db.Database());
        QVERIFY(count.exec("SELECT COUNT(*) FROM setup_phases") && count.next());
        QCOMPARE(count.value(0).toInt(), 4);
        QVERIFY(!SetPhaseMark(db, QStringLiteral("00000000-0000-7000-8000-000000000000"), true,
                              "Технолог", 1003, &error));
        QVERIFY(error.contains("00000000-0000-7000-8000-000000000000"));
        QVERIFY(count.exec("SELECT COUNT(*) FROM setup_phases") && count.next());
        QCOMPARE(count.value(0).toInt(), 4);
    }

    // A journal of the schema before the marks gains their table and keeps its records.
    void migratesOlderJournal() {
        const JournalRecord record = SampleRecord(1, "16К20", "Вал", SampleTime(0));
        {
            JournalDatabase old;
            // Schema 6: the last before the phase marks.
            QVERIFY2(old.OpenAtVersion(Location(), 6), qPrintable(old.Message()));
            QVERIFY(old.Insert(record));
            QVERIFY(!old.Database().tables().contains(QStringLiteral("setup_phases")));
        }
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QCOMPARE(db.SchemaVersion(), JournalDatabase::kSchemaVersion);
        QVERIFY(SetPhaseMark(db, record.id, true, "Технолог", 5));
        const ControlSeries series = ReadControlSeries(db, {});
        QCOMPARE(series.setups.size(), 1);
        QVERIFY(series.setups[0].group.phaseStart);
    }

    // A journal of the schema before the diameters' column gets the column filled from each
    // record's details, the same text that a record written now gets, and the chart reads the
    // same numbers from it as from the details, to the bit. Records whose details hold no list
    // of numbers are read from their details, as before.
    void diametersColumnFilledFromDetails() {
        QList<JournalRecord> records;
        for (int i = 0; i < 6; ++i)
            records.append(SampleRecord(i, "16К20", "Вал", SampleTime(i))); // N 5 … 10
        // Numbers whose shortest texts are long, tiny or whole.
        records.append(WithDiameters(
            6, {0.1 + 0.2, 39.870000000000005, std::nextafter(40.0, 41.0), 1e-7, 1e15 + 0.5, 40},
            6));
        records.append(WithDiameters(7, {39.9, 40.1, 40.2, 40.3}, 2)); // only the first two
        JournalRecord noValues = SampleRecord(8, "16К20", "Вал", SampleTime(8));
        noValues.details.remove(QStringLiteral("values"));
        records.append(noValues);
        JournalRecord notNumber = WithDiameters(9, {39.9, 40.1, 40.2}, 3);
        QJsonObject values = notNumber.details.value(QStringLiteral("values")).toObject();
        QJsonArray d = values.value(QStringLiteral("D")).toArray();
        d[1] = QJsonValue(QJsonValue::Null);
        values.insert(QStringLiteral("D"), d);
        notNumber.details.insert(QStringLiteral("values"), values);
        records.append(notNumber);
        records.append(WithDiameters(10, {39.9, 40.1}, 11)); // more than D holds
        {
            JournalDatabase old;
            // Schema 8: the last before the diameters' column.
            QVERIFY2(old.OpenAtVersion(Location(), 8), qPrintable(old.Message()));
            QVERIFY(old.InsertMany(records));
            QVERIFY(!old.Database().record("setups").contains("diameters"));
        }
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QCOMPARE(db.SchemaVersion(), JournalDatabase::kSchemaVersion);
        const QMap<QString, QVariant> migrated = DiametersColumn(db);
        // The same records written now, under new ids.
        QMap<QString, QString> copyOf;
        for (JournalRecord r : records) {
            r.id = TimeOrderedId(r.recordedAtMs);
            r.machine = QStringLiteral("копія");
            copyOf.insert(r.id, records[int(copyOf.size())].id);
            QVERIFY(db.Insert(r));
        }
        const QMap<QString, QVariant> all = DiametersColumn(db);
        for (auto it = copyOf.begin(); it != copyOf.end(); ++it) {
            const QVariant fresh = all.value(it.key()), old = migrated.value(it.value());
            QCOMPARE(fresh.isNull(), old.isNull());
            QCOMPARE(fresh.toString(), old.toString());
        }
        QCOMPARE(migrated.value(records[6].id).toString(),
                 QStringLiteral("0.30000000000000004,39.870000000000005,40.00000000000001,1e-07,"
                                "1000000000000000.5,40"));
        QCOMPARE(migrated.value(records[7].id).toString(), QStringLiteral("39.9,40.1"));
        for (int k : {8, 9, 10})
            QVERIFY2(migrated.value(records[k].id).isNull(), qPrintable(QString::number(k)));
        // The details of a record with the column no longer decide its numbers.
        QSqlQuery blank(db.Database());
        blank.prepare("UPDATE setups SET details = '{}' WHERE id = ?");
        blank.addBindValue(records[6].id);
        QVERIFY2(blank.exec(), qPrintable(blank.lastError().text()));
        for (const char* machine : {"16К20", "копія"}) {
            JournalFilter filter;
            filter.machine = QString::fromUtf8(machine);
            const ControlSeries series = ReadControlSeries(db, filter);
            QVERIFY2(series.ok, qPrintable(series.error));
            QCOMPARE(series.setups.size(), records.size());
            for (int k = 0; k < records.size(); ++k) {
                // As the details give them: the first N slots of D.
                const TSetupData v = DetailsValues(records[k].details);
                std::vector<double> expected;
                for (int j = 0; j < v.N && j < kMaxParts; ++j)
                    expected.push_back(v.D[size_t(j)]);
                const control::Subgroup g = control::Summarise(expected);
                const control::Subgroup& got = series.setups[k].group;
                QVERIFY2(got.n == g.n && SameBits(got.mean, g.mean) && SameBits(got.s, g.s),
                         qPrintable(QStringLiteral("%1, record %2").arg(machine).arg(k)));
            }
        }
    }

    // The workshop's role, which may only insert and read, sets and clears marks too, and cannot
    // change or remove one.
    void workshopRoleMarksPhases() {
        const QString workshop = qEnvironmentVariable("KELVORN_TEST_PG_WORKSHOP");
        if (workshop.isEmpty())
            QSKIP("needs the test server's workshop role");
        {
            JournalDatabase owner;
            QVERIFY2(owner.Open(Location()), qPrintable(owner.Message()));
        }
        JournalLocation location;
        QVERIFY(JournalLocation::Parse(workshop, &location, nullptr));
        JournalDatabase db;
        QVERIFY2(db.Open(location), qPrintable(db.Message()));
        const JournalRecord record = SampleRecord(2, "16К20", "Вал", SampleTime(0));
        QVERIFY(db.Insert(record));
        QString error;
        QVERIFY2(SetPhaseMark(db, record.id, true, "Оператор", 7, &error), qPrintable(error));
        QVERIFY(SetPhaseMark(db, record.id, false, "Оператор", 8));
        QVERIFY(PhaseStarts(db).isEmpty());
        for (const char* sql :
             {"DELETE FROM setup_phases", "UPDATE setup_phases SET phase_start = 1"}) {
            QSqlQuery q(db.Database());
            QVERIFY2(!q.exec(sql), sql);
        }
    }
};

QTEST_GUILESS_MAIN(TestControlSeries)
#include "test_control_series.moc"
