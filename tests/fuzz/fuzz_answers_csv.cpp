// Fuzz target for the answers CSV of --check-answers, checked against a key of three variants.
// The first byte chooses what the fuzzer's bytes are: the whole answers file, the answers' rows
// under a header with every column, or the key itself (with answers that fit a real key). Beyond
// not crashing (nor any undefined behaviour, in the checking build):
// - a file that cannot be used says why and reports no row;
// - otherwise every line after the header that holds anything (a line ends at CR LF, LF or CR) is
//   reported exactly once: as a student's checked answers or as a malformed row with its line
//   number; blank lines are skipped; no other line is reported;
// - a checked student is named in their line, and their answers add up: right + wrong + missing
//   is the number of the key's answers for the variant;
// - the JSON and the text of the result are made.
#include "cli/AnswerCheck.h"
#include "documents/VariantSet.h"

#include <QRegularExpression>
#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool condition, const char* what, const QByteArray& bytes) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n  %s\n", what,
                     bytes.left(400).toPercentEncoding(" ;,\"").constData());
        std::abort();
    }
}

QByteArray Key() {
    const QStringList columns = AnswerKeyColumns();
    QByteArray key = (QStringList{QStringLiteral("Варіант")} + columns).join(';').toUtf8() + "\r\n";
    const char* rows[] = {
        "01;0,160;0,016;0,05;0,02;0,061;39,918;39,925;так;2,1;ні;0,004;2\r\n",
        "02;0,2;0,02;0,03;0,01;0,08;24,95;24,9;ні;5;так;;\r\n",
        "03;0,1;0,01;0,005;0,001;0,09;10,5;10,51;так;1;так;0,005;1\r\n",
    };
    for (const char* row : rows)
        key += row;
    return key;
}

QByteArray AnswersHeader() {
    const QStringList columns = AnswerKeyColumns();
    return (QStringList{QStringLiteral("Студент"), QStringLiteral("Варіант")} + columns)
               .join(';')
               .toUtf8() +
           "\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const int form = data[0] % 3;
    const QByteArray fuzzed(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    static const QByteArray key = Key();
    const QByteArray keyBytes = form == 2 ? fuzzed : key;
    const QByteArray answers = form == 0   ? fuzzed
                               : form == 1 ? AnswersHeader() + fuzzed
                                           : AnswersHeader() + "Іваненко;1;0,16;;;;;;;так\n";

    const AnswerCheck check =
        CheckAnswers(keyBytes, QStringLiteral("key.csv"), answers, QStringLiteral("answers.csv"));
    AnswerCheckJson(check);
    AnswerCheckText(check);
    if (!check.error.isEmpty()) {
        Check(check.students.isEmpty() && check.malformed.isEmpty(),
              "a file that cannot be used reports no row", answers);
        return 0;
    }

    // The lines of the answers as the reader must see them.
    QString text = QString::fromUtf8(answers);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    QSet<int> expected;
    bool header = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        if (!header)
            header = true;
        else
            expected.insert(i + 1);
    }

    QSet<int> reported;
    for (const CheckedStudent& s : check.students) {
        Check(!reported.contains(s.line), "a line is reported once", answers);
        reported.insert(s.line);
        Check(s.line >= 1 && s.line <= lines.size() && !s.student.isEmpty() &&
                  QString(lines[s.line - 1])
                      .remove(QLatin1Char('"'))
                      .contains(QString(s.student).remove(QLatin1Char('"'))),
              "a student is named in their line", answers);
        Check(s.right + s.wrong + s.missing == s.answers.size(), "the answers add up", answers);
        Check(!s.answers.isEmpty(), "a checked student has the key's answers", answers);
    }
    for (const MalformedRow& m : check.malformed) {
        Check(!reported.contains(m.line), "a line is reported once", answers);
        reported.insert(m.line);
        Check(!m.reason.isEmpty(), "a malformed row says why", answers);
    }
    Check(reported == expected, "every line is reported, as checked or malformed", answers);
    return 0;
}
