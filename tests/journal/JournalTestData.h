#pragma once

#include "files/InputFile.h"
#include "journal/JournalLocation.h"
#include "journal/JournalRecord.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

// Inputs of a complete run: the default example with its parts shifted by `i` thousandths (every
// seventh run far too small, so that both conditions fail), `n` parts.
inline InputFileData SampleInputs(int i, int n = 6) {
    InputFileData data;
    data.user = i % 3 == 0 ? QStringLiteral("Петренко І. В.") : QStringLiteral("Оператор");
    data.surface = QStringLiteral("зовнішня");
    data.dNm = QStringLiteral("39,84");
    data.dNb = QStringLiteral("40");
    const double base[] = {39.87, 39.95, 39.91, 39.89, 39.97, 39.96, 39.92, 39.93, 39.94, 39.90};
    const double shift = (i % 7 == 6) ? -0.2 : (i % 11) * 0.001;
    for (int k = 0; k < n; ++k)
        data.parts.append(QString::number(base[k] + shift, 'f', 3).replace('.', ','));
    data.method = QStringLiteral("за лімбом");
    data.division = QStringLiteral("0,05");
    data.c = QStringLiteral("0,05");
    return data;
}

// The report of the inputs' run, as the windows and the command line compute it.
inline Report SampleReport(const InputFileData& data) {
    const CalculationInput input = ToCalculationInput(data);
    TSetupData fresh;
    fresh.N = kMinParts;
    const CalculationOutcome outcome = RunCalculation(fresh, input, ",");
    return BuildReport(input, outcome, ",");
}

inline JournalRecord SampleRecord(int i, const QString& machine, const QString& part,
                                  const QDateTime& when, const QString& note = QString()) {
    const InputFileData data = SampleInputs(i, 5 + i % 6);
    return MakeJournalRecord(data, SampleReport(data), machine, part, note, when);
}

// A moment on 1 March 2026 plus `minutes`, in a zone two hours ahead of UTC.
inline QDateTime SampleTime(int minutes) {
    return QDateTime(QDate(2026, 3, 1), QTime(8, 0), QTimeZone(7200)).addSecs(qint64(minutes) * 60);
}

// Empties the test server's database named by `location`: every table the journal makes goes
// (amendments first: they refer to the set-ups), and the next Open makes them again. Returns an
// empty text, or why the server could not be emptied.
inline QString EmptyServerJournal(const JournalLocation& location) {
    QString error;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("drop"));
        db.setHostName(location.host);
        db.setPort(location.port);
        db.setDatabaseName(location.database);
        db.setUserName(location.user);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery(db).exec(QStringLiteral("SET client_min_messages = warning"));
            for (const char* table :
                 {"setup_amendments", "setups", "journal_schema", "setup_counts", "setup_phases"}) {
                QSqlQuery drop(db);
                if (!drop.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(table))))
                    error = drop.lastError().text();
            }
            if (error.isEmpty() && !db.tables().isEmpty())
                error = QStringLiteral("tables left: ") + db.tables().join(QLatin1Char(' '));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("drop"));
    return error;
}
