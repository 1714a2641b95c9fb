// The protocol of the default example written as a PDF in-process, with a user name of growing
// length: one unbreakable word of Latin letters, or words of a Ukrainian name with blanks. Prints
// the time of one protocol for each length, from 1 Ki characters up to the longest, each four times
// the one before, so that the growth with the length shows.
//
//   protocol_benchmark [longest characters] [word|words]     (1 Mi characters, word by default)
#include "documents/Protocol.h"
#include "tests/documents/ProtocolTestData.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const long longest = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1L << 20;
    const bool words = argc > 2 && std::strcmp(argv[2], "words") == 0;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("protocol.pdf"));
    CalculationInput input = ProtocolInput();
    const CalculationOutcome outcome = RunCalculation(TSetupData{}, input, ",");
    const ProtocolInfo info{QDateTime(QDate(2026, 12, 15), QTime(9, 30)),
                            QStringLiteral("lab3.kelvorn.json")};
    for (long length = 1024;; length *= 4) {
        length = std::min(length, longest);
        std::string user;
        const std::string piece = words ? "Петренко " : "x";
        while (long(QString::fromStdString(user).size()) < length)
            user += piece;
        user = QString::fromStdString(user).left(length).toStdString();
        input.user = user;
        const Report report = BuildReport(input, outcome, ",");
        QString error;
        const auto start = std::chrono::steady_clock::now();
        const bool written = WriteProtocolPdf(report, info, path, &error);
        const auto end = std::chrono::steady_clock::now();
        std::printf("user name of %ld characters (%s): %.3f s%s\n", length,
                    words ? "words" : "one word",
                    std::chrono::duration<double>(end - start).count(),
                    written ? "" : qPrintable(QStringLiteral(", not written: ") + error));
        std::fflush(stdout);
        if (length >= longest)
            break;
    }
    return 0;
}
