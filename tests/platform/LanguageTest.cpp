// The game's language: chosen from the locale as Qt reads it, installed with Qt's own
// catalogue, and never English without the whole English catalogue.
#include "platform/Language.h"
#include "platform/Plural.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

using platform::kEnglish;
using platform::kRussian;

namespace {

struct LocaleCase {
    const char* settings; // "NAME=value" pairs, separated by spaces
    const char* language;
};

// The languages of a build carrying every catalogue, whichever are finished in this one.
const QStringList kEveryLanguage{QStringLiteral("en"), QStringLiteral("uk"), QStringLiteral("de"),
                                 QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("it"),
                                 QStringLiteral("pl"), QStringLiteral("pt_BR"), QStringLiteral("zh_CN")};

// The language a fresh process takes from exactly these locale variables, with these
// catalogues carried.
QString languageOfProcessWith(const QString& settings, const QStringList& carried = kEveryLanguage)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : settings.split(u' ', Qt::SkipEmptyParts))
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(SDV_LANGUAGE_PROBE), carried);
    if (!probe.waitForFinished(10000))
        return QStringLiteral("no answer");
    return QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(Language, FollowsTheLocaleByGettextsRules)
{
    const LocaleCase cases[] = {
        {"", "en"},
        {"LANG=C", "en"},
        {"LANG=POSIX", "en"},
        {"LANG=C.UTF-8", "en"},
        {"LANG=en_US.UTF-8", "en"},
        {"LANG=ja_JP.UTF-8", "en"},
        {"LANG=nl_NL.UTF-8", "en"},
        {"LANG=ru_RU.UTF-8", "ru"},
        {"LANG=ru_UA.UTF-8", "ru"},
        {"LANG=ru_RU", "ru"},
        // Each language's catalogue, whatever the region; the encoding and modifier aside.
        {"LANG=uk_UA.UTF-8", "uk"},
        {"LANG=de_DE.UTF-8", "de"},
        {"LANG=de_AT.UTF-8", "de"},
        {"LANG=de_DE@euro", "de"},
        {"LANG=fr_CA.UTF-8", "fr"},
        {"LANG=es_MX.UTF-8", "es"},
        {"LANG=it_CH.UTF-8", "it"},
        {"LANG=pl_PL.UTF-8", "pl"},
        {"LANG=pl", "pl"},
        // Brazilian Portuguese for Brazil and a bare "pt"; Portugal's standard is another.
        {"LANG=pt_BR.UTF-8", "pt_BR"},
        {"LANGUAGE=pt", "pt_BR"},
        {"LANGUAGE=pt-br", "pt_BR"},
        {"LANG=pt_PT.UTF-8", "en"},
        {"LANGUAGE=pt_PT:ru LANG=pt_PT.UTF-8", "ru"},
        {"LANGUAGE=pt_PT:pt LANG=pt_PT.UTF-8", "pt_BR"},
        // Simplified Chinese for every Chinese but the traditional script.
        {"LANG=zh_CN.UTF-8", "zh_CN"},
        {"LANG=zh_SG.UTF-8", "zh_CN"},
        {"LANGUAGE=zh", "zh_CN"},
        {"LANGUAGE=zh-Hans", "zh_CN"},
        {"LANGUAGE=zh-Hans-TW", "zh_CN"},
        {"LANG=zh_TW.UTF-8", "en"},
        {"LANG=zh_HK.UTF-8", "en"},
        {"LANG=zh_MO.UTF-8", "en"},
        {"LANGUAGE=zh-Hant", "en"},
        {"LANGUAGE=zh_TW:zh_CN", "zh_CN"},
        // LC_ALL and LC_MESSAGES stand above LANG.
        {"LC_ALL=ru_RU.UTF-8 LANG=en_US.UTF-8", "ru"},
        {"LC_ALL=C LANG=ru_RU.UTF-8", "en"},
        {"LC_ALL=en_GB.UTF-8 LANG=ru_RU.UTF-8", "en"},
        {"LC_ALL=de_DE.UTF-8 LANG=fr_FR.UTF-8", "de"},
        {"LC_MESSAGES=ru_RU.UTF-8 LANG=en_US.UTF-8", "ru"},
        {"LC_MESSAGES=en_US.UTF-8 LANG=ru_RU.UTF-8", "en"},
        {"LC_MESSAGES=it_IT.UTF-8 LANG=es_ES.UTF-8", "it"},
        // LANGUAGE lists the player's languages, walked in order, then the locale's own;
        // empty entries are skipped.
        {"LANGUAGE=ru LANG=en_US.UTF-8", "ru"},
        {"LANGUAGE=ru", "ru"},
        {"LANGUAGE=ru_UA:en LANG=en_US.UTF-8", "ru"},
        {"LANGUAGE=en:ru LANG=ru_RU.UTF-8", "en"},
        {"LANGUAGE=uk:ru LANG=uk_UA.UTF-8", "uk"},
        {"LANGUAGE=be:ru LANG=be_BY.UTF-8", "ru"},
        {"LANGUAGE=:ru", "ru"},
        {"LANGUAGE=nl::de:ru_RU", "de"},
        {"LANGUAGE=ja::ko:ru_RU", "ru"},
        {"LANGUAGE=de LANG=ru_RU.UTF-8", "de"},
        {"LANGUAGE=ja LANG=ru_RU.UTF-8", "ru"},
        {"LANGUAGE=ja:ko LANG=ja_JP.UTF-8", "en"},
        {"LANGUAGE=fr_BE:de LANG=de_DE.UTF-8", "fr"},
        // In the C or POSIX locale LANGUAGE is not read.
        {"LANGUAGE=ru LC_ALL=C", "en"},
        {"LANGUAGE=ru LANG=C", "en"},
        {"LANGUAGE=de LANG=POSIX", "en"},
        {"LANGUAGE=ru LANG=C.UTF-8", "ru"},
        {"LANGUAGE=zh_CN LANG=C.UTF-8", "zh_CN"},
        {"LANGUAGE=ru LC_MESSAGES=C LANG=ru_RU.UTF-8", "en"},
        {"LANGUAGE=ru LC_ALL=C LANG=ru_RU.UTF-8", "en"},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(languageOfProcessWith(QString::fromLatin1(c.settings)), QString::fromLatin1(c.language))
            << c.settings;
    // A language whose catalogue this build does not carry is English.
    EXPECT_EQ(languageOfProcessWith(QStringLiteral("LANG=de_DE.UTF-8"), {kEnglish}), kEnglish);
    EXPECT_EQ(languageOfProcessWith(QStringLiteral("LANG=de_DE.UTF-8"), {}), platform::languageFor({QStringLiteral("de")}));
}

TEST(Language, TheFirstLanguageWithACatalogueOrRussianCountsElseEnglish)
{
    const QStringList carried{QStringLiteral("en"), QStringLiteral("de")};
    struct Case {
        const char* languages; // separated by spaces
        const char* language;
    };
    const Case cases[] = {
        {"", "en"},
        {"ru en", "ru"},         {"ru-RU en", "ru"}, {"ru_UA en", "ru"},
        {"RU-ru en", "ru"},      {"ru-Cyrl-RU", "ru"},
        {"uk-UA ru", "ru"},      {"rue ru", "ru"},   {"run fr-FR ru-RU", "ru"},
        {"en-US ru", "en"},      {"de-AT ru", "de"}, {"fr-FR de-AT ru", "de"},
        {"uk-UA fr-FR", "en"},
        // The program's own messages asked for: the rest is not read.
        {"C ru", "en"},          {"POSIX ru", "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::languageFor(QString::fromLatin1(c.languages).split(u' ', Qt::SkipEmptyParts), carried),
                  QString::fromLatin1(c.language))
            << c.languages;
    EXPECT_EQ(platform::languageFor({QStringLiteral("de-AT")}, {kEnglish}), kEnglish);
}

TEST(Language, TheProgramCarriesTheEnglishCatalogue)
{
    EXPECT_TRUE(platform::carriedLanguages().contains(kEnglish)) << platform::carriedLanguages().join(u' ').toStdString();
    EXPECT_FALSE(platform::carriedLanguages().contains(kRussian));
}

namespace {
QString cancelText()
{
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}
QStringList fileDialogLabels()
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    return labels;
}
QString menuCaption() { return QCoreApplication::translate("Form1", "Новая игра"); }
} // namespace

class Installing : public ::testing::Test {
protected:
    void TearDown() override { platform::installLanguage(kRussian); }
};

TEST_F(Installing, EnglishSpeaksItWithQtsOwnTexts)
{
    ASSERT_EQ(platform::installLanguage(kEnglish), kEnglish);
    EXPECT_EQ(platform::currentLanguage(), kEnglish);
    EXPECT_EQ(menuCaption(), QStringLiteral("New game"));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

TEST_F(Installing, RussianKeepsTheTextsAndSpeaksItWithQtsOwn)
{
    platform::installLanguage(kEnglish);
    ASSERT_EQ(platform::installLanguage(kRussian), kRussian);
    EXPECT_EQ(menuCaption(), QStringLiteral("Новая игра"));
    EXPECT_EQ(cancelText(), QStringLiteral("Отмена"))
        << "Qt's Russian catalogue (qt6-translations-l10n) is not installed";
    const QStringList labels = fileDialogLabels();
    EXPECT_TRUE(labels.contains(QStringLiteral("Типы файлов:"))) << labels.join(u'|').toStdString();
}

TEST_F(Installing, WithoutItsCatalogueALanguageIsNoMixButRussian)
{
    EXPECT_EQ(platform::installLanguage(kEnglish, QStringLiteral(":/nowhere")), kRussian);
    EXPECT_EQ(platform::currentLanguage(), kRussian);
    EXPECT_EQ(menuCaption(), QStringLiteral("Новая игра"));
    EXPECT_EQ(cancelText(), QStringLiteral("Отмена"));
    EXPECT_EQ(platform::installLanguage(QStringLiteral("de")), kRussian);
    EXPECT_EQ(menuCaption(), QStringLiteral("Новая игра"));
}

TEST_F(Installing, EachLanguageSpeaksItWithQtsOwnTexts)
{
    struct Case {
        const char* language;
        const char* cancel; // in Qt's catalogue of the language
    };
    const Case cases[] = {
        {"uk", "Скасувати"}, {"de", "Abbrechen"}, {"fr", "Annuler"},   {"es", "Cancelar"},
        {"it", "Annulla"},   {"pl", "Anuluj"},    {"pt_BR", "Cancelar"}, {"zh_CN", "取消"},
    };
    for (const Case& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        ASSERT_EQ(platform::installLanguage(language, QStringLiteral(SDV_STAND_IN_CATALOGUES)), language);
        EXPECT_EQ(menuCaption(), QStringLiteral("New game (%1)").arg(language));
        EXPECT_EQ(cancelText(), QString::fromUtf8(c.cancel))
            << c.language << ": Qt's catalogue of the language (qt6-translations-l10n) is not installed";
    }
}

TEST_F(Installing, AnUnfinishedCatalogueIsNoMixButRussian)
{
    EXPECT_EQ(platform::installLanguage(QStringLiteral("ko"), QStringLiteral(SDV_STAND_IN_CATALOGUES)), kRussian);
    EXPECT_EQ(menuCaption(), QStringLiteral("Новая игра"));
    EXPECT_EQ(cancelText(), QStringLiteral("Отмена"));
}

// A number with a noun: the Russian source's three forms chosen by Russian's rules, and
// each catalogue's forms by its language's.
QString moves(long long n)
{
    return platform::plural(QCoreApplication::translate("Plural", "%n ход|%n хода|%n ходов", nullptr, int(n)), n);
}

TEST_F(Installing, ANumberTakesItsNounsFormInEachLanguage)
{
    struct Case {
        const char* language;
        long long n;
        const char* said;
    };
    const Case cases[] = {
        {"ru", 0, "0 ходов"},        {"ru", 1, "1 ход"},          {"ru", 2, "2 хода"},
        {"ru", 4, "4 хода"},         {"ru", 5, "5 ходов"},        {"ru", 11, "11 ходов"},
        {"ru", 12, "12 ходов"},      {"ru", 14, "14 ходов"},      {"ru", 21, "21 ход"},
        {"ru", 22, "22 хода"},       {"ru", 25, "25 ходов"},      {"ru", 101, "101 ход"},
        {"ru", 111, "111 ходов"},    {"ru", 112, "112 ходов"},    {"ru", 1000001, "1000001 ход"},
        {"en", 1, "1 move"},         {"en", 0, "0 moves"},        {"en", 21, "21 moves"},
        {"uk", 1, "1 хід"},          {"uk", 3, "3 ходи"},         {"uk", 5, "5 ходів"},
        {"uk", 11, "11 ходів"},      {"uk", 21, "21 хід"},        {"uk", 24, "24 ходи"},
        {"pl", 1, "1 ruch"},         {"pl", 2, "2 ruchy"},        {"pl", 5, "5 ruchów"},
        {"pl", 12, "12 ruchów"},     {"pl", 21, "21 ruchów"},     {"pl", 22, "22 ruchy"},
        {"de", 1, "1 Zug"},          {"de", 2, "2 Züge"},         {"fr", 0, "0 coup"},
        {"fr", 1, "1 coup"},         {"fr", 2, "2 coups"},        {"es", 1, "1 movimiento"},
        {"es", 7, "7 movimientos"},  {"it", 1, "1 mossa"},        {"it", 3, "3 mosse"},
        {"pt_BR", 1, "1 movimento"}, {"pt_BR", 2, "2 movimentos"}, {"zh_CN", 1, "1 步"},
        {"zh_CN", 15, "15 步"},
    };
    for (const Case& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        ASSERT_EQ(platform::installLanguage(language, QStringLiteral(SDV_STAND_IN_CATALOGUES)), language);
        EXPECT_EQ(moves(c.n), QString::fromUtf8(c.said)) << c.language << " " << c.n;
    }
}

TEST(Plural, RussianFormsGoByTheLastTwoDigits)
{
    const int forms[] = {2, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 1, 1, 1, 2};
    for (int n = 0; n < int(std::size(forms)); ++n)
        EXPECT_EQ(platform::russianPluralForm(n), forms[n]) << n;
    EXPECT_EQ(platform::russianPluralForm(-1), 0);
    EXPECT_EQ(platform::russianPluralForm(113), 2);
    EXPECT_EQ(platform::russianPluralForm(1000000), 2);
}
