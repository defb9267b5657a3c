// The recent pictures: the list kept by loading and choosing, its icons made
// off-screen, and the list and icons across an exit and a new start.
#include "GameFixture.h"

#include "core/RecentIcons.h"
#include "platform/Font.h"
#include "platform/registry/Registry.h"
#include "settings/RegistryLayout.h"
#include "styles/IconFile.h"
#include "styles/PictureIcons.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QRgb buttonFace()
{
    return platform::toQColor(platform::clBtnFace).rgb();
}

// A picture of one colour with a frame of another, so its place in the icon shows.
QImage framed(int width, int height, QRgb inside, QRgb frame)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(frame);
    QPainter(&image).fillRect(QRect(2, 2, width - 4, height - 4), inside);
    return image;
}

QImage plain(QRgb colour)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class RecentPictures : public GameFixture {
protected:
    QString picture(int n) { return savePicture(QStringLiteral("p%1.bmp").arg(n), framed(64, 48, qRgb(n * 20, 0, 0), qRgb(0, 0, 255))); }


    platform::MenuItem* entry(int k) const { return form->pict->Items(2 + k); }
    QImage iconOf(int k) const
    {
        const int index = entry(k)->ImageIndex;
        return form->ImageList1.valid(index) ? form->ImageList1.at(index).convertToFormat(QImage::Format_RGB32) : QImage();
    }
    int defaults() const
    {
        int n = 0;
        for (int i = 0; i < form->pict->Count(); ++i)
            n += form->pict->Items(i)->Default;
        return n;
    }


};

TEST_F(RecentPictures, FirstStartHasTenHiddenEntriesAndWritesAWhiteStrip)
{
    form->LoadIconsAtStartUp();
    EXPECT_EQ(form->pict->Count(), 13);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_FALSE(entry(k)->Visible) << k;
        EXPECT_EQ(entry(k)->ImageIndex, 8 + k) << k;
    }
    EXPECT_EQ(form->ImageList1.Count(), 9);
    EXPECT_EQ(defaults(), 0);

    platform::guarded([this] { form->FormDestroy(); });
    QImage strip(styles::iconFilePath());
    ASSERT_EQ(strip.size(), QSize(320, 32));
    // The cache folder did not exist: it was made for the player alone, as its own folder was.
    for (const QString& folder : {qEnvironmentVariable("XDG_CACHE_HOME"), QFileInfo(styles::iconFilePath()).absolutePath()}) {
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder.toStdString();
    }
    EXPECT_EQ(strip.convertToFormat(QImage::Format_RGB32), [] {
        QImage white(320, 32, QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }());
    EXPECT_EQ(QFileInfo(QFileInfo(styles::iconFilePath()).absolutePath()).permissions() & 0x0777, 0x0700);
}

TEST_F(RecentPictures, LoadedPicturesGoOnTopWithIconsAndTheEleventhDropsTheOldest)
{
    QStringList paths;
    for (int n = 1; n <= 11; ++n) {
        paths.prepend(picture(n));
        loadThroughDialog(paths.front());
        EXPECT_EQ(form->recentPictures().front(), paths.front());
        EXPECT_TRUE(entry(1)->Default && defaults() == 1);
        EXPECT_EQ(form->OpenP.InitialDir, paths.front());
    }
    EXPECT_EQ(form->pict->Count(), 13);
    EXPECT_EQ(form->recentPictures(), paths.mid(0, 10));
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(entry(k)->Visible);
        EXPECT_FALSE(iconOf(k).isNull()) << k;
    }
    EXPECT_EQ(form->ImageList1.Count(), 9 + 11); // the dropped entry's icon stays in the list
}

TEST_F(RecentPictures, AKnownPathMovesItsEntryUpButAnotherLetterCaseIsANewEntry)
{
    const QString lower = savePicture(QStringLiteral("a.bmp"), framed(40, 40, qRgb(200, 0, 0), qRgb(0, 200, 0)));
    const QString upper = savePicture(QStringLiteral("A.bmp"), framed(40, 40, qRgb(0, 0, 200), qRgb(0, 200, 0)));
    const QString other = picture(1);
    loadThroughDialog(lower);
    loadThroughDialog(other);
    const int lowerIcon = entry(2)->ImageIndex;
    const int icons = form->ImageList1.Count();

    form->standart->Click(); // leave the picture style, so the same file applies again
    loadThroughDialog(lower);
    EXPECT_EQ(form->recentPictures().mid(0, 2), (QStringList{lower, other}));
    EXPECT_EQ(form->recentPictures().mid(2).join(QString()), QString()); // no second entry
    EXPECT_EQ(entry(1)->ImageIndex, lowerIcon);
    EXPECT_EQ(form->ImageList1.Count(), icons);
    EXPECT_TRUE(entry(1)->Default && defaults() == 1);
    EXPECT_EQ(form->Style, core::StylePicture);

    loadThroughDialog(upper);
    EXPECT_EQ(form->recentPictures().mid(0, 3), (QStringList{upper, lower, other}));
    EXPECT_EQ(form->ImageList1.Count(), icons + 1);
}

TEST_F(RecentPictures, ChoosingAnEntryAppliesItAndMovesItToTheTop)
{
    const QString first = picture(1);
    const QString second = picture(2);
    loadThroughDialog(first);
    loadThroughDialog(second);
    const QImage firstIcon = iconOf(2);

    entry(2)->Click();
    EXPECT_EQ(form->recentPictures().mid(0, 2), (QStringList{first, second}));
    EXPECT_EQ(iconOf(1), firstIcon);
    EXPECT_TRUE(entry(1)->Default && defaults() == 1);
    EXPECT_EQ(form->OpenP.InitialDir, first);
    EXPECT_EQ(form->Style, core::StylePicture);

    // A file gone since the start: choosing its entry does nothing.
    QFile::remove(second);
    const QStringList before = form->recentPictures();
    entry(2)->Click();
    EXPECT_EQ(form->recentPictures(), before);
    EXPECT_EQ(form->OpenP.InitialDir, first);
}

TEST_F(RecentPictures, AFailedLoadLeavesTheNewEntryOnTopWithoutIconOrMark)
{
    const QString good = picture(1);
    loadThroughDialog(good);
    const QString damaged = scratchPath(QStringLiteral("damaged.jpg"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xD8\xFF\xE0 not really a JPEG");
    file.close();

    loadThroughDialog(damaged);
    EXPECT_EQ(form->recentPictures().mid(0, 2), (QStringList{damaged, good}));
    EXPECT_EQ(entry(1)->ImageIndex, -1);
    EXPECT_FALSE(entry(1)->Default);
    EXPECT_TRUE(entry(2)->Default);
    EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_OK});

    // At exit the strip is cut after the entry without icon: one white slot.
    platform::guarded([this] { form->FormDestroy(); });
    EXPECT_EQ(QImage(styles::iconFilePath()).size(), QSize(32, 32));
}

TEST_F(RecentPictures, TheIconIsThePictureInItsBoxOnTheButtonFace)
{
    const QRgb red = qRgb(255, 0, 0);
    loadThroughDialog(savePicture(QStringLiteral("wide.bmp"), framed(640, 480, red, red)));
    const QImage icon = iconOf(1);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(icon.pixel(x, y), (y >= 4 && y < 28) ? red : buttonFace()) << x << "," << y;

    loadThroughDialog(savePicture(QStringLiteral("tall.bmp"), framed(480, 640, red, red)));
    EXPECT_EQ(iconOf(1).pixel(3, 16), buttonFace());
    EXPECT_EQ(iconOf(1).pixel(4, 16), red);
    EXPECT_EQ(iconOf(1).pixel(27, 16), red);
    EXPECT_EQ(iconOf(1).pixel(28, 16), buttonFace());

    // Too flat for the board, and too flat for a single row of its icon.
    EXPECT_EQ(styles::makePictureIcon(savePicture(QStringLiteral("flat.bmp"), framed(1000, 10, red, red)), buttonFace()),
              plain(buttonFace()));
}

TEST_F(RecentPictures, ListAndIconsComeBackAfterARestartRecolouredToTheButtonFace)
{
    // A square picture fills its icon: its bottom-left colour is the frame's, which is
    // the button face after the restart, while the inside keeps its colour.
    const QRgb frame = qRgb(10, 20, 30);
    const QRgb inside = qRgb(200, 100, 50);
    const QString square = savePicture(QStringLiteral("square.bmp"), framed(64, 64, inside, frame));
    const QString wide = picture(1);
    loadThroughDialog(square);
    loadThroughDialog(wide);
    const QImage wideIcon = iconOf(1);
    const QImage squareIcon = iconOf(2);
    ASSERT_EQ(squareIcon.pixel(0, 31), frame);

    restart();
    EXPECT_FALSE(QFile::exists(styles::iconFilePath())); // deleted after the read
    EXPECT_EQ(form->recentPictures().mid(0, 2), (QStringList{wide, square}));
    EXPECT_EQ(entry(1)->ImageIndex, 9);
    EXPECT_EQ(entry(2)->ImageIndex, 10);
    EXPECT_EQ(iconOf(1), wideIcon);
    QImage expected = squareIcon;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (expected.pixel(x, y) == frame)
                expected.setPixel(x, y, buttonFace());
    EXPECT_EQ(iconOf(2), expected);
    EXPECT_EQ(iconOf(2).pixel(16, 16), inside);
    EXPECT_EQ(defaults(), 0);
    EXPECT_EQ(form->OpenP.InitialDir, wide);
    EXPECT_EQ(form->ImageList1.Count(), 19); // ten slots read
}

TEST_F(RecentPictures, AHiddenEntryStaysHiddenWhenItsFileIsChosenAgain)
{
    const QString path = picture(1);
    loadThroughDialog(path);
    loadThroughDialog(picture(2));
    const QString away = path + QStringLiteral(".away");
    restart([&] { QFile::rename(path, away); });
    EXPECT_FALSE(entry(2)->Visible);

    QFile::rename(away, path);
    loadThroughDialog(path);
    EXPECT_EQ(form->recentPictures().front(), path);
    EXPECT_FALSE(entry(1)->Visible);
    EXPECT_EQ(form->Style, core::StylePicture);
}

TEST_F(RecentPictures, IconsMissingAtStartAreMadeInMenuOrderWhileTheBoardShows)
{
    const QString a = picture(1);
    const QString b = picture(2);
    const QString gone = picture(3);
    for (const QString& p : {gone, b, a})
        loadThroughDialog(p);
    const QImage aIcon = iconOf(1);
    const QImage bIcon = iconOf(2);

    // No icon file at the start; one picture has gone, another cannot be decoded.
    platform::guarded([this] { form->FormDestroy(); });
    app::destroyWindows();
    QFile::remove(styles::iconFilePath());
    QFile::remove(gone);
    QFile broken(b);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BM not a bitmap");
    broken.close();
    app::createWindows();
    form = app::Form1;
    form->LoadIconsAtStartUp();

    // Places are taken at once in menu order, shown as plain squares until ready.
    EXPECT_EQ(entry(1)->ImageIndex, 9);
    EXPECT_EQ(entry(2)->ImageIndex, 10);
    EXPECT_EQ(entry(3)->ImageIndex, 11); // file gone: keeps its number, pointing at nothing
    EXPECT_EQ(form->ImageList1.Count(), 11);
    ASSERT_NE(form->IconWorks, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->IconWorks->busy(); }, 5000));

    EXPECT_EQ(iconOf(1), aIcon);
    EXPECT_EQ(entry(2)->ImageIndex, -1); // could not be decoded
    EXPECT_EQ(entry(3)->ImageIndex, 11);
}

TEST_F(RecentPictures, IconsMissingAtStartWaitForTheBoardsFirstPaint)
{
    loadThroughDialog(picture(1));
    const QImage icon = iconOf(1);
    platform::guarded([this] { form->FormDestroy(); });
    app::destroyWindows();
    QFile::remove(styles::iconFilePath());
    app::createWindows();
    form = app::Form1;
    form->LoadIconsAtStartUp();

    // A small bitmap decodes in a millisecond, yet nothing is made before the board shows.
    QTest::qWait(100);
    ASSERT_NE(form->IconWorks, nullptr);
    EXPECT_TRUE(form->IconWorks->busy());

    // Painted, the board lets the icons be made: well before the longest hold is over.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->IconWorks->busy(); }, styles::IconWorks::kLongestHold / 2));
    EXPECT_EQ(iconOf(1), icon);
}

TEST_F(RecentPictures, TheExitWaitsForIconsStillBeingMade)
{
    loadThroughDialog(picture(1));
    const QImage icon = iconOf(1);
    restart([] { QFile::remove(styles::iconFilePath()); });
    form->LoadIconsAtStartUp(); // already made: nothing more to do
    platform::guarded([this] { form->FormDestroy(); });
    const QImage strip = styles::readIconFile(styles::iconFilePath());
    ASSERT_EQ(strip.size(), QSize(320, 32));
    EXPECT_EQ(strip.copy(0, 0, 32, 32), icon);
}

TEST_F(RecentPictures, ABadIconFileIsTreatedAsMissing)
{
    loadThroughDialog(picture(1));
    const QImage icon = iconOf(1);
    const QByteArray bad[] = {
        QByteArray("not a bitmap at all"),
        QByteArray("BM") + QByteArray(60, '\xFF'),
        [] { // a bitmap of another height
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImage(320, 33, QImage::Format_RGB32).save(&buffer, "BMP");
            return bytes;
        }(),
    };
    for (const QByteArray& bytes : bad) {
        restart([&] {
            QFile file(styles::iconFilePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        });
        EXPECT_EQ(form->ImageList1.Count(), 10);
        EXPECT_EQ(iconOf(1), icon);
    }
}

TEST_F(RecentPictures, TheIconFileReplacesALinkAtItsNameInsteadOfWritingThroughIt)
{
    form->LoadIconsAtStartUp();
    const QString target = scratchPath(QStringLiteral("victim"));
    QFile victim(target);
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep me");
    victim.close();
    QDir().mkpath(QFileInfo(styles::iconFilePath()).absolutePath());
    ASSERT_TRUE(QFile::link(target, styles::iconFilePath()));

    platform::guarded([this] { form->FormDestroy(); });
    EXPECT_FALSE(QFileInfo(styles::iconFilePath()).isSymLink());
    EXPECT_EQ(QImage(styles::iconFilePath()).size(), QSize(320, 32));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("keep me"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(QFileInfo(styles::iconFilePath()).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// What can stand at a picture's name besides a picture. Each counts as a missing file;
// none may hold the game up, least of all its exit, which saves the records.
namespace {
struct NotAFile {
    const char* name;
    void (*plant)(const QString& path);
};
const NotAFile notFiles[] = {
    {"named pipe", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
    {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
    {"device", [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); }},
};
} // namespace

TEST_F(RecentPictures, ANonFileChosenInTheDialogCountsAsAMissingFile)
{
    for (const NotAFile& kind : notFiles) {
        SCOPED_TRACE(kind.name);
        const QString path = scratchPath(QString::fromLatin1(kind.name) + QStringLiteral(".jpg"));
        kind.plant(path);
        loadThroughDialog(path);
        EXPECT_TRUE(beeps().empty());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->Style, core::StyleStandard);
        EXPECT_EQ(entry(1)->Caption, QString());
    }
}

TEST_F(RecentPictures, ANonFileInTheListIsHiddenGetsNoIconAndTheExitSavesEverything)
{
    QStringList paths;
    for (const NotAFile& kind : notFiles) {
        paths << scratchPath(QString::fromLatin1(kind.name) + QStringLiteral(".bmp"));
        savePicture(QFileInfo(paths.back()).fileName(), plain(qRgb(0, 90, 0)));
        loadThroughDialog(paths.back());
    }
    const QString good = picture(1);
    loadThroughDialog(good);
    const QImage goodIcon = iconOf(1);
    form->PlayerName = QStringLiteral("Игрок");

    // Each picture swapped for something else, and no icon file: the icons are made anew.
    restart([&] {
        QFile::remove(styles::iconFilePath());
        for (int i = 0; i < paths.size(); ++i) {
            QFile::remove(paths[i]);
            notFiles[i].plant(paths[i]);
        }
    });
    EXPECT_TRUE(entry(1)->Visible);
    EXPECT_EQ(iconOf(1), goodIcon);
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(entry(k)->Visible);
        EXPECT_FALSE(form->ImageList1.valid(entry(k)->ImageIndex)); // no icon was made
        form->pictClick(entry(k));
        EXPECT_EQ(entry(1)->Caption, good);
    }
    EXPECT_TRUE(beeps().empty());

    restart();
    for (int k = 2; k <= 4; ++k)
        EXPECT_EQ(entry(k)->Caption, paths[4 - k]) << k;
    EXPECT_EQ(form->PlayerName, QStringLiteral("Игрок"));
}

TEST_F(RecentPictures, AnIconNotReadyAtExitIsStoppedLeftOutAndMadeAgainAtTheNextStart)
{
    const QString slow = picture(1);
    const QString quick = picture(2);
    loadThroughDialog(slow);
    loadThroughDialog(quick);
    const QImage slowIcon = iconOf(2);
    const QImage quickIcon = iconOf(1);
    form->PlayerName = QStringLiteral("Игрок");
    platform::guarded([this] { form->FormDestroy(); });
    app::destroyWindows();
    QFile::remove(styles::iconFilePath());

    // The slow picture's icon never comes on its own: its worker stops only when told to.
    struct Worker {
        std::atomic<pid_t> thread{0};
        std::atomic<bool> stopped{false};
    };
    auto worker = std::make_shared<Worker>();
    styles::IconWorks::makeForTests() = [slow, worker](const QString& path, QRgb background, std::stop_token stop) {
        if (path != slow)
            return styles::makePictureIcon(path, background, stop);
        worker->thread = ::gettid();
        while (!stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        worker->stopped = true;
        return QImage();
    };
    app::createWindows();
    form = app::Form1;
    form->LoadIconsAtStartUp();
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->ImageList1.at(9).pixel(16, 16) != buttonFace(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([worker] { return worker->thread != 0; }, 5000));

    platform::guarded([this] { form->FormDestroy(); });
    styles::IconWorks::makeForTests() = nullptr;
    // The exit stopped the worker and waited for it: no thread of the pool runs on into
    // the teardown.
    EXPECT_TRUE(worker->stopped);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/self/task/%1").arg(worker->thread.load())));
    const QImage strip = styles::readIconFile(styles::iconFilePath());
    ASSERT_EQ(strip.size(), QSize(32, 32)); // cut before the icon that was not ready
    EXPECT_EQ(strip, quickIcon);

    // The store was written in full, and the next start makes the missing icon.
    app::destroyWindows();
    app::createWindows();
    form = app::Form1;
    form->LoadIconsAtStartUp();
    form->IconWorks->finishAll();
    EXPECT_EQ(entry(1)->Caption, quick);
    EXPECT_EQ(entry(2)->Caption, slow);
    EXPECT_EQ(form->PlayerName, QStringLiteral("Игрок"));
    EXPECT_EQ(iconOf(1), quickIcon);
    EXPECT_EQ(iconOf(2), slowIcon);
}

TEST(IconFile, TheUsualUncompressedDepthsAreRead)
{
    QImage colours(320, 32, QImage::Format_RGB32);
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 32; ++y)
            colours.setPixel(x, y, qRgb(x % 256, y * 8, 255 - x % 256));
    const QImage formats[] = {
        colours,                                                      // 24 bits
        colours.convertToFormat(QImage::Format_ARGB32),               // 32 bits
        colours.convertToFormat(QImage::Format_Indexed8),             // 8 bits with a palette
        colours.convertToFormat(QImage::Format_Mono),                 // 1 bit
    };
    for (const QImage& image : formats) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "BMP"));
        const QImage strip = styles::decodeIconStrip(bytes);
        ASSERT_EQ(strip.size(), QSize(320, 32)) << image.format();
        EXPECT_EQ(strip, image.convertToFormat(QImage::Format_RGB32)) << image.format();
    }
}
