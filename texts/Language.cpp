#include "texts/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

#include <utility>
#include <vector>

namespace {

const char* const kSettingsKey = "language";

Language current = Language::Ukrainian;
std::vector<QPointer<QTranslator>> installed;

// The language part of "en-GB", "uk_UA" or "uk".
QString LanguagePart(const QString& name) {
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[-_@.]")));
    return (end < 0 ? name : name.left(end)).trimmed().toLower();
}

QSettings Settings() {
    return QSettings(QStringLiteral("Kelvorn"), QStringLiteral("Kelvorn"));
}

// The command line help's words as the program's own texts name them ("параметри", as the manual
// page), over Qt's translation, which calls them "опції".
class HelpWords : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        static const std::pair<const char*, const char*> words[] = {
            {"Usage: %1", "Використання: %1"},
            {"[options]", "[параметри]"},
            {"Options:", "Параметри:"},
            {"Arguments:", "Аргументи:"},
        };
        for (const auto& [english, ukrainian] : words) {
            if (qstrcmp(source, english) == 0)
                return QString::fromUtf8(ukrainian);
        }
        return {};
    }
};

} // namespace

Language LanguageForSystem(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QString language = LanguagePart(name);
        if (language == QLatin1String("uk"))
            return Language::Ukrainian;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    return Language::Ukrainian;
}

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("uk");
}

std::optional<Language> LanguageOfCode(const QString& code) {
    const QString name = code.trimmed().toLower();
    if (name == QLatin1String("uk"))
        return Language::Ukrainian;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

std::optional<Language> KeptLanguage() {
    return LanguageOfCode(Settings().value(QLatin1String(kSettingsKey)).toString());
}

void KeepLanguage(Language language) {
    Settings().setValue(QLatin1String(kSettingsKey), LanguageCode(language));
}

Language StartLanguage(std::optional<Language> commandLine) {
    if (commandLine)
        return *commandLine;
    if (const std::optional<Language> kept = KeptLanguage())
        return *kept;
    return LanguageForSystem(QLocale::system().uiLanguages());
}

void SetLanguage(Language language) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // Already on (the application object sets Ukrainian, and a Ukrainian run keeps it).
    if (language == current && !installed.empty())
        return;
    for (const QPointer<QTranslator>& translator : installed) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator.data();
        }
    }
    installed.clear();
    current = language;
    const auto install = [&](const QString& file, const QString& folder) {
        auto* translator = new QTranslator(application);
        if (translator->load(file, folder)) {
            QCoreApplication::installTranslator(translator);
            installed.emplace_back(translator);
        } else {
            delete translator;
        }
    };
    const QString code = LanguageCode(language);
    // Qt's own texts first, so that the program's catalogues (installed later, asked first) win.
    // English is Qt's own language.
    if (language == Language::Ukrainian) {
        install(QStringLiteral("qtbase_uk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        auto* words = new HelpWords(application);
        QCoreApplication::installTranslator(words);
        installed.emplace_back(words);
    }
    const QDir catalogues(QStringLiteral(":/i18n"));
    for (const QString& name :
         catalogues.entryList({QStringLiteral("*_%1.qm").arg(code)}, QDir::Files, QDir::Name))
        install(name, catalogues.path());
    // No catalogue at all still tells the windows: texts computed from the language follow it.
    if (installed.empty()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(application, &change);
    }
}

Language CurrentLanguage() {
    return current;
}
