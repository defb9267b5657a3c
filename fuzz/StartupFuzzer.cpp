// libFuzzer entry point for the game's loading at start-up (records, recent pictures, settings,
// fonts) from a store built from the fuzzer's bytes. The loading must not crash, must report
// exactly the values it cannot read the way the game reports them (an error box naming the
// value), and must change nothing in the store but the defaults it writes in place of missing
// or unreadable settings.
#include "StoreDump.h"

#include "app/Form1.h"
#include "app/Windows.h"
#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/registry/Registry.h"
#include "settings/RegistryLayout.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

using platform::RegValue;

namespace {

enum class Reader { String, Integer, Float };

// How the game reads a value: with which reader, and whether a failure is reported.
struct Read {
    Reader reader;
    bool reported;
};

const QStringList& keys()
{
    static const QStringList list = [] {
        QStringList l;
        for (const QString& key : settings::kKeyTree)
            l << key;
        for (int level = 1; level <= 3; ++level)
            for (int place = 1; place <= 15; ++place)
                l << settings::timeRecordKey(place, level) << settings::moveRecordKey(place, level);
        l << settings::kGameKey + QStringLiteral("\\Другое") << QStringLiteral("\\Software\\Other");
        return l;
    }();
    return list;
}

const QStringList& names()
{
    static const QStringList list = [] {
        QStringList l{"Name", "Result", "DateTime", "PictShowNum", "PictShowPart", "LastUser", "sqinner", "sqouter",
                      "sqbwidth", "sqbordst", "sqbordwidth", "slowly", "Color", "fsBold", "fsItalic", "fsUnderline",
                      "fsStrikeOut", "RegisteredOwner", "other", "", "NAME", "sqINNER"};
        for (int k = 1; k <= settings::kRecentPictures; ++k)
            l << settings::pictureValue(k);
        return l;
    }();
    return list;
}

// The layout's keys case-folded, as the store compares them.
struct FoldedKeys {
    QString byTime = settings::kByTimeKey.toCaseFolded() + QLatin1Char('\\');
    QString byMoves = settings::kByMovesKey.toCaseFolded() + QLatin1Char('\\');
    QString settingsKey = settings::kSettingsKey.toCaseFolded();
    QString font1 = settings::kFont1Key.toCaseFolded();
    QString font2 = settings::kFont2Key.toCaseFolded();
    QString pictures = settings::kPicturesKey.toCaseFolded();
};
const FoldedKeys& foldedKeys()
{
    static const FoldedKeys keys;
    return keys;
}

// The reads of the loading, by case-folded key path and value name.
std::optional<Read> readOf(const QString& key, const QString& foldedName)
{
    const auto is = [&](const char* name) { return foldedName == QString::fromLatin1(name).toCaseFolded(); };
    if (key.startsWith(foldedKeys().byTime) || key.startsWith(foldedKeys().byMoves)) {
        if (is("Name"))
            return Read{Reader::String, true};
        if (is("DateTime") || (is("Result") && key.startsWith(foldedKeys().byTime)))
            return Read{Reader::Float, true};
        if (is("Result"))
            return Read{Reader::Integer, true};
        return std::nullopt;
    }
    if (key == foldedKeys().settingsKey) {
        if (is("PictShowNum") || is("PictShowPart"))
            return Read{Reader::Integer, false}; // written over with 0
        if (is("LastUser"))
            return Read{Reader::String, true};
        for (const char* n : {"sqinner", "sqouter", "sqbwidth", "sqbordst", "sqbordwidth", "slowly"})
            if (is(n))
                return Read{Reader::Integer, true};
        return std::nullopt;
    }
    if (key == foldedKeys().font1 || key == foldedKeys().font2) {
        if (is("Name"))
            return Read{Reader::String, true};
        for (const char* n : {"Color", "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"})
            if (is(n))
                return Read{Reader::Integer, true};
        return std::nullopt;
    }
    if (key == foldedKeys().pictures) {
        for (int k = 1; k <= settings::kRecentPictures; ++k)
            if (foldedName == settings::pictureValue(k).toCaseFolded())
                return Read{Reader::String, false}; // an unreadable entry is an empty one
    }
    return std::nullopt;
}

// Whether the registry's reader takes the value, as Registry's ReadString, ReadInteger and ReadFloat do.
bool readable(Reader reader, const RegValue& v)
{
    const bool text = v.type == platform::REG_SZ || v.type == platform::REG_EXPAND_SZ;
    const qsizetype reported = text ? v.data.size() / 2 : v.data.size();
    switch (reader) {
    case Reader::String:
        return reported == 0 || text;
    case Reader::Integer:
        return reported <= 4 && v.type == platform::REG_DWORD;
    case Reader::Float:
        return v.type == platform::REG_BINARY && v.data.size() == 8;
    }
    return false;
}

// The values the loading writes when they are missing (and the hint modes when unreadable).
bool writtenByLoading(const QString& key, const QString& foldedName)
{
    const std::optional<Read> read = readOf(key, foldedName);
    return read && (key == foldedKeys().settingsKey || key == foldedKeys().font1 || key == foldedKeys().font2)
           && foldedName != QStringLiteral("lastuser");
}

void ensureGame()
{
    if (app::Form1)
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", qPrintable(home.filePath(QStringLiteral("config"))), 1);
    setenv("XDG_CACHE_HOME", qPrintable(home.filePath(QStringLiteral("cache"))), 1);
    static int argc = 1;
    static char name[] = "startup_fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    platform::Application::setTestMode(true);
    app::createWindows();
}

[[noreturn]] void fail(const QString& what)
{
    std::fprintf(stderr, "start-up loading: %s\n", qPrintable(what));
    std::abort();
}

QString foldedKey(const fuzz::StoredValue& v) { return QLatin1Char('\\') + v.key.toCaseFolded(); }
QString folded(const fuzz::StoredValue& v) { return foldedKey(v) + QLatin1Char('\n') + v.value.name.toCaseFolded(); }

} // namespace

// The bytes are records of a key (one byte, an index into keys()), a value name (one byte, an
// index into names()), a type (one byte) and a length (one byte), then that many data bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureGame();
    app::TForm1& game = *app::Form1;
    // One in-memory store for the whole run, emptied for each input: making a new one would cost
    // more than the loading itself.
    static bool storeMade = false;
    if (!std::exchange(storeMade, true))
        game.Registry = std::make_unique<platform::Registry>(QStringLiteral(":memory:"), [](const QString& m) { fail(m); });
    platform::Registry& reg = *game.Registry;
    reg.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    for (const char* top : {"\\Software\\Vintrok", "\\Software\\Other"})
        reg.DeleteKey(QString::fromLatin1(top));
    for (std::size_t at = 0; at + 4 <= size;) {
        const QString& key = keys()[data[at] % keys().size()];
        const QString& name = names()[data[at + 1] % names().size()];
        const std::uint32_t type = data[at + 2];
        const std::size_t length = std::min<std::size_t>(data[at + 3], size - at - 4);
        const QByteArray bytes(reinterpret_cast<const char*>(data + at + 4), qsizetype(length));
        at += 4 + length;
        if (!reg.OpenKey(key, true))
            fail(QStringLiteral("cannot make ") + key);
        reg.writeValue(name, type, bytes);
    }
    const fuzz::StoreDump before = fuzz::dumpStore(reg);

    // What must be reported: the values the loading reads and cannot read. The loading stops at
    // the first one outside the records, so only the records' ones are all named.
    std::set<QString> unreadable;
    for (const fuzz::StoredValue& v : before.values) {
        const std::optional<Read> read = readOf(foldedKey(v), v.value.name.toCaseFolded());
        if (read && read->reported && !readable(read->reader, v.value))
            unreadable.insert(v.value.name.toCaseFolded());
    }

    platform::Application::clearRecorded();
    platform::guarded([&] {
        game.InitReg();
        game.LoadRecords();
        game.BuildRecentList();
        game.LoadSettings();
        game.LoadFonts();
    });
    while (game.pict->Count() > 3)
        game.pict->Delete(3);

    static const QRegularExpression message(QStringLiteral("^(Invalid data type for|Failed to get data for) '(.*)'$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QStringList& shown = platform::Application::shownErrors();
    if (unreadable.empty() != shown.isEmpty())
        fail(QStringLiteral("%1 unreadable values, %2 errors shown: %3").arg(unreadable.size()).arg(shown.size()).arg(shown.join(QStringLiteral(" / "))));
    for (const QString& error : shown) {
        const QRegularExpressionMatch m = message.match(error);
        if (!m.hasMatch() || !unreadable.count(m.captured(2).toCaseFolded()))
            fail(QStringLiteral("an unexpected error: ") + error);
    }

    // Every value stays as it was, but for the hint modes written over with 0; new values are
    // only the defaults the loading writes.
    const fuzz::StoreDump after = fuzz::dumpStore(reg);
    std::map<QString, const fuzz::StoredValue*> kept;
    for (const fuzz::StoredValue& v : after.values)
        kept[folded(v)] = &v;
    for (const fuzz::StoredValue& v : before.values) {
        const auto it = kept.find(folded(v));
        if (it == kept.end())
            fail(QStringLiteral("a value went missing: ") + folded(v));
        const RegValue& now = it->second->value;
        const bool same = now.type == v.value.type && now.data == v.value.data;
        const bool hintReset = foldedKey(v) == foldedKeys().settingsKey
                               && (v.value.name.toCaseFolded() == QStringLiteral("pictshownum")
                                   || v.value.name.toCaseFolded() == QStringLiteral("pictshowpart"))
                               && now.type == platform::REG_DWORD && now.data == QByteArray(4, '\0');
        if (!same && !hintReset)
            fail(QStringLiteral("a value was changed: ") + folded(v));
        kept.erase(it);
    }
    for (const auto& [name, v] : kept)
        if (!writtenByLoading(foldedKey(*v), v->value.name.toCaseFolded()))
            fail(QStringLiteral("a value was added: ") + name);
    for (const QString& key : before.keys)
        if (!after.keys.contains(key))
            fail(QStringLiteral("a key went missing: ") + key);
    return 0;
}
