#pragma once
// The language the game speaks: Russian in a Russian locale, with the texts exactly as
// written in the sources and no catalogue at all; another language whose catalogue the
// program carries (i18n/sdvigunki_<language>.ts, compiled into :/i18n/) in its own
// locale; English everywhere else. Qt's own texts (file dialog, standard buttons) follow.
// Languages are named as their catalogues are: an ISO 639 code, with the region where the
// catalogue is one variant of its language: "ru", "en", "de", "pt_BR", "zh_CN".
#include <QString>
#include <QStringList>

namespace platform {

inline const QString kRussian = QStringLiteral("ru");
inline const QString kEnglish = QStringLiteral("en");

// The languages whose catalogues the program carries, English among them.
QStringList carriedLanguages();

// The language for the player's languages, first one first ("uk-UA", "ru-RU", "pt_BR"): the
// first that is Russian or has a catalogue carried, else English. An entry takes its
// region's catalogue, else its language's ("de_AT" takes "de"); a bare "pt" takes "pt_BR"
// and Chinese takes "zh_CN" unless it asks for the traditional script ("zh_TW", "zh_HK",
// "zh_MO", "zh-Hant"). A "C" or "POSIX" entry asks for the program's own messages:
// English from there on.
QString languageFor(const QStringList& languages, const QStringList& carried = carriedLanguages());

// The player's languages by gettext's rules, first one first: LANGUAGE's entries in order
// (empty ones skipped), then the first of LC_ALL, LC_MESSAGES and LANG that is set; in the
// C or POSIX locale LANGUAGE is not read.
QStringList playerLanguages();

// The language of the player's locale: languageFor(playerLanguages()).
QString localeLanguage();

// Installs the catalogues of the language in place of any installed before; call it
// before the windows are made. A language other than Russian only when its whole
// catalogue loads, so a player never meets a mix: otherwise the game stays Russian.
// The folder of the game's catalogues may be changed for tests. Returns the language
// installed.
QString installLanguage(const QString& language, const QString& catalogues = QStringLiteral(":/i18n"));

// The language installed last (Russian before any).
QString currentLanguage();

} // namespace platform
