#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

// Exactly the file named: QTranslator would otherwise fall back from "qtbase_pt_PT" to
// "qtbase_pt" and "qtbase". An empty catalogue speaks nothing and is not taken.
bool install(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    const QString path = folder + u'/' + file + QStringLiteral(".qm");
    if (!QFileInfo::exists(path) || !translator->load(path) || translator->isEmpty()
        || !QCoreApplication::installTranslator(translator.get()))
        return false;
    g_installed.push_back(std::move(translator));
    return true;
}

QString catalogueOf(const QString& language) { return QStringLiteral("sdvigunki_") + language; }

} // namespace

QStringList playerLanguages()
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

QStringList carriedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({catalogueOf(QStringLiteral("*.qm"))}))
        languages << file.mid(catalogueOf({}).size()).chopped(3);
    return languages;
}

namespace {

// One entry of the player's list taken apart: "pt_BR.UTF-8", "zh-Hant-TW", "de_AT@euro".
struct Wanted {
    QString language; // lower case: "pt"
    QString script;   // title case, or empty: "Hant"
    QString region;   // upper case, or empty: "BR"
};

Wanted wantedOf(const QString& entry)
{
    // The encoding and the modifier say nothing about the language.
    static const QRegularExpression tail(QStringLiteral("[.@]"));
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    const QStringList parts = entry.section(tail, 0, 0).split(separator);
    Wanted wanted{parts.value(0).toLower(), {}, {}};
    for (int i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4)
            wanted.script = parts[i].left(1).toUpper() + parts[i].mid(1).toLower();
        else if (wanted.region.isEmpty())
            wanted.region = parts[i].toUpper();
    }
    return wanted;
}

// The catalogue that speaks for a language written in one variant only. Brazilian
// Portuguese answers a bare "pt", not "pt_PT" or another region, whose players write
// the European standard and may list "pt" or "pt_BR" after it. Simplified Chinese answers
// every Chinese but the traditional script, which Taiwan, Hong Kong and Macao write.
QString variantFor(const Wanted& wanted)
{
    if (wanted.language == QLatin1String("pt") && wanted.region.isEmpty())
        return QStringLiteral("pt_BR");
    if (wanted.language != QLatin1String("zh") || wanted.script == QLatin1String("Hant"))
        return {};
    const bool traditional = QStringList{QStringLiteral("TW"), QStringLiteral("HK"), QStringLiteral("MO")}.contains(wanted.region);
    return traditional && wanted.script != QLatin1String("Hans") ? QString() : QStringLiteral("zh_CN");
}

} // namespace

QString languageFor(const QStringList& languages, const QStringList& carried)
{
    for (const QString& entry : languages) {
        const Wanted wanted = wantedOf(entry);
        if (wanted.language == QLatin1String("c") || wanted.language == QLatin1String("posix"))
            break;
        if (wanted.language == kRussian)
            return kRussian;
        // As gettext looks: the region's own catalogue, then the language's.
        const QString candidates[] = {
            wanted.region.isEmpty() ? QString() : wanted.language + u'_' + wanted.region,
            wanted.language,
            variantFor(wanted),
        };
        for (const QString& candidate : candidates)
            if (!candidate.isEmpty() && carried.contains(candidate))
                return candidate;
    }
    return kEnglish;
}

QString localeLanguage() { return languageFor(playerLanguages()); }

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
