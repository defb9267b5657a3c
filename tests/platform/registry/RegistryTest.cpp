// The registry store: the TRegistry operations with their exact messages, names
// without regard to case, the operating system's owner key, and what becomes of the
// store when processes share it, die while writing or find it damaged.
#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/registry/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <pwd.h>
#include <sqlite3.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

// Drives Registry objects on SQLite stores, most of them one file in a temporary folder new for
// the test, and compares returned values, the text of thrown Errors and the errors Application
// recorded. The usual path is open(), which selects the root, then OpenKey with true to create the
// key, then typed reads and writes; writeValue and readValue go beneath these to the raw type and
// bytes. A second Registry on the same path, or a forked child, shows what is committed rather
// than merely held by the writer. Tests that swap the file's content first let their Registry
// objects go out of scope.
const QString kGame = QStringLiteral("\\Software\\Vintrok\\Сдвигунки");

// Catches platform Error and lets other exceptions through, so those fail the test. An operation
// that succeeds gives an empty string, so comparing the result with an expected message also fails
// when nothing was thrown.
QString errorOf(const std::function<void()>& op)
{
    try {
        op();
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

// Takes ints because values such as 0xfb do not fit a signed char and would be refused as
// narrowing in a braced list. The cast keeps the low eight bits.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// The mask drops the file type bits, leaving the nine permission bits. A path that cannot be
// examined gives -1, which equals no mode.
int fileMode(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// GoogleTest builds a new fixture object for each test, so the folder and the store in it are
// never shared between two tests.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Application's functions are static and what they recorded outlives a test. Without
        // clearing, an error left by one test would be counted in the next, where the size of
        // shownErrors is compared exactly.
        Application::setTestMode(true);
        Application::clearRecorded();
        ASSERT_TRUE(dir.isValid());
    }

    // The vintrok folder does not exist at the start. Tests that put their own content at this
    // path must make the folder first; otherwise opening the store makes it.
    QString storePath() const { return dir.filePath(QStringLiteral("vintrok/registry.sqlite3")); }

    // Each call makes a separate Registry on the same file, with the root selected and no key
    // open. Holding two results at once therefore gives two independent views of one store.
    std::unique_ptr<Registry> open()
    {
        auto r = std::make_unique<Registry>(storePath());
        r->SetRootKey(HKEY_LOCAL_MACHINE);
        return r;
    }

    // Removes the folder when the fixture is destroyed. A test's local Registry objects are gone
    // by then, because the body's locals end before the fixture does.
    QTemporaryDir dir;
};

// ---- reading ------------------------------------------------------------------------

TEST_F(RegistryTest, ReadsEachKindWithItsErrors)
{
    auto reg = open();
    ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), true));
    // The double 1.5 is 0x3FF8000000000000, and its bytes are stored lowest first.
    const QByteArray onePointFive = bytes({0, 0, 0, 0, 0, 0, 0xf8, 0x3f});
    // writeValue takes the type and bytes as they are, so the test can store sizes the typed
    // writers would not produce, such as a two-byte or eight-byte REG_DWORD.
    reg->writeValue(QStringLiteral("sz"), REG_SZ, textValueBytes(QStringLiteral("Привет")));
    reg->writeValue(QStringLiteral("expand"), REG_EXPAND_SZ, textValueBytes(QStringLiteral("%HOME%\\x")));
    // Two terminated texts in one value: ReadString must stop at the first terminator and return
    // "ab".
    reg->writeValue(QStringLiteral("szZero"), REG_SZ, textValueBytes(QStringLiteral("ab")) + textValueBytes(QStringLiteral("cd")));
    // The sizes noted on these lines decide which error a numeric read gives. Text counts one byte
    // per character plus the terminator: "abc" makes 4 and fits an integer, "1234567" makes 8 and
    // fits a double, "12345678" makes 9 and fits neither.
    reg->writeValue(QStringLiteral("text3"), REG_SZ, textValueBytes(QStringLiteral("abc")));         // 4 bytes as 8-bit text
    reg->writeValue(QStringLiteral("text7"), REG_SZ, textValueBytes(QStringLiteral("1234567")));     // 8
    reg->writeValue(QStringLiteral("text8"), REG_SZ, textValueBytes(QStringLiteral("12345678")));    // 9
    reg->writeValue(QStringLiteral("dword"), REG_DWORD, bytes({0xfb, 0xff, 0xff, 0xff}));
    reg->writeValue(QStringLiteral("dword0"), REG_DWORD, bytes({0, 0, 0, 0}));
    // Data shorter than an integer is accepted with the missing high bytes as zero: 0x34, 0x12
    // reads as 0x1234, which is 4660.
    reg->writeValue(QStringLiteral("dword2"), REG_DWORD, bytes({0x34, 0x12}));
    reg->writeValue(QStringLiteral("dword8"), REG_DWORD, QByteArray(8, '\1'));
    reg->writeValue(QStringLiteral("bin8"), REG_BINARY, onePointFive);
    reg->writeValue(QStringLiteral("bin4"), REG_BINARY, QByteArray(4, '\0'));
    reg->writeValue(QStringLiteral("bin9"), REG_BINARY, QByteArray(9, '\0'));
    reg->writeValue(QStringLiteral("binEmpty"), REG_BINARY, QByteArray());
    // Read back below as "СДВИГ" and "сдвиг", so case must be folded beyond ASCII. SQLite's
    // built-in NOCASE folds only the 26 Latin letters and would not find it.
    reg->writeValue(QStringLiteral("Сдвиг"), REG_DWORD, bytes({7, 0, 0, 0}));

    enum Op { Str, Int, Bool, Float, Date };
    struct Case {
        Op op;
        const char* name;
        const char* expected; // the result as text, or the error's message
    };
    // For numeric reads the size is checked before the type. Data larger than the target, or no
    // value, gives "Failed to get data"; data that fits but has the wrong type gives "Invalid data
    // type". So ReadInteger on the 7-byte "sz" fails the first way and on the 4-byte "text3" the
    // second. A float also needs the full 8 bytes, so "bin4" is an invalid type although it is
    // binary. ReadString differs: a missing value is an empty text, not an error.
    const Case cases[] = {
        {Str, "sz", "Привет"},
        {Str, "SZ", "Привет"},
        {Str, "expand", "%HOME%\\x"},
        {Str, "szZero", "ab"},
        {Str, "missing", ""},
        {Str, "binEmpty", ""},
        {Str, "dword", "Invalid data type for 'dword'"},
        {Str, "bin8", "Invalid data type for 'bin8'"},
        {Int, "dword", "-5"},
        {Int, "DWord", "-5"},
        {Int, "СДВИГ", "7"},
        {Int, "dword2", "4660"},
        {Int, "missing", "Failed to get data for 'missing'"},
        {Int, "dword8", "Failed to get data for 'dword8'"},
        {Int, "sz", "Failed to get data for 'sz'"},
        {Int, "text3", "Invalid data type for 'text3'"},
        {Int, "bin4", "Invalid data type for 'bin4'"},
        {Bool, "dword", "true"},
        {Bool, "dword0", "false"},
        {Bool, "missing", "Failed to get data for 'missing'"},
        {Float, "bin8", "1.5"},
        {Float, "BIN8", "1.5"},
        {Float, "missing", "Failed to get data for 'missing'"},
        {Float, "bin9", "Failed to get data for 'bin9'"},
        {Float, "text8", "Failed to get data for 'text8'"},
        {Float, "bin4", "Invalid data type for 'bin4'"},
        {Float, "dword", "Invalid data type for 'dword'"},
        {Float, "text7", "Invalid data type for 'text7'"},
        {Date, "bin8", "1.5"},
        {Date, "bin9", "Failed to get data for 'bin9'"},
        {Date, "dword8", "Invalid data type for 'dword8'"},
        {Date, "dword", "Invalid data type for 'dword'"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        QString got;
        // The result and the error message land in the same variable, so one table column can hold
        // either, and a read that wrongly succeeds shows up as a mismatch.
        try {
            switch (c.op) {
            case Str: got = reg->ReadString(name); break;
            case Int: got = QString::number(reg->ReadInteger(name)); break;
            case Bool: got = reg->ReadBool(name) ? QStringLiteral("true") : QStringLiteral("false"); break;
            case Float: got = QString::number(reg->ReadFloat(name)); break;
            case Date: got = QString::number(reg->ReadDateTime(name)); break;
            }
        } catch (const Error& e) {
            got = e.message();
        }
        EXPECT_EQ(got.toStdString(), c.expected) << "op " << c.op << " of " << c.name;
    }
    // ReadString gives an empty text both for a missing value and for one with no data;
    // ValueExists is what tells them apart.
    EXPECT_TRUE(reg->ValueExists(QStringLiteral("BINEMPTY")));
    EXPECT_TRUE(reg->ValueExists(QStringLiteral("сдвиг")));
    EXPECT_FALSE(reg->ValueExists(QStringLiteral("missing")));
}

// ---- writing --------------------------------------------------------------------------

TEST_F(RegistryTest, WritesStoreTheRegistryKindsAndBytes)
{
    auto reg = open();
    ASSERT_TRUE(reg->OpenKey(kGame, true));
    // The write is kept as a function so that it runs in the loop, just before its own value is
    // read back.
    struct Case {
        std::function<void()> write;
        const char* name;
        std::uint32_t type;
        QByteArray data;
    };
    // Text is stored as UTF-16, low byte first, with a two-byte terminator: Ё is U+0401, hence 01
    // 04, and an empty text still stores 00 00. Integers are four bytes, so -2 is fe ff ff ff.
    // Doubles are eight bytes, so -0.5, which is 0xBFE0000000000000, ends in e0 bf.
    const Case cases[] = {
        {[&] { reg->WriteString(QStringLiteral("s"), QStringLiteral("Ёж")); }, "s", REG_SZ, bytes({0x01, 0x04, 0x36, 0x04, 0, 0})},
        {[&] { reg->WriteString(QStringLiteral("e"), QString()); }, "e", REG_SZ, bytes({0, 0})},
        {[&] { reg->WriteExpandString(QStringLiteral("x"), QStringLiteral("%A%")); }, "x", REG_EXPAND_SZ, textValueBytes(QStringLiteral("%A%"))},
        {[&] { reg->WriteInteger(QStringLiteral("i"), -2); }, "i", REG_DWORD, bytes({0xfe, 0xff, 0xff, 0xff})},
        {[&] { reg->WriteInteger(QStringLiteral("c"), int(0x80000008u)); }, "c", REG_DWORD, bytes({0x08, 0, 0, 0x80})},
        {[&] { reg->WriteBool(QStringLiteral("b"), true); }, "b", REG_DWORD, bytes({1, 0, 0, 0})},
        {[&] { reg->WriteFloat(QStringLiteral("f"), 1.0); }, "f", REG_BINARY, bytes({0, 0, 0, 0, 0, 0, 0xf0, 0x3f})},
        {[&] { reg->WriteDateTime(QStringLiteral("d"), -0.5); }, "d", REG_BINARY, bytes({0, 0, 0, 0, 0, 0, 0xe0, 0xbf})},
    };
    for (const Case& c : cases) {
        c.write();
        // readValue gives an empty optional when there is no such value, so this must be asserted
        // before the members are used. The bytes are compared as hex to make a failure readable.
        const std::optional<RegValue> v = reg->readValue(QString::fromUtf8(c.name));
        ASSERT_TRUE(v) << c.name;
        EXPECT_EQ(v->type, c.type) << c.name;
        EXPECT_EQ(v->data.toHex().toStdString(), c.data.toHex().toStdString()) << c.name;
    }
    // 0x80000008 has its top bit set and is negative as an int; the same bit pattern must come
    // back.
    EXPECT_EQ(reg->ReadInteger(QStringLiteral("c")), int(0x80000008u));
    EXPECT_EQ(reg->ReadDateTime(QStringLiteral("d")), -0.5);
}

TEST_F(RegistryTest, ReplacingAValueKeepsOneValueUnderItsFirstName)
{
    auto reg = open();
    ASSERT_TRUE(reg->OpenKey(kGame, true));
    reg->WriteString(QStringLiteral("PictShowNum"), QStringLiteral("2"));
    // Differs from the first write in case, type and data. The type and data are replaced, but the
    // spelling from the first write stays in the list of names.
    reg->WriteInteger(QStringLiteral("PICTSHOWNUM"), 0);
    EXPECT_EQ(reg->GetValueNames(), QStringList{QStringLiteral("PictShowNum")});
    EXPECT_EQ(reg->ReadInteger(QStringLiteral("pictshownum")), 0);
}

TEST_F(RegistryTest, EveryTextRoundTrips)
{
    auto reg = open();
    ASSERT_TRUE(reg->OpenKey(kGame, true));
    // Collects the Cyrillic characters from U+0401 to U+045F, 95 of them.
    QString all1251;
    for (char16_t c = 0x401; c <= 0x45f; ++c)
        all1251 += QChar(c);
    // The emoji takes two UTF-16 units, and the lone 0xD800 is half of such a pair. That half has
    // no valid UTF-8 form, so storing the text as UTF-8 would lose it. The last text takes 40,000
    // bytes before its terminator.
    const QString texts[] = {
        all1251 + QStringLiteral("№«»—€‰"),
        QStringLiteral("/home/игрок/Рисунки/кот \"Барсик\"\\1.jpg"),
        QString::fromUtf16(u"\U0001F600 emoji"),
        QString(QChar(0xD800)) + QStringLiteral("half of a pair"),
        QStringLiteral("line\r\nbreak\ttab"),
        QString(20000, QChar(u'я')),
    };
    // The same value name is used throughout, so a long or short text must also fully replace the
    // one before it.
    for (const QString& text : texts) {
        reg->WriteString(QStringLiteral("t"), text);
        EXPECT_EQ(reg->ReadString(QStringLiteral("t")), text);
    }
}

TEST_F(RegistryTest, WritesFailWhereNoValueCanBeKept)
{
    auto reg = open();
    const QString expected = QStringLiteral("Failed to set data for 'Name'");
    EXPECT_EQ(errorOf([&] { reg->WriteString(QStringLiteral("Name"), QStringLiteral("x")); }), expected) << "no key open";

    // The system key can be opened, but its values cannot be written; the refusal comes from the
    // write and reads the same as with no key open.
    ASSERT_TRUE(reg->OpenKey(QString::fromUtf16(kSystemVersionKey), false));
    EXPECT_EQ(errorOf([&] { reg->WriteString(QStringLiteral("Name"), QStringLiteral("x")); }), expected) << "system key";

    ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Чемпионы\\По времени\\chT11"), true));
    // Half of a surrogate pair is refused in a value's name, although the same kind of text is
    // kept when it is the value's data.
    const QString halfPair = QString(QChar(0xDC00));
    EXPECT_EQ(errorOf([&] { reg->WriteInteger(halfPair, 1); }), QStringLiteral("Failed to set data for '%1'").arg(halfPair));

    // Another game removes the key while this one holds it open.
    auto other = open();
    // This removes a key two levels above the one reg holds, and the open key goes with it. The
    // writes that follow must fail rather than bring the key back.
    ASSERT_TRUE(other->DeleteKey(kGame + QStringLiteral("\\Чемпионы")));
    EXPECT_EQ(errorOf([&] { reg->WriteFloat(QStringLiteral("Name"), 1); }), expected) << "key removed";
    EXPECT_FALSE(reg->ValueExists(QStringLiteral("Name")));
}

// ---- keys -----------------------------------------------------------------------------

TEST_F(RegistryTest, CreateKeyMakesMissingParentsAndNamesIgnoreCase)
{
    auto reg = open();
    EXPECT_FALSE(reg->KeyExists(QStringLiteral("\\Software\\Vintrok")));
    reg->CreateKey(kGame + QStringLiteral("\\Чемпионы\\По количеству ходов"));
    // The parents exist after the single CreateKey, whatever case they are asked for in. The last
    // path also shows that a trailing backslash is ignored.
    for (const char* path : {"\\Software\\Vintrok", "\\SOFTWARE\\VINTROK\\СДВИГУНКИ", "\\software\\vintrok\\сдвигунки\\чемпионы",
                             "\\Software\\Vintrok\\Сдвигунки\\Чемпионы\\ПО КОЛИЧЕСТВУ ХОДОВ\\"})
        EXPECT_TRUE(reg->KeyExists(QString::fromUtf8(path))) << path;
    EXPECT_FALSE(reg->KeyExists(kGame + QStringLiteral("\\Чемпионы\\По времени")));
    EXPECT_FALSE(reg->HasCurrentKey()) << "CreateKey does not open the key";

    reg->CreateKey(QStringLiteral("\\software\\vintrok")); // existing: no error, no second key
    ASSERT_TRUE(reg->OpenKey(QStringLiteral("\\Software"), false));
    // Nothing here created Microsoft: it is there as a parent of the system version key. Vintrok
    // appears once and in its first spelling, although the later call used lower case.
    EXPECT_EQ(reg->GetKeyNames(), (QStringList{QStringLiteral("Microsoft"), QStringLiteral("Vintrok")}));
}

TEST_F(RegistryTest, CreateKeyFailsWithThePathItWasGiven)
{
    auto reg = open();
    const QString sys = QString::fromUtf16(kSystemVersionKey);
    // The refused paths are, in turn, one with an empty part, one with a name of 256 characters,
    // one below the read-only system key and one with half a surrogate pair.
    const QString paths[] = {
        QStringLiteral("\\Software\\\\Vintrok"),
        QStringLiteral("\\Software\\") + QString(256, QChar(u'к')),
        sys + QStringLiteral("\\Run"),
        QStringLiteral("\\Software\\a") + QString(QChar(0xD800)),
    };
    for (const QString& path : paths) {
        EXPECT_EQ(errorOf([&] { reg->CreateKey(path); }), QStringLiteral("Failed to create key %1").arg(path));
        // OpenKey, even when asked to create, refuses the same paths but says so by returning
        // false where CreateKey throws.
        EXPECT_FALSE(reg->OpenKey(path, true));
    }
    EXPECT_FALSE(reg->KeyExists(QStringLiteral("\\Software\\Vintrok"))) << "nothing half made";
    // SetRootKey accepts a root it does not know without throwing; the error appears at the first
    // attempt to create a key there.
    reg->SetRootKey(0x12345);
    EXPECT_EQ(errorOf([&] { reg->CreateKey(kGame); }), QStringLiteral("Failed to create key %1").arg(kGame)) << "unknown hive";
}

TEST_F(RegistryTest, OpenKeyKeepsTheCurrentKeyWhenItFails)
{
    auto reg = open();
    const QString settings = kGame + QStringLiteral("\\Настройка");
    ASSERT_TRUE(reg->OpenKey(settings, true));
    reg->WriteInteger(QStringLiteral("sqbwidth"), 3);

    EXPECT_FALSE(reg->OpenKey(kGame + QStringLiteral("\\Рисунки"), false));
    // The empty part between the two backslashes makes this fail even though creation is allowed.
    EXPECT_FALSE(reg->OpenKey(QStringLiteral("\\a\\\\b"), true));
    EXPECT_FALSE(reg->KeyExists(kGame + QStringLiteral("\\Рисунки")));
    EXPECT_TRUE(reg->KeyExists(QStringLiteral("\\Software"))); // does not move the current key either
    // CurrentPath has no leading backslash, hence mid(1). It must still name the key opened before
    // the failed attempts, and the read below proves that key is still usable.
    EXPECT_EQ(reg->CurrentPath(), settings.mid(1));
    EXPECT_EQ(reg->ReadInteger(QStringLiteral("SQBWIDTH")), 3);

    EXPECT_TRUE(reg->OpenKey(QStringLiteral("\\SOFTWARE\\vintrok\\СДВИГУНКИ\\настройка"), false));
    EXPECT_EQ(reg->ReadInteger(QStringLiteral("sqbwidth")), 3);
}

TEST_F(RegistryTest, RelativePathsStartAtTheCurrentKey)
{
    auto reg = open();
    reg->CreateKey(QStringLiteral("Font1")); // no key open: under the root
    EXPECT_TRUE(reg->KeyExists(QStringLiteral("\\Font1")));

    ASSERT_TRUE(reg->OpenKey(kGame, true));
    // Without a leading backslash the path is taken from the key opened just above, so this opens
    // Настройка under kGame and not under the root.
    ASSERT_TRUE(reg->OpenKey(QStringLiteral("Настройка"), true));
    reg->CreateKey(QStringLiteral("Font1"));
    EXPECT_TRUE(reg->KeyExists(QStringLiteral("font1")));
    EXPECT_TRUE(reg->KeyExists(kGame + QStringLiteral("\\Настройка\\Font1")));
    ASSERT_TRUE(reg->OpenKey(QStringLiteral("Font1"), false));
    EXPECT_EQ(reg->CurrentPath(), kGame.mid(1) + QStringLiteral("\\Настройка\\Font1"));

    // The root is the one already selected, and yet the open key is closed. With no key open,
    // reads behave as if the value were missing: ReadString is empty and ReadInteger throws.
    reg->SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(reg->HasCurrentKey()) << "selecting the root closes the key";
    EXPECT_FALSE(reg->ValueExists(QStringLiteral("x")));
    EXPECT_EQ(reg->ReadString(QStringLiteral("x")), QString());
    EXPECT_EQ(errorOf([&] { reg->ReadInteger(QStringLiteral("x")); }), QStringLiteral("Failed to get data for 'x'"));
}

TEST_F(RegistryTest, EnumeratesAndDeletes)
{
    auto reg = open();
    ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Чемпионы\\По времени\\chT12"), true));
    reg->WriteString(QStringLiteral("Name"), QStringLiteral("Вася"));
    reg->WriteFloat(QStringLiteral("Result"), 0.001);
    reg->WriteFloat(QStringLiteral("DateTime"), 45000.5);
    reg->WriteString(QStringLiteral("name"), QStringLiteral("Петя"));
    // Writing "name" replaced the value "Name", so there are three names and not four. They come
    // in the order in which they were first written.
    EXPECT_EQ(reg->GetValueNames(), (QStringList{QStringLiteral("Name"), QStringLiteral("Result"), QStringLiteral("DateTime")}));
    EXPECT_TRUE(reg->DeleteValue(QStringLiteral("RESULT")));
    // The result tells whether something was removed, so a second delete of the same value gives
    // false.
    EXPECT_FALSE(reg->DeleteValue(QStringLiteral("Result")));
    EXPECT_EQ(reg->GetValueNames(), (QStringList{QStringLiteral("Name"), QStringLiteral("DateTime")}));

    reg->CreateKey(kGame + QStringLiteral("\\Чемпионы\\По времени\\chT11"));
    reg->CreateKey(kGame + QStringLiteral("\\Чемпионы\\По времени\\chT103"));
    ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Чемпионы\\По времени"), false));
    // Key names come sorted as text, unlike value names: chT12 was made first and chT103 last, but
    // chT103 leads because '0' sorts before '1' at the fifth character.
    EXPECT_EQ(reg->GetKeyNames(), (QStringList{QStringLiteral("chT103"), QStringLiteral("chT11"), QStringLiteral("chT12")}));

    // Deletes the whole tree below the key, here По времени and its three subkeys, while the
    // parent kGame stays.
    EXPECT_TRUE(reg->DeleteKey(kGame + QStringLiteral("\\Чемпионы")));
    EXPECT_FALSE(reg->KeyExists(kGame + QStringLiteral("\\Чемпионы\\По времени\\chT12")));
    EXPECT_TRUE(reg->KeyExists(kGame));
    EXPECT_FALSE(reg->DeleteKey(kGame + QStringLiteral("\\Чемпионы")));
    // These are the root and keys on the path to the system key. Deleting one would take the
    // system key with it, so it is refused.
    for (const char* kept : {"\\", "\\SOFTWARE", "\\Software\\Microsoft\\Windows\\CurrentVersion"})
        EXPECT_FALSE(reg->DeleteKey(QString::fromUtf8(kept))) << kept;
}

TEST_F(RegistryTest, TheSystemKeyTellsTheAccountOwnerAndStaysReadOnly)
{
    auto reg = open();
    const QString sys = QString::fromUtf16(kSystemVersionKey);
    EXPECT_TRUE(reg->KeyExists(sys.toUpper()));
    ASSERT_TRUE(reg->OpenKey(sys, false));
    EXPECT_TRUE(reg->ValueExists(QStringLiteral("registeredowner")));
    EXPECT_EQ(reg->GetValueNames(), QStringList{QStringLiteral("RegisteredOwner")});

    // The result points to storage that a later lookup may overwrite, so the expected text is
    // copied out before the Registry is asked.
    const struct passwd* pw = ::getpwuid(::getuid());
    ASSERT_NE(pw, nullptr);
    // The field holds parts separated by commas, the first being the full name: "Full Name,Room
    // 5,123" gives "Full Name". When that part is blank, the login name stands in for it.
    QString expected = QString::fromLocal8Bit(pw->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
    if (expected.isEmpty())
        expected = QString::fromLocal8Bit(pw->pw_name);
    EXPECT_EQ(reg->ReadString(QStringLiteral("RegisteredOwner")), expected);
    EXPECT_EQ(registeredOwner(), expected);
    // A refused delete returns false instead of throwing, and the owner must still be readable
    // afterwards.
    EXPECT_FALSE(reg->DeleteValue(QStringLiteral("RegisteredOwner")));
    EXPECT_EQ(reg->ReadString(QStringLiteral("RegisteredOwner")), expected);
    EXPECT_FALSE(reg->ValueExists(QStringLiteral("ProductName")));
}

// ---- the store file -------------------------------------------------------------------

TEST_F(RegistryTest, StoreLivesUnderTheConfigFolderWithPrivateModes)
{
    // The environment belongs to the whole process, so the old value is put back below. A null
    // array means the variable was not set, which differs from set but empty, and it is then unset
    // again.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    EXPECT_EQ(Registry::defaultStorePath(), storePath());
    // The XDG rules call for absolute paths, so a relative value is ignored and the folder under
    // HOME is used.
    qputenv("XDG_CONFIG_HOME", "relative/dir");
    EXPECT_EQ(Registry::defaultStorePath(), qEnvironmentVariable("HOME") + QStringLiteral("/.config/vintrok/registry.sqlite3"));
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);

    // Neither config nor vintrok exists yet, so both folders are made by the Registry and their
    // modes can be checked. The temporary folder itself was made by Qt.
    const QString path = dir.filePath(QStringLiteral("config/vintrok/registry.sqlite3"));
    {
        // The block closes this store, so the value read at the end must come from the file.
        Registry reg(path);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(kGame, true));
        reg.WriteInteger(QStringLiteral("x"), 1);
        EXPECT_FALSE(reg.isTemporary());
    }
    EXPECT_EQ(fileMode(dir.filePath(QStringLiteral("config"))), 0700);
    EXPECT_EQ(fileMode(dir.filePath(QStringLiteral("config/vintrok"))), 0700);
    EXPECT_EQ(fileMode(path), 0600);
    Registry again(path);
    again.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(again.OpenKey(kGame, false));
    EXPECT_EQ(again.ReadInteger(QStringLiteral("x")), 1);
    EXPECT_TRUE(Application::shownErrors().isEmpty());
}

TEST_F(RegistryTest, TwoConnectionsWriteInTurnAndSeeEachOther)
{
    auto a = open();
    auto b = open();
    ASSERT_TRUE(a->OpenKey(kGame, true));
    ASSERT_TRUE(b->OpenKey(QStringLiteral("\\SOFTWARE\\VINTROK\\СДВИГУНКИ"), false));
    for (int i = 0; i < 100; ++i) {
        // The roles swap each time: b writes 0, a writes 1, and so on. Both stay open throughout,
        // so a reader that kept old data from its earlier turn would fail.
        Registry& writer = i % 2 ? *a : *b;
        Registry& reader = i % 2 ? *b : *a;
        writer.WriteInteger(QStringLiteral("turn"), i);
        writer.CreateKey(QStringLiteral("k%1").arg(i));
        ASSERT_EQ(reader.ReadInteger(QStringLiteral("TURN")), i);
        ASSERT_TRUE(reader.KeyExists(QStringLiteral("K%1").arg(i)));
    }
}

// Runs body in a child process; its exit status is 0 when body returned normally.
pid_t forkChild(const std::function<void()>& body)
{
    // The child starts with a copy of the parent's memory, including the test's temporary folder
    // object. It leaves through _exit, which runs no destructors, so it cannot delete the folder
    // the parent still uses or go on to run the remaining tests.
    const pid_t pid = ::fork();
    if (pid == 0) {
        int status = 0;
        // Catches everything so that no exception unwinds into the copied test runner; the parent
        // sees it as exit status 2.
        try {
            body();
        } catch (...) {
            status = 2;
        }
        ::_exit(status);
    }
    return pid;
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceMeetNoLockErrors)
{
    // The returned object is destroyed at the end of this statement, so no open SQLite connection
    // is carried into the children, where SQLite does not allow it to be used.
    open(); // the store exists before both start
    constexpr int kWrites = 300;
    std::vector<pid_t> children;
    for (const char* prefix : {"a", "b"}) {
        children.push_back(forkChild([&] {
            Registry reg(storePath(), [](const QString&) {});
            reg.SetRootKey(HKEY_LOCAL_MACHINE);
            for (int i = 0; i < kWrites; ++i) {
                // The writes are spread over seven keys for each prefix, so 0, 7 and 14 share one,
                // and both keys and values are created while the other process writes. Trouble is
                // thrown because a GoogleTest failure recorded in the child would never reach the
                // parent.
                if (!reg.OpenKey(kGame + QStringLiteral("\\Чемпионы\\%1%2").arg(QLatin1String(prefix)).arg(i % 7), true))
                    throw Error(QStringLiteral("open failed"));
                reg.WriteInteger(QStringLiteral("v%1").arg(i), i);
            }
        }));
    }
    for (pid_t pid : children) {
        // Starts at a value the wait must replace. A write that met a lock error would have thrown
        // in the child, giving a status other than zero.
        int status = -1;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    auto reg = open();
    for (const char* prefix : {"a", "b"})
        for (int i = 0; i < kWrites; ++i) {
            ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Чемпионы\\%1%2").arg(QLatin1String(prefix)).arg(i % 7), false));
            ASSERT_EQ(reg->ReadInteger(QStringLiteral("v%1").arg(i)), i);
        }
}

TEST_F(RegistryTest, AGameKilledWhileWritingLosesNothingItHadWritten)
{
    // The child sends each index through this pipe after its key and both values are written, so
    // an index that arrives names an entry that must survive.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = forkChild([&] {
        ::close(fds[0]);
        Registry reg(storePath(), [](const QString&) {});
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        for (int i = 0;; ++i) {
            reg.OpenKey(kGame + QStringLiteral("\\Чемпионы\\По времени\\chT%1").arg(i), true);
            reg.WriteString(QStringLiteral("Name"), QStringLiteral("Игрок %1").arg(i));
            // The same division is repeated in the check below, and the values are compared
            // exactly because a double is stored with its full eight bytes.
            reg.WriteFloat(QStringLiteral("Result"), i / 86400.0);
            if (::write(fds[1], &i, sizeof i) != sizeof i) // reported only once committed
                return;
        }
    });
    ::close(fds[1]);
    // The parent has just closed its own write end. If the child died early, read would then
    // report the end instead of waiting forever, and the size check further down would fail.
    std::vector<int> committed;
    int i;
    while (committed.size() < 200 && ::read(fds[0], &i, sizeof i) == sizeof i)
        committed.push_back(i);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Confirms that the child was ended by the signal and had not returned on its own, so it was
    // cut off while still at work.
    EXPECT_TRUE(WIFSIGNALED(status));
    // The child may have reported more entries between the 200th and the kill. They were committed
    // too, so they are read from the pipe and checked with the others.
    while (::read(fds[0], &i, sizeof i) == sizeof i)
        committed.push_back(i);
    ::close(fds[0]);
    ASSERT_GE(committed.size(), 200u);

    // This open also has to recover whatever the killed process left unfinished, and must not take
    // the store for a damaged one.
    auto reg = open();
    EXPECT_TRUE(Application::shownErrors().isEmpty()) << Application::shownErrors().join('\n').toStdString();
    for (int n : committed) {
        ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Чемпионы\\По времени\\chT%1").arg(n), false)) << n;
        EXPECT_EQ(reg->ReadString(QStringLiteral("Name")), QStringLiteral("Игрок %1").arg(n));
        EXPECT_EQ(reg->ReadFloat(QStringLiteral("Result")), n / 86400.0);
    }
}

// The inner block closes the store before its file is read, so the bytes belong to a store that
// nobody holds open.
QByteArray validStoreBytes(const QString& path)
{
    {
        Registry reg(path);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        reg.OpenKey(QStringLiteral("\\Software\\Vintrok\\Сдвигунки\\Настройка"), true);
        // Each text takes 202 bytes, so 200 of them make over 40,000 bytes, enough for a file that
        // can be cut in the middle and still hold many pages.
        for (int i = 0; i < 200; ++i)
            reg.WriteString(QStringLiteral("v%1").arg(i), QString(100, QChar(u'ж')));
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A database of some other program: sound, but not a registry store.
QByteArray foreignDatabaseBytes(const QString& path)
{
    // Uses SQLite directly, because a Registry would turn the file into a store of its own.
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES('hello');", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST_F(RegistryTest, ADamagedStoreIsKeptAsideAndANewOneStarted)
{
    const QByteArray valid = validStoreBytes(dir.filePath(QStringLiteral("valid.sqlite3")));
    ASSERT_GT(valid.size(), 4096);
    struct Case {
        const char* what;
        QByteArray content;
    };
    // An SQLite header is 100 bytes, so 60 bytes cut it short, while half of the file keeps the
    // header but lacks pages it counts. The last case opens as a proper database, so it can be
    // told apart only by its contents.
    const Case cases[] = {
        {"garbage", QByteArray(5000, '\x5a')},
        {"truncated header", valid.left(60)},
        {"truncated file", valid.left(valid.size() / 2)},
        {"text file", QByteArray("[Settings]\nslowly=1\n")},
        {"another program's database", foreignDatabaseBytes(dir.filePath(QStringLiteral("other.db")))},
    };
    // The files set aside pile up in one folder over the cases. Remembering those already seen
    // picks out the one that belongs to the current case.
    std::set<QString> keptFiles;
    for (const Case& c : cases) {
        Application::clearRecorded();
        QDir().mkpath(QFileInfo(storePath()).path());
        {
            // The block closes the file, which flushes it, before the store is opened on it.
            QFile f(storePath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.content);
        }
        {
            auto reg = open();
            EXPECT_FALSE(reg->isTemporary()) << c.what;
            ASSERT_TRUE(reg->OpenKey(kGame, true)) << c.what;
            reg->WriteInteger(QStringLiteral("fresh"), 1);
        }
        ASSERT_EQ(Application::shownErrors().size(), 1) << c.what;
        const QString message = Application::shownErrors().first();
        const QStringList siblings = QDir(QFileInfo(storePath()).path()).entryList({QStringLiteral("registry.sqlite3.damaged-*")}, QDir::Files);
        QString kept;
        // SQLite may keep -wal and -shm files beside a database. They can match the pattern as
        // well but are not the damaged file itself.
        for (const QString& s : siblings)
            if (!s.endsWith(QLatin1String("-wal")) && !s.endsWith(QLatin1String("-shm")) && !keptFiles.count(s))
                kept = s;
        ASSERT_FALSE(kept.isEmpty()) << c.what;
        keptFiles.insert(kept);
        // The player must be told the full path of the file that was set aside, not just that
        // something went wrong.
        EXPECT_TRUE(message.contains(QFileInfo(storePath()).path() + QLatin1Char('/') + kept)) << message.toStdString();
        QFile keptFile(QFileInfo(storePath()).path() + QLatin1Char('/') + kept);
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), c.content) << c.what << ": kept unchanged";

        Application::clearRecorded();
        auto again = open(); // the new store opens quietly and holds what was written
        ASSERT_TRUE(again->OpenKey(kGame, false)) << c.what;
        EXPECT_EQ(again->ReadInteger(QStringLiteral("fresh")), 1);
        EXPECT_TRUE(Application::shownErrors().isEmpty()) << c.what;
    }
    EXPECT_EQ(keptFiles.size(), std::size(cases)) << "each damaged file kept under its own name";
}

// Start-up opens the player's store while Qt starts; the main window's store takes it
// over, and what the opening found is reported then, on the GUI thread.
TEST_F(RegistryTest, AStoreOpenedInAdvanceIsTakenOverAndReportsOnlyThen)
{
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    // openInAdvance takes no path, so the default path has to be the one open() uses; otherwise
    // the store opened in advance would never be the one asked for.
    ASSERT_EQ(Registry::defaultStorePath(), storePath());
    {
        auto reg = open();
        ASSERT_TRUE(reg->OpenKey(kGame, true));
        reg->WriteInteger(QStringLiteral("kept"), 7);
    }
    Registry::openInAdvance();
    {
        auto reg = open();
        ASSERT_TRUE(reg->OpenKey(kGame, false));
        EXPECT_EQ(reg->ReadInteger(QStringLiteral("kept")), 7);
    }
    EXPECT_TRUE(Application::shownErrors().isEmpty());

    {
        QFile f(storePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(5000, '\x5a'));
    }
    Registry::openInAdvance();
    // The worker moves the damaged file aside before anyone asks for the store...
    const QDir folder(QFileInfo(storePath()).path());
    const auto keptAside = [&] { return !folder.entryList({QStringLiteral("registry.sqlite3.damaged-*")}, QDir::Files).isEmpty(); };
    // The opening runs on another thread, so the test looks every 10 ms, for about five seconds at
    // most, and goes on as soon as the file has been moved.
    for (int waited = 0; waited < 5000 && !keptAside(); waited += 10)
        QThread::msleep(10);
    ASSERT_TRUE(keptAside()) << "the store was not opened in advance";
    EXPECT_TRUE(Application::shownErrors().isEmpty()) << "reported by the worker";
    // ...and the store that takes it over tells the player, once.
    {
        auto reg = open();
        EXPECT_FALSE(reg->isTemporary());
    }
    EXPECT_EQ(Application::shownErrors().size(), 1);
    Application::clearRecorded();
    // The object goes away at once; opening is all that matters here. The damage was already dealt
    // with, so a second message would mean the report was not cleared.
    open();
    EXPECT_TRUE(Application::shownErrors().isEmpty()) << "reported again";
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(RegistryTest, AStoreThatCannotBeOpenedLeavesATemporaryOne)
{
    QDir().mkpath(storePath()); // a folder where the file should be
    // SQLite cannot open a folder as a database. Unlike a damaged file, the folder is not moved
    // aside: the Registry falls back to a store that still takes writes, and isTemporary tells the
    // caller.
    auto reg = open();
    EXPECT_TRUE(reg->isTemporary());
    ASSERT_EQ(Application::shownErrors().size(), 1);
    EXPECT_TRUE(Application::shownErrors().first().contains(storePath()));
    ASSERT_TRUE(reg->OpenKey(kGame, true));
    reg->WriteInteger(QStringLiteral("x"), 5);
    EXPECT_EQ(reg->ReadInteger(QStringLiteral("x")), 5);
    EXPECT_TRUE(QFileInfo(storePath()).isDir()) << "left as it was";
}

TEST_F(RegistryTest, AnInMemoryStoreWorksAlike)
{
    // This is SQLite's own name for a database held in memory. It was asked for and is not a
    // fallback, so isTemporary stays false and no error is shown.
    Registry reg(QStringLiteral(":memory:"));
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(kGame, true));
    reg.WriteFloat(QStringLiteral("f"), 2.5);
    EXPECT_EQ(reg.ReadFloat(QStringLiteral("F")), 2.5);
    EXPECT_FALSE(reg.isTemporary());
    EXPECT_TRUE(Application::shownErrors().isEmpty());
}

} // namespace

// ---- batches ------------------------------------------------------------------------

TEST_F(RegistryTest, AWriteBatchIsSeenWholeOrNotAtAll)
{
    auto writer = open();
    auto reader = open();
    ASSERT_TRUE(writer->OpenKey(kGame, true));
    // Can succeed without creating the key because the writer's OpenKey, made outside a batch, is
    // already committed.
    ASSERT_TRUE(reader->OpenKey(kGame, false));
    // The writes and the new key become visible to other connections together, when the function
    // returns. Until then the reader sees the state from before the batch and is not blocked.
    writer->writeBatch([&] {
        writer->WriteInteger(QStringLiteral("a"), 1);
        writer->CreateKey(QStringLiteral("sub"));
        writer->WriteInteger(QStringLiteral("b"), 2);
        EXPECT_FALSE(reader->ValueExists(QStringLiteral("a"))); // not before the end
    });
    EXPECT_EQ(reader->ReadInteger(QStringLiteral("a")), 1);
    EXPECT_EQ(reader->ReadInteger(QStringLiteral("b")), 2);
    EXPECT_TRUE(reader->KeyExists(QStringLiteral("sub")));
}

TEST_F(RegistryTest, AnErrorInAWriteBatchKeepsWhatWasWrittenBeforeIt)
{
    auto reg = open();
    ASSERT_TRUE(reg->OpenKey(kGame, true));
    const QString message = errorOf([&] {
        reg->writeBatch([&] {
            reg->WriteInteger(QStringLiteral("before"), 1);
            // Closing the key inside the batch makes the next write throw. The error leaves
            // through writeBatch, which still commits what came before it, so a batch is whole
            // against a killed process but not against an exception.
            reg->CloseKey();
            reg->WriteInteger(QStringLiteral("failing"), 2); // no key open
            reg->WriteInteger(QStringLiteral("after"), 3);
        });
    });
    EXPECT_EQ(message, QStringLiteral("Failed to set data for 'failing'"));
    // A separate connection is used so that the check sees what was really committed.
    auto other = open();
    ASSERT_TRUE(other->OpenKey(kGame, false));
    EXPECT_EQ(other->ReadInteger(QStringLiteral("before")), 1);
    EXPECT_FALSE(other->ValueExists(QStringLiteral("after")));
}

TEST_F(RegistryTest, AGameKilledInAWriteBatchLeavesAllOrNone)
{
    {
        // The block closes this connection before the fork. The -1 is a mark: the batch overwrites
        // n0 with 0 first, so finding -1 later proves that the overwrite was undone.
        auto reg = open();
        reg->OpenKey(kGame, true);
        reg->WriteInteger(QStringLiteral("n0"), -1);
    }
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = forkChild([&] {
        ::close(fds[0]);
        Registry reg(storePath(), [](const QString&) {});
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        reg.OpenKey(kGame, true);
        reg.writeBatch([&] {
            for (int i = 0; i < 1000; ++i) {
                reg.WriteInteger(QStringLiteral("n%1").arg(i), i);
                // By now 501 values, n0 to n500, are written but not committed. The byte tells the
                // parent so, and the pause keeps the child inside the batch until the signal
                // comes.
                if (i == 500) {
                    const char ready = 1;
                    if (::write(fds[1], &ready, 1) != 1)
                        return;
                    ::pause(); // killed here, half-way
                }
            }
        });
    });
    ::close(fds[1]);
    char ready = 0;
    // Waits until the child is half-way; killing it sooner could hit it before the batch began and
    // prove nothing.
    ASSERT_EQ(::read(fds[0], &ready, 1), 1);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(fds[0]);

    auto reg = open();
    ASSERT_TRUE(reg->OpenKey(kGame, false));
    // Checks both kinds of change: a replaced value has its old content again, and a new one is
    // gone.
    EXPECT_EQ(reg->ReadInteger(QStringLiteral("n0")), -1);
    EXPECT_FALSE(reg->ValueExists(QStringLiteral("n500")));
}

TEST_F(RegistryTest, AReadBatchCommitsEachWriteAtOnce)
{
    auto reg = open();
    auto other = open();
    ASSERT_TRUE(reg->OpenKey(kGame, true));
    reg->WriteInteger(QStringLiteral("old"), 1);
    // Unlike writeBatch, this must not hold back writes: the other connection sees each one while
    // the function is still running.
    reg->readBatch([&] {
        EXPECT_EQ(reg->ReadInteger(QStringLiteral("old")), 1);
        reg->WriteInteger(QStringLiteral("default"), 7);
        ASSERT_TRUE(other->OpenKey(kGame, false));
        EXPECT_EQ(other->ReadInteger(QStringLiteral("default")), 7); // committed already
        reg->CreateKey(QStringLiteral("made"));
        EXPECT_TRUE(other->KeyExists(QStringLiteral("made")));
        // The other connection can write meanwhile: the batch holds no write lock.
        other->WriteInteger(QStringLiteral("theirs"), 3);
        EXPECT_EQ(reg->ReadInteger(QStringLiteral("default")), 7);
        // A write batch inside a read batch commits at its own end, not at the end of the outer
        // one, and the same holds for the transaction below.
        reg->writeBatch([&] { reg->WriteInteger(QStringLiteral("nested"), 4); });
        EXPECT_EQ(other->ReadInteger(QStringLiteral("nested")), 4);
        reg->transaction([&] { reg->WriteInteger(QStringLiteral("whole"), 5); });
        EXPECT_EQ(other->ReadInteger(QStringLiteral("whole")), 5);
    });
    // Read after the batch has ended, so the value written by the other connection in the meantime
    // must be visible here.
    EXPECT_EQ(reg->ReadInteger(QStringLiteral("theirs")), 3);
}
