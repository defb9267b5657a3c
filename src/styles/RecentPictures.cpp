// The recent pictures below the separator of the "Рисунок" submenu, newest first,
// kept as the values pict1 to pict10.
#include "app/Form1.h"
#include "platform/Error.h"
#include "platform/registry/Registry.h"
#include "settings/RegistryLayout.h"

#include <QFileInfo>

namespace app {

namespace {
constexpr int kFirstRecentIndex = 3;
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
        entry->Visible = !path.isEmpty() && QFileInfo::exists(path);
        pict->Insert(kFirstRecentIndex, std::move(entry));
    }
}

bool TForm1::takeIntoRecentList(const QString&)
{
    return false;
}

void TForm1::iconForNewestEntry(const QString&) {}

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
