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

} // namespace

QStringList carriedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({catalogueOf(QStringLiteral("*.qm"))}))
        languages << file.mid(catalogueOf({}).size()).chopped(3);
    return languages;
}

QString languageFor(const QStringList& uiLanguages, const QStringList& carried)
{
    // "ru", "ru-RU", "ru_UA", "ru-Cyrl-RU": the language stands before the first separator.
    static const QRegularExpression separator(QStringLiteral("[-_.@]"));
    const QString first = uiLanguages.value(0).section(separator, 0, 0).toLower();
    if (first == kRussian || carried.contains(first))
        return first;
    return kEnglish;
}

QString localeLanguage() { return languageFor(QLocale::system().uiLanguages()); }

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
