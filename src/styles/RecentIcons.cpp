// The recent pictures' icons: appended to ImageList1 after the nine menu pictures,
// read back from the icon file at start-up and written to it at exit. They are drawn
// off-screen; the ones missing at start-up are made on worker threads once the board has
// been painted, so the board shows at once and each icon fills in when it is ready.
#include "app/Form1.h"
#include "core/RecentIcons.h"
#include "platform/Font.h"
#include "picture/Files.h"
#include "picture/Picture.h"
#include "styles/IconFile.h"
#include "styles/PictureIcons.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace app {

namespace {

constexpr int kFirstRecentIndex = 3;
// How long the exit waits for icons still being made, after the store is written, before
// it stops them.
constexpr std::chrono::milliseconds kIconWaitAtExit{1000};

QRgb buttonFace()
{
    return platform::toQColor(platform::clBtnFace).rgb();
}

} // namespace

void TForm1::LoadIconsAtStartUp()
{
    RestoreIconsFromFile();
    MakeMissingIcons();
}

void TForm1::RestoreIconsFromFile()
{
    const QString path = styles::iconFilePath();
    const QImage strip = styles::readIconFile(path);
    if (strip.isNull())
        return;
    ImageList1.BkColor = buttonFace();
    const int slotsRead = core::iconSlotsToRead(strip.width());
    for (int k = 1; k <= slotsRead; ++k) {
        const QImage slot = strip.copy(core::kIconSize * (k - 1), 0, core::kIconSize, core::kIconSize);
        ImageList1.Add(styles::recolourBackground(slot, buttonFace()));
    }
    for (int i = kFirstRecentIndex; i < pict->Count(); ++i)
        if (pict->Items(i)->ImageIndex > ImageList1.Count() - 1)
            pict->Items(i)->ImageIndex = -1;
    // Read once per run: from here on the icons live in the list until the exit.
    QFile::remove(path);
}

void TForm1::MakeMissingIcons()
{
    if (!IconWorks) {
        IconWorks = new styles::IconWorks(
            [this](int index, const QImage& icon) {
                if (!icon.isNull()) {
                    ImageList1.Replace(index, icon);
                    return;
                }
                // A picture that cannot be decoded leaves its entry without icon.
                for (int i = kFirstRecentIndex; i < pict->Count(); ++i)
                    if (pict->Items(i)->ImageIndex == index)
                        pict->Items(i)->ImageIndex = -1;
            },
            this);
        // Not before the board is on the screen: decoding beside its first showing
        // would slow it down.
        IconWorks->holdUntilPainted(this);
    }
    QImage blank(core::kIconSize, core::kIconSize, QImage::Format_RGB32);
    blank.fill(buttonFace());
    for (int i = kFirstRecentIndex; i < pict->Count(); ++i) {
        platform::MenuItem* entry = pict->Items(i);
        if (ImageList1.valid(entry->ImageIndex) || !platform::isRegularFile(entry->Caption))
            continue;
        // The entry's place in the list is taken now, in menu order; until its icon is
        // ready the menu shows a plain square there.
        entry->ImageIndex = ImageList1.Count();
        ImageList1.Add(blank);
        IconWorks->start(entry->ImageIndex, entry->Caption, buttonFace());
    }
}

void TForm1::MakePictureIcon(platform::MenuItem* entry, const platform::Picture& picture)
{
    const QImage icon = styles::pictureIcon(picture, buttonFace());
    if (icon.isNull())
        return;
    entry->ImageIndex = ImageList1.Count();
    ImageList1.Add(icon);
}

void TForm1::iconForNewestEntry(const platform::Picture& picture)
{
    if (pict->Count() <= kFirstRecentIndex)
        return;
    platform::MenuItem* newest = pict->Items(kFirstRecentIndex);
    if (ImageList1.valid(newest->ImageIndex))
        return;
    MakePictureIcon(newest, picture);
    for (int i = 0; i < pict->Count(); ++i)
        pict->Items(i)->Default = pict->Items(i) == newest;
}

void TForm1::SaveIconFile()
{
    // Icons still being made get a short while; then their workers are stopped. Those not
    // ready by then are left out of the file, with every slot after them, and are made
    // again at the next start.
    const std::vector<int> unfinished = IconWorks ? IconWorks->finishWithin(kIconWaitAtExit) : std::vector<int>();
    std::vector<int> iconNumbers;
    for (int i = kFirstRecentIndex; i < pict->Count(); ++i)
        iconNumbers.push_back(pict->Items(i)->ImageIndex);
    core::IconStrip layout = core::iconStripLayout(iconNumbers, ImageList1.Count());
    for (size_t k = 0; k < iconNumbers.size(); ++k) {
        if (std::find(unfinished.begin(), unfinished.end(), iconNumbers[k]) != unfinished.end()) {
            layout.slotIcons.resize(std::min(layout.slotIcons.size(), k));
            break;
        }
    }
    if (layout.slotIcons.empty())
        return;

    QImage strip(layout.width(), core::kIconSize, QImage::Format_RGB32);
    strip.fill(Qt::white);
    {
        QPainter painter(&strip);
        for (size_t k = 0; k < layout.slotIcons.size(); ++k)
            if (layout.slotIcons[k] >= 0)
                painter.drawImage(core::kIconSize * static_cast<int>(k), 0, ImageList1.at(layout.slotIcons[k]));
    }
    // A failure here never keeps the exit from saving the records and the player.
    QString error;
    if (!styles::writeIconFile(styles::iconFilePath(), strip, &error))
        std::fprintf(stderr, "sdvigunki: the recent pictures' icons were not saved: %s\n", qPrintable(error));
}

} // namespace app
