#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The language of the program's texts. The source texts are Ukrainian; English is a translation.
enum class Language { Ukrainian, English };

// The language for a system whose user interface languages are these, most preferred first (as
// QLocale::uiLanguages() gives them: "en-GB", "uk_UA", "de"): English when English comes before
// Ukrainian, or when English is listed and Ukrainian is not; otherwise Ukrainian (also for an
// empty list, the C locale and any third language alone).
Language LanguageForSystem(const QStringList& uiLanguages);

// "uk" or "en".
QString LanguageCode(Language language);
// The language of "uk" or "en" (any case, surrounding spaces ignored); none for anything else.
std::optional<Language> LanguageOfCode(const QString& code);

// The language chosen in the "Мова / Language" menu, kept in the program's settings; none when
// no choice was made (or the kept one is unreadable).
std::optional<Language> KeptLanguage();
void KeepLanguage(Language language);

// The language of a run: the command line's (--lang), else the kept choice, else the system's.
Language StartLanguage(std::optional<Language> commandLine);

// Installs the catalogues of the language: every ":/i18n/<library>_<code>.qm" the program carries
// and, for Ukrainian, Qt's own texts (qtbase_uk.qm from Qt's translations folder, with the command
// line help's headings in the program's words over it); the catalogues of the language set before
// are removed first. English is Qt's own language. Every widget then receives
// QEvent::LanguageChange. Needs an application object. The one place where the windows and the
// command line get their texts' language.
void SetLanguage(Language language);

// The language last set (Ukrainian before any).
Language CurrentLanguage();
