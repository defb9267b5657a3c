// The common dialogs: the open dialog's filters and starting place, and the font
// dialog's OK and Cancel, driven through the real windows.
#include "platform/Dialogs.h"
#include "platform/PicturePane.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {

const QStringList descriptions = {
    QStringLiteral("Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf)"),
    QStringLiteral("Файлы в формате JPEG (*.jpg;*.jpeg)"),
    QStringLiteral("Точечные рисунки(*.bmp)"),
    QStringLiteral("Enhanced Metafiles (*.emf)"),
    QStringLiteral("Metafiles (*.wmf)"),
};

OpenDialog pictureDialog()
{
    OpenDialog open;
    open.Title = QStringLiteral("Укажите файл, содержащий рисунок");
    const QStringList patterns = {"*.jpg;*.jpeg;*.bmp;*.emf;*.wmf", "*.jpg;*.jpeg", "*.bmp", "*.emf", "*.wmf"};
    QStringList parts;
    for (int i = 0; i < descriptions.size(); ++i)
        parts << descriptions[i] << patterns[i];
    open.Filter = parts.join(QLatin1Char('|'));
    return open;
}

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Runs `act` on the modal window once it is up; closes it should `act` not.
void whenModal(const std::function<void(QWidget*)>& act)
{
    QTimer::singleShot(0, [act] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        act(window);
        if (window->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            window->close();
        }
    });
}

} // namespace

TEST(OpenDialogs, ShowTheGivenFilterNamesAndListTheirFiles)
{
    QTemporaryDir dir;
    for (const char* name : {"a.jpg", "b.BMP", "c.txt", "d.wmf"})
        touch(dir.filePath(QString::fromLatin1(name)));
    OpenDialog open = pictureDialog();
    open.InitialDir = dir.filePath(QStringLiteral("b.BMP"));
    QFileDialog dialog;
    open.configure(dialog);

    const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    QStringList shown;
    for (int i = 0; i < types->count(); ++i)
        shown << types->itemText(i);
    EXPECT_EQ(shown, descriptions);
    EXPECT_EQ(dialog.windowTitle(), open.Title);
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(dialog.selectedFiles(), QStringList{QDir(dir.path()).absoluteFilePath("b.BMP")});

    // The patterns reach the listing, with the case of the extension ignored.
    dialog.show();
    const auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    const auto rows = [&] { return list->model()->rowCount(list->rootIndex()); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows() == 3; }, 2000)) << rows();
    dialog.selectNameFilter(open.nameFilters()[2]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows() == 1; }, 2000)) << rows();
    dialog.hide();
}

TEST(OpenDialogs, AFolderOrAFileToStartFrom)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Рисунки"));
    const QString folder = QDir(dir.path()).absoluteFilePath(QStringLiteral("Рисунки"));
    touch(folder + QStringLiteral("/лес.jpg"));
    const struct { QString initial, directory; } cases[] = {
        {folder, folder},
        {folder + QStringLiteral("/лес.jpg"), folder},
        {folder + QStringLiteral("/удалён.jpg"), folder}, // a file gone: its folder still
    };
    for (const auto& c : cases) {
        OpenDialog open = pictureDialog();
        open.InitialDir = c.initial;
        QFileDialog dialog;
        open.configure(dialog);
        EXPECT_EQ(dialog.directory().absolutePath(), c.directory) << c.initial.toStdString();
    }
}

TEST(OpenDialogs, ThePicturePaneShowsTheFileNamedInTheNameBox)
{
    QTemporaryDir dir;
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(dir.filePath(QStringLiteral("wide.bmp"))));
    touch(dir.filePath(QStringLiteral("broken.jpg")));

    OpenDialog open = pictureDialog();
    open.PicturePreview = true;
    open.InitialDir = dir.path();
    QFileDialog dialog;
    open.configure(dialog);
    dialog.show();
    auto* pane = dynamic_cast<PicturePane*>(dialog.findChild<QWidget*>(QStringLiteral("picturePane")));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(name, nullptr);

    // Drawn whole inside the pane, its aspect kept, decoded off the GUI thread.
    name->setText(QStringLiteral("wide.bmp"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane->shown().isNull(); }, 5000));
    const QImage shown = pane->shown();
    EXPECT_LE(shown.width(), pane->width());
    EXPECT_NEAR(double(shown.width()) / shown.height(), 4.0, 0.1);
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));

    // A file that cannot be drawn leaves the pane empty.
    name->setText(QStringLiteral("broken.jpg"));
    pane->pending().waitForFinished();
    QTest::qWait(50);
    EXPECT_TRUE(pane->shown().isNull());
    dialog.hide();
}

namespace {

Font givenFont()
{
    Font font;
    font.Name = QStringLiteral("Arial");
    font.Height = -11;
    font.Color = clBlue;
    font.Italic = true;
    return font;
}

} // namespace

TEST(FontDialogs, OkGivesTheChosenStyleAtTwelvePoints)
{
    FontDialog dialog;
    dialog.setFont(givenFont());
    whenModal([](QWidget* window) {
        window->findChild<QCheckBox*>(QStringLiteral("bold"))->click();
        window->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    EXPECT_TRUE(dialog.Execute());
    Font expected = givenFont();
    expected.Bold = true;
    expected.Height = -16;
    EXPECT_EQ(dialog.Font(), expected);
}

TEST(FontDialogs, AFontIsKeptByItsFamilyWithoutTheFoundryTheListShows)
{
    const struct { const char* listed; const char* family; } names[] = {
        {"Nimbus Sans [urw]", "Nimbus Sans"}, {"Nimbus Sans", "Nimbus Sans"},
        {"Odd [name", "Odd [name"},          {"[x]", "[x]"},
    };
    for (const auto& n : names)
        EXPECT_EQ(familyOf(QString::fromUtf8(n.listed)), QString::fromUtf8(n.family)) << n.listed;

    // With a typeface that the list tells apart by foundry, if this machine has one:
    // chosen, it is kept by its family; given back by that name, or by its listed name,
    // the list shows it chosen.
    const QStringList listed = scalableFamilies();
    const auto tagged = std::find_if(listed.begin(), listed.end(), [](const QString& f) { return familyOf(f) != f; });
    if (tagged == listed.end())
        return;
    FontDialog dialog;
    dialog.setFont(givenFont());
    whenModal([&](QWidget* window) {
        auto* families = window->findChild<QListWidget*>(QStringLiteral("families"));
        families->setCurrentItem(families->findItems(*tagged, Qt::MatchExactly).first());
        window->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font().Name, familyOf(*tagged));
    for (const QString& stored : {familyOf(*tagged), *tagged}) {
        Font font = givenFont();
        font.Name = stored;
        dialog.setFont(font);
        QString shown;
        whenModal([&](QWidget* window) {
            auto* families = window->findChild<QListWidget*>(QStringLiteral("families"));
            shown = families->currentItem() ? familyOf(families->currentItem()->text()) : QString();
            window->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        });
        dialog.Execute();
        EXPECT_EQ(shown, familyOf(*tagged)) << stored.toStdString();
        EXPECT_EQ(familyOf(QFontInfo(font.toQFont()).family()), familyOf(*tagged)) << stored.toStdString();
    }
}

TEST(FontDialogs, CancelLeavesTheFontAsItWasGiven)
{
    for (const bool byEscape : {false, true}) {
        FontDialog dialog;
        dialog.setFont(givenFont());
        whenModal([byEscape](QWidget* window) {
            for (const char* name : {"bold", "italic", "underline", "strikeOut"})
                window->findChild<QCheckBox*>(QString::fromLatin1(name))->click();
            window->findChild<QComboBox*>(QStringLiteral("colour"))->setCurrentIndex(0);
            auto* families = window->findChild<QListWidget*>(QStringLiteral("families"));
            families->setCurrentRow(families->currentRow() == 0 ? 1 : 0);
            if (byEscape)
                QTest::keyClick(window, Qt::Key_Escape);
            else
                window->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        });
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(dialog.Font(), givenFont()) << byEscape;
    }
}
