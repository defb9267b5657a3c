// The application's identity and Qt's own texts: the reverse-DNS id names the
// application and its desktop file, every window gets the application icon without
// setting one of its own, and with Qt's Russian catalogue the standard buttons and the
// file dialog speak Russian. A process of its own, since both change global state.
#include "platform/Application.h"
#include "platform/Form.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace platform;

TEST(Identity, NamesTheApplicationAndGivesEveryWindowTheIcon)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::darkBlue);
    Application::setDesktopIdentity(QStringLiteral("org.example.game"), QIcon(picture));

    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("org.example.game"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.example.game"));
    Form form;
    QMessageBox box;
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&box)}) {
        const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.pixelColor(16, 16), QColor(Qt::darkBlue));
    }
}

TEST(Identity, QtsOwnTextsAreRussian)
{
    ASSERT_TRUE(Application::loadQtTranslations(QStringLiteral("ru")))
        << "Qt's Russian catalogue (qt6-translations-l10n) is not installed";

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    // The texts may carry a mnemonic mark.
    const auto text = [&](QDialogButtonBox::StandardButton b) { return buttons.button(b)->text().remove(QLatin1Char('&')); };
    EXPECT_EQ(text(QDialogButtonBox::Cancel), QStringLiteral("Отмена"));
    EXPECT_EQ(text(QDialogButtonBox::Yes), QStringLiteral("Да"));
    EXPECT_EQ(text(QDialogButtonBox::No), QStringLiteral("Нет"));

    // The file dialog of the picture loading: Qt's own dialog, with Russian labels.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Типы файлов:"))) << labels.join(QLatin1Char('|')).toStdString();
}

TEST(Identity, AMissingCatalogueIsNoFailure)
{
    EXPECT_FALSE(Application::loadQtTranslations(QStringLiteral("xx")));
}
