// The recent pictures below the separator of the "Рисунок" submenu, newest first,
// kept as the values pict1 to pict10.
#include "app/Form1.h"
#include "platform/Error.h"
#include "picture/Files.h"
#include "platform/registry/Registry.h"
#include "settings/RegistryLayout.h"

namespace app {

namespace {
constexpr int kFirstRecentIndex = 3;
// Ten entries below the commands and the separator.
constexpr int kMenuItemsWithList = kFirstRecentIndex + settings::kRecentPictures;
} // namespace

void TForm1::BuildRecentList()
{
    Registry->OpenKey(settings::kPicturesKey, true);
    for (int k = settings::kRecentPictures; k >= 1; --k) {
        // A value that is not text must not stop start-up: it reads as an empty entry.
        QString path;
        try {
            path = Registry->ReadString(settings::pictureValue(k));
        } catch (const platform::Error&) {
        }
        auto entry = std::make_unique<platform::MenuItem>(path, ImageList1.Count() + k - 1);
        // Only a regular file is a picture: a folder or a pipe counts as missing.
        entry->Visible = platform::isRegularFile(path);
        entry->OnClick = [this](platform::MenuItem* item) { pictClick(item); };
        pict->Insert(kFirstRecentIndex, std::move(entry));
    }
}

void TForm1::pictClick(platform::MenuItem* sender)
{
    const QString path = sender->Caption;
    if (!platform::isRegularFile(path))
        return;
    OpenP.InitialDir = path;
    const int at = pict->IndexOf(sender);
    if (at > kFirstRecentIndex)
        pict->Insert(kFirstRecentIndex, pict->Remove(at));
    for (int i = 0; i < pict->Count(); ++i)
        pict->Items(i)->Default = pict->Items(i) == sender;
    ApplyPicture(path);
}

bool TForm1::takeIntoRecentList(const QString& path)
{
    // Exact comparison: another letter case names another file here.
    for (int i = kFirstRecentIndex; i < pict->Count(); ++i) {
        platform::MenuItem* entry = pict->Items(i);
        if (entry->Caption == path) {
            pictClick(entry);
            return true;
        }
    }
    OpenP.InitialDir = path;
    auto entry = std::make_unique<platform::MenuItem>(path, -1);
    entry->OnClick = [this](platform::MenuItem* item) { pictClick(item); };
    pict->Insert(kFirstRecentIndex, std::move(entry));
    if (pict->Count() > kMenuItemsWithList)
        pict->Delete(kMenuItemsWithList);
    return false;
}

QStringList TForm1::recentPictures() const
{
    QStringList paths;
    for (int i = kFirstRecentIndex; i < pict->Count(); ++i)
        paths << pict->Items(i)->Caption;
    return paths;
}

void TForm1::SaveRecentList()
{
    Registry->OpenKey(settings::kPicturesKey, true);
    const QStringList paths = recentPictures();
    for (int k = 1; k <= paths.size(); ++k)
        Registry->WriteString(settings::pictureValue(k), paths[k - 1]);
}

} // namespace app
