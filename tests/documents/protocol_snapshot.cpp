// Writes the protocol of the default example and of a failing set-up: protocol_snapshot
// OUTPUT_FOLDER. Saves default.pdf, failing.pdf and slip.pdf (D2 typed as 397,7), to be looked at
// page by page (pdftoppm -png).

#include "documents/Protocol.h"
#include "tests/documents/ProtocolTestData.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: protocol_snapshot OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    bool saved = true;
    const std::vector<const char*> slip{"39,74", "397,7", "39,75", "39,77", "39,76", "39,76"};
    for (const auto& [name, parts] : {std::pair{"default", ProtocolInput().d},
                                      std::pair{"failing", ProtocolInput(kFailingParts).d},
                                      std::pair{"slip", ProtocolInput(slip).d}}) {
        CalculationInput input = ProtocolInput();
        input.d = parts;
        const Report report = BuildReport(input, RunCalculation(TSetupData{}, input, ","), ",");
        QString error;
        const ProtocolInfo info{QDateTime(QDate(2026, 12, 15), QTime(9, 30)),
                                QStringLiteral("/home/student/lab3.kelvorn.json")};
        if (!WriteProtocolPdf(report, info, folder + QString::fromLatin1(name) + ".pdf", &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            saved = false;
        }
    }
    return saved ? 0 : 1;
}
