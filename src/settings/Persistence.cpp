// Loading at start-up, saving at exit, and storing the settings the dialog confirms.
#include "app/Form1.h"
#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/registry/Registry.h"
#include "settings/RegistryLayout.h"

namespace app {

using namespace settings;

// Selects the root key and creates whatever part of the tree is absent. Existing keys and their
// values are left alone, so it can run before any load or store, and it has to run first because
// the other methods here never set the root themselves.
void TForm1::InitReg()
{
    Registry->SetRootKey(platform::HKEY_LOCAL_MACHINE);
    for (const QString& key : kKeyTree)
        if (!Registry->KeyExists(key))
            Registry->CreateKey(key);
}

void TForm1::LoadAtStart()
{
    // One read transaction for the whole load: one lock instead of one a value. The
    // defaults written back on the way are still committed at once.
    Registry->readBatch([this] {
        InitReg();
        LoadRecords();
        BuildRecentList();
        LoadSettings();
        LoadFonts();
        OpenP.InitialDir = recentPictures().value(0);
    });
}

void TForm1::LoadRecords()
{
    // A damaged value costs only its own field: the rest of the tables still load.
    QString firstProblem;
    auto loadEntry = [&](auto& entry, const QString& key, auto readResult) {
        // Cleared before anything is read, so a missing key, a missing value or a failed read
        // leaves that part empty or zero. One such part is enough for isUsed to treat the whole
        // place as free.
        entry = {};
        if (!Registry->KeyExists(key))
            return;
        Registry->OpenKey(key, true);
        auto read = [&](const char* name, auto assign) {
            const QString value = QString::fromLatin1(name);
            if (!Registry->ValueExists(value))
                return;
            try {
                assign(value);
            } catch (const platform::Error& e) {
                // Only the first message is kept, and it is shown once after the loops. With 3
                // levels, 15 places, 2 tables and 3 values an entry, a badly damaged store could
                // otherwise raise 270 messages.
                if (firstProblem.isEmpty())
                    firstProblem = e.message();
            }
        };
        read("Name", [&](const QString& v) { entry.Name = Registry->ReadString(v); });
        read("Result", [&](const QString& v) { entry.Result = readResult(v); });
        read("DateTime", [&](const QString& v) { entry.DateTime = Registry->ReadDateTime(v); });
    };
    for (int level = 1; level <= records::kLevels; ++level) {
        for (int place = 1; place <= core::kRecordPlaces; ++place) {
            // Keys count level and place from 1, the arrays from 0: place 1 of level 1 is read
            // from chT11 into [0][0]. The reader passed in has to match the writer in
            // StoreRecords, a date-time for a game time and an integer for a move count.
            loadEntry(TimeRecords[level - 1][place - 1], timeRecordKey(place, level),
                      [&](const QString& v) { return Registry->ReadDateTime(v); });
            loadEntry(MoveRecords[level - 1][place - 1], moveRecordKey(place, level),
                      [&](const QString& v) { return Registry->ReadInteger(v); });
        }
    }
    if (!firstProblem.isEmpty())
        platform::Application::showError(firstProblem);
}

namespace {

// A hint mode that cannot be read for any reason is 0, and 0 is written over it.
int readHintMode(platform::Registry& registry, const QString& name)
{
    try {
        return registry.ReadInteger(name);
    } catch (const platform::Error&) {
        registry.WriteInteger(name, 0);
        return 0;
    }
}

// The value already in `field` is the default: it is kept and written to the store when `name` is
// missing, and replaced when it is there. The caller must therefore set the field and open the
// right key first. A failed read is not caught here, unlike in readHintMode.
void readOrWriteInteger(platform::Registry& registry, const QString& name, int& field)
{
    if (registry.ValueExists(name))
        field = registry.ReadInteger(name);
    else
        registry.WriteInteger(name, field);
}

// Follows the same contract as readOrWriteInteger, for a bool.
void readOrWriteFlag(platform::Registry& registry, const QString& name, bool& field)
{
    if (registry.ValueExists(name))
        field = registry.ReadBool(name);
    else
        registry.WriteBool(name, field);
}

// Applies a font key to `font`; every value that is missing is written from the font.
void loadFont(platform::Registry& registry, const QString& key, platform::Font& font)
{
    registry.OpenKey(key, true);
    if (registry.ValueExists(QStringLiteral("Name")))
        font.Name = registry.ReadString(QStringLiteral("Name"));
    else
        registry.WriteString(QStringLiteral("Name"), font.Name);
    // The helper needs an int to refer to, so the colour goes through a copy and must be put back
    // afterwards, or a stored colour would never reach the font.
    int color = static_cast<int>(font.Color);
    readOrWriteInteger(registry, QStringLiteral("Color"), color);
    font.Color = static_cast<platform::TColor>(color);
    readOrWriteFlag(registry, QStringLiteral("fsBold"), font.Bold);
    readOrWriteFlag(registry, QStringLiteral("fsItalic"), font.Italic);
    readOrWriteFlag(registry, QStringLiteral("fsUnderline"), font.Underline);
    readOrWriteFlag(registry, QStringLiteral("fsStrikeOut"), font.StrikeOut);
}

// Writes the same six values that loadFont reads, so a new one has to be added to both. The height
// is not among them: after a load the font keeps the height it had before.
void storeFont(platform::Registry& registry, const QString& key, const platform::Font& font)
{
    registry.OpenKey(key, true);
    registry.WriteString(QStringLiteral("Name"), font.Name);
    registry.WriteInteger(QStringLiteral("Color"), static_cast<int>(font.Color));
    registry.WriteBool(QStringLiteral("fsBold"), font.Bold);
    registry.WriteBool(QStringLiteral("fsItalic"), font.Italic);
    registry.WriteBool(QStringLiteral("fsUnderline"), font.Underline);
    registry.WriteBool(QStringLiteral("fsStrikeOut"), font.StrikeOut);
}

} // namespace

void TForm1::LoadSettings()
{
    platform::Registry& r = *Registry;
    r.OpenKey(kSettingsKey, true);
    PictShowNum = 0;
    PictShowNum = readHintMode(r, QStringLiteral("PictShowNum"));
    PictShowPart = 0;
    PictShowPart = readHintMode(r, QStringLiteral("PictShowPart"));

    // The name comes from the last stored player, else from the registered owner of the system,
    // else it is empty.
    if (r.ValueExists(QStringLiteral("LastUser"))) {
        PlayerName = r.ReadString(QStringLiteral("LastUser"));
    } else {
        r.OpenKey(kOwnerKey, false);
        PlayerName = r.ValueExists(QStringLiteral("RegisteredOwner"))
                         ? r.ReadString(QStringLiteral("RegisteredOwner"))
                         : QString();
    }

    // Value names are looked up in the key opened last, and the fallback above may have moved to
    // the owner key. Without this the tile settings would be sought there.
    r.OpenKey(kSettingsKey, true);
    // Defaults for the reads below, which store them when the values are missing. They must be set
    // before the calls: on a first run 0, 0, 1, false and 1 are what gets written.
    sqinner = 0;
    sqouter = 0;
    sqbwidth = 1;
    sqbordst = false;
    sqbordwidth = 1;
    readOrWriteInteger(r, QStringLiteral("sqinner"), sqinner);
    readOrWriteInteger(r, QStringLiteral("sqouter"), sqouter);
    readOrWriteInteger(r, QStringLiteral("sqbwidth"), sqbwidth);
    readOrWriteFlag(r, QStringLiteral("sqbordst"), sqbordst);
    readOrWriteInteger(r, QStringLiteral("sqbordwidth"), sqbordwidth);
    slowly = true;
    readOrWriteFlag(r, QStringLiteral("slowly"), slowly);
}

// Both fonts must hold their default looks before this runs, since loadFont writes the present
// ones out for missing values.
void TForm1::LoadFonts()
{
    loadFont(*Registry, kFont1Key, NumberFont);
    loadFont(*Registry, kFont2Key, HighlightFont);
}

void TForm1::StoreRecords()
{
    platform::Registry& r = *Registry;
    for (int level = 1; level <= records::kLevels; ++level) {
        for (int place = 1; place <= core::kRecordPlaces; ++place) {
            // Entries in use only: nothing stored is ever deleted.
            const records::chempT& t = TimeRecords[level - 1][place - 1];
            // A partly filled entry is skipped as a whole, so the key of that place keeps whatever
            // it held before.
            if (records::isUsed(t)) {
                r.CreateKey(timeRecordKey(place, level));
                r.OpenKey(timeRecordKey(place, level), true);
                r.WriteString(QStringLiteral("Name"), t.Name);
                // A game time is a fraction of a day, so it is stored as a date-time: 12 minutes
                // are 12 / 1440, about 0.00833. LoadRecords reads it back the same way.
                r.WriteDateTime(QStringLiteral("Result"), t.Result);
                r.WriteDateTime(QStringLiteral("DateTime"), t.DateTime);
            }
            const records::chempM& m = MoveRecords[level - 1][place - 1];
            if (records::isUsed(m)) {
                r.CreateKey(moveRecordKey(place, level));
                r.OpenKey(moveRecordKey(place, level), true);
                r.WriteString(QStringLiteral("Name"), m.Name);
                r.WriteInteger(QStringLiteral("Result"), m.Result);
                r.WriteDateTime(QStringLiteral("DateTime"), m.DateTime);
            }
        }
    }
}

// An empty name is not written, so the next start brings back the last non-empty one.
void TForm1::StoreLastUser()
{
    Registry->OpenKey(kSettingsKey, true);
    if (!PlayerName.isEmpty())
        Registry->WriteString(QStringLiteral("LastUser"), PlayerName);
}

void TForm1::SaveAtExit()
{
    // The store first, in one write transaction: a kill during the exit leaves all of
    // its values or none, and no icon still being made can hold it up.
    Registry->writeBatch([this] {
        // Inside the batch and ahead of the three stores, as they rely on the root key and the key
        // tree.
        InitReg();
        SaveRecentList();
        StoreRecords();
        StoreLastUser();
    });
    SaveIconFile();
}

void TForm1::StoreFonts()
{
    storeFont(*Registry, kFont1Key, NumberFont);
    storeFont(*Registry, kFont2Key, HighlightFont);
}

// Kept apart from StoreTileLooks because the settings dialog stores the hint modes before it
// parses its number edits. A bad number there stops the tile looks from being stored, but not
// these two.
void TForm1::StoreHintModes()
{
    Registry->OpenKey(kSettingsKey, true);
    Registry->WriteInteger(QStringLiteral("PictShowNum"), PictShowNum);
    Registry->WriteInteger(QStringLiteral("PictShowPart"), PictShowPart);
}

// The names must stay those LoadSettings reads, otherwise it would find nothing and write its
// defaults instead.
void TForm1::StoreTileLooks()
{
    platform::Registry& r = *Registry;
    r.OpenKey(kSettingsKey, true);
    r.WriteInteger(QStringLiteral("sqinner"), sqinner);
    r.WriteInteger(QStringLiteral("sqouter"), sqouter);
    r.WriteInteger(QStringLiteral("sqbwidth"), sqbwidth);
    r.WriteBool(QStringLiteral("sqbordst"), sqbordst);
    r.WriteInteger(QStringLiteral("sqbordwidth"), sqbordwidth);
    r.WriteBool(QStringLiteral("slowly"), slowly);
}

} // namespace app
