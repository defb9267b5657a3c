// The game's language: chosen from the locale as Qt reads it, installed with Qt's own
// catalogue, and never English without the whole English catalogue.
#include "platform/Language.h"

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

// The language a fresh process takes from exactly these locale variables.
QString languageOfProcessWith(const QString& settings)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : settings.split(u' ', Qt::SkipEmptyParts))
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(SDV_LANGUAGE_PROBE), {});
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
        {"LANG=de_DE.UTF-8", "en"},
        {"LANG=ja_JP.UTF-8", "en"},
        {"LANG=ru_RU.UTF-8", "ru"},
        {"LANG=ru_UA.UTF-8", "ru"},
        {"LANG=ru_RU", "ru"},
        {"LANG=uk_UA.UTF-8", "en"},
        // LC_ALL and LC_MESSAGES stand above LANG.
        {"LC_ALL=ru_RU.UTF-8 LANG=en_US.UTF-8", "ru"},
        {"LC_ALL=C LANG=ru_RU.UTF-8", "en"},
        {"LC_ALL=en_GB.UTF-8 LANG=ru_RU.UTF-8", "en"},
        {"LC_MESSAGES=ru_RU.UTF-8 LANG=en_US.UTF-8", "ru"},
        {"LC_MESSAGES=en_US.UTF-8 LANG=ru_RU.UTF-8", "en"},
        // LANGUAGE lists the player's languages, walked in order, then the locale's own;
        // empty entries are skipped.
        {"LANGUAGE=ru LANG=en_US.UTF-8", "ru"},
        {"LANGUAGE=ru", "ru"},
        {"LANGUAGE=ru_UA:en LANG=en_US.UTF-8", "ru"},
        {"LANGUAGE=en:ru LANG=ru_RU.UTF-8", "en"},
        {"LANGUAGE=uk:ru LANG=uk_UA.UTF-8", "ru"},
        {"LANGUAGE=:ru", "ru"},
        {"LANGUAGE=uk::de:ru_RU", "ru"},
        {"LANGUAGE=de LANG=ru_RU.UTF-8", "ru"},
        {"LANGUAGE=uk:de LANG=uk_UA.UTF-8", "en"},
        // In the C or POSIX locale LANGUAGE is not read.
        {"LANGUAGE=ru LC_ALL=C", "en"},
        {"LANGUAGE=ru LANG=C", "en"},
        {"LANGUAGE=ru LANG=POSIX", "en"},
        {"LANGUAGE=ru LANG=C.UTF-8", "ru"},
        {"LANGUAGE=ru LC_MESSAGES=C LANG=ru_RU.UTF-8", "en"},
        {"LANGUAGE=ru LC_ALL=C LANG=ru_RU.UTF-8", "en"},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(languageOfProcessWith(QString::fromLatin1(c.settings)), QString::fromLatin1(c.language))
            << c.settings;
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
