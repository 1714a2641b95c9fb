// The program's command line with the English catalogues of the command line, the documents and
// the journal loaded in place of Qt's Ukrainian ones: the run a user gets in English, for the tests
// that compare it with the Ukrainian one. The catalogues are compiled from the tree's .ts files
// into KELVORN_ENGLISH_QM_DIR by the test's build.

#include "cli/CommandLine.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

bool InstallEnglish(QCoreApplication& application, const QLocale&) {
    bool all = true;
    for (const char* name : {"cli_en", "documents_en", "journal_en"}) {
        auto* translator = new QTranslator(&application);
        all = translator->load(QString::fromLatin1(name), QStringLiteral(KELVORN_ENGLISH_QM_DIR)) &&
              QCoreApplication::installTranslator(translator) && all;
    }
    return all;
}

} // namespace

int main(int argc, char** argv) {
    PrepareOutputs();
    return RunCommandLine(argc, argv, InstallEnglish);
}
