#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>
#include <vector>

namespace platform {
namespace {

std::vector<std::unique_ptr<QTranslator>> g_installed;
QString g_current = kRussian;

bool install(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    g_installed.push_back(std::move(translator));
    return true;
}

QString catalogueOf(const QString& language) { return QStringLiteral("sdvigunki_") + language; }

// The player's languages, first one first: LANGUAGE's entries, then the locale of messages.
QStringList localeLanguages()
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (!(locale = qEnvironmentVariable(name)).isEmpty())
            break;
    // In the C locale a program's messages are its own, whatever LANGUAGE asks for. C.UTF-8
    // is a locale of its own, which many systems set as their default: it leaves LANGUAGE be.
    if (locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {locale};
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    if (!locale.isEmpty())
        languages << locale;
    return languages;
}

} // namespace

QStringList carriedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({catalogueOf(QStringLiteral("*.qm"))}))
        languages << file.mid(catalogueOf({}).size()).chopped(3);
    return languages;
}

QString languageFor(const QStringList& languages, const QStringList& carried)
{
    // "ru", "ru-RU", "ru_UA", "ru-Cyrl-RU": the language stands before the first separator.
    static const QRegularExpression separator(QStringLiteral("[-_.@]"));
    for (const QString& entry : languages) {
        const QString language = entry.section(separator, 0, 0).toLower();
        if (language == QLatin1String("c") || language == QLatin1String("posix"))
            break;
        if (language == kRussian || carried.contains(language))
            return language;
    }
    return kEnglish;
}

QString localeLanguage() { return languageFor(localeLanguages()); }

QString installLanguage(const QString& language, const QString& catalogues)
{
    for (const auto& translator : g_installed)
        QCoreApplication::removeTranslator(translator.get());
    g_installed.clear();

    const QString qtCatalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language != kRussian && install(catalogueOf(language), catalogues)) {
        // Qt's own texts are English without a catalogue; another language's may be
        // missing from the machine, and then they stay English.
        if (language != kEnglish)
            install(QStringLiteral("qtbase_") + language, qtCatalogues);
        return g_current = language;
    }
    // The Russian texts are the sources' own; Qt's from its catalogue, when installed.
    install(QStringLiteral("qtbase_ru"), qtCatalogues);
    return g_current = kRussian;
}

QString currentLanguage() { return g_current; }

} // namespace platform
