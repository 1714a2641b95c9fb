#include "texts/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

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

void SetLanguage(Language language, QtTexts qtTexts) {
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
    if (language == Language::Ukrainian && qtTexts == QtTexts::Follow)
        install(QStringLiteral("qtbase_uk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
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
