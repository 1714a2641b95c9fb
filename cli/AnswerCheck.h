#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

// Checking a class's answers against the key that --variants wrote (key.csv). The answers are a
// CSV file with a student column ("Студент"), a variant column ("Варіант") and any of the key's
// columns, numbers with a decimal comma or point, ";", "," or a tab between fields (a field with
// a decimal comma needs quotes when "," separates them).

// One answer: right when within half a unit of the key's last digit, else wrong; missing when the
// column is absent or the cell empty.
struct CheckedAnswer {
    QString quantity; // the key's column name
    enum Status { Right, Wrong, Missing } status = Missing;
    QString given;                    // as written; empty when missing
    QString expected;                 // the key's text
    std::optional<double> difference; // given − expected, for a number that reads
};

struct CheckedStudent {
    int line = 0; // 1-based line of the answers file
    QString student;
    QString variant; // as the key writes it: "07"
    QList<CheckedAnswer> answers;
    int right = 0;
    int wrong = 0;
    int missing = 0;
};

struct MalformedRow {
    int line = 0;
    QString reason;
};

struct AnswerCheck {
    QString error; // a file that cannot be used at all; then nothing below
    QList<CheckedStudent> students;
    QList<MalformedRow> malformed;
};

// Checks the answers' bytes against the key's bytes; the names only go into messages.
AnswerCheck CheckAnswers(const QByteArray& keyBytes, const QString& keyName,
                         const QByteArray& answerBytes, const QString& answersName);

QJsonObject AnswerCheckJson(const AnswerCheck& check);
QString AnswerCheckText(const AnswerCheck& check);

// The command: exit status 0 when every row was checked, 1 when a row was malformed (the rest
// checked), 2 when a file cannot be read or is not a key or an answers file.
int RunAnswerCheck(const QString& keyPath, const QString& answersPath, bool json, std::FILE* out,
                   std::FILE* err);
