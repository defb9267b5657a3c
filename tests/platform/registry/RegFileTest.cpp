// sdvigunki-reg and its .reg files: the registry editor's export format to the byte,
// a store that survives export and import unchanged, REGEDIT4 files from Windows in
// Windows-1251, and broken files refused whole.
#include "RegFile.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/registry/Registry.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Checks reading and writing of .reg files at two levels: by calling regfile's functions in this
// process, and by running the command-line tool on store files in a temporary directory. An import
// test usually fills a store and closes it, writes a .reg file, runs the tool, then reopens the
// store and compares values or a whole dump. Exit status, standard output and standard error are
// part of what is checked, down to the line number a message gives. The messages are expected in
// Russian, since the fixture runs the tool with LANGUAGE=ru unless a test passes another setting.
const QString kGame = QString::fromUtf16(regfile::kGameKey);

// Every key below path with its values (name, type, bytes), one line each.
QStringList dump(Registry& reg, const QString& path = QStringLiteral("\\"))
{
    // The listing is a snapshot for comparing stores: keys and values stand in the order the
    // registry returns them, so a change of order shows as well as a change of content.
    QStringList lines;
    // The key is opened without being created. A missing one becomes a line of its own, so the
    // comparison shows it and the dump itself adds nothing to the store.
    if (!reg.OpenKey(path, false))
        return {QStringLiteral("missing ") + path};
    lines << QStringLiteral("[%1]").arg(reg.CurrentPath());
    for (const QString& name : reg.GetValueNames()) {
        // The bytes are written as hex, so zeros and broken text stay visible. The number 1.0
        // stored as "Result" gives "Result 3 000000000000f03f", with the type number in the
        // middle.
        const std::optional<RegValue> v = reg.readValue(name);
        lines << QStringLiteral("%1 %2 %3").arg(v->name).arg(v->type).arg(QString::fromLatin1(v->data.toHex()));
    }
    for (const QString& child : reg.GetKeyNames()) {
        // The recursive call leaves reg standing on a deeper key, so the parent is opened again
        // before the next child. The list of children was fetched once, before the loop moved
        // anywhere.
        reg.OpenKey(path, false);
        // The root is itself the separator: root and "Software" join to \Software, while a deeper
        // path needs a backslash between the two.
        lines += dump(reg, (path == QLatin1String("\\") ? path : path + QLatin1Char('\\')) + child);
    }
    return lines;
}

// Turns an exported file back into text. The two-byte mark at the start is checked and cut off,
// and a two-byte zero is added, because textFromValueBytes reads registry text, which ends in one;
// a file does not.
QString utf16File(const QByteArray& bytes)
{
    EXPECT_TRUE(bytes.startsWith("\xff\xfe"));
    return textFromValueBytes(bytes.mid(2) + QByteArray(2, '\0'));
}

// Cyrillic and ASCII text as Windows-1251 bytes, written out here by the letters' codes.
QByteArray cp1251(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        // The letters А to я lie in one run in both encodings, so an offset is enough: П is
        // U+041F, and 0xc0 + 0x0f gives 0xcf. Ё, ё and № lie outside the run and are named one by
        // one. A character with no rule fails the test instead of vanishing from the bytes.
        const char16_t u = c.unicode();
        if (u < 0x80)
            out += char(u);
        else if (u >= 0x410 && u <= 0x44f)
            out += char(0xc0 + (u - 0x410));
        else if (u == u'Ё')
            out += char(0xa8);
        else if (u == u'ё')
            out += char(0xb8);
        else if (u == u'№')
            out += char(0xb9);
        else
            ADD_FAILURE() << "no Windows-1251 byte for U+" << std::hex << int(u);
    }
    return out;
}

// What one run of the tool left behind. The status stays outside the tool's 0, 1 and 2 if it
// crashed. Output is kept as raw bytes, since an export is UTF-16 and is compared byte for byte,
// while messages are decoded from UTF-8.
struct ToolRun {
    int status = -1;
    QByteArray out;
    QString err;
};

class RegFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::setTestMode(true);
        // A fatal failure in SetUp skips the test body, so no store is opened under a directory
        // that could not be made.
        ASSERT_TRUE(dir.isValid());
    }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Opens the store of that name in the test's directory; a second call with the same name sees
    // what was written before. The caller owns the registry and lets it go before running the tool
    // on the same file, so that the two do not hold it at once.
    std::unique_ptr<Registry> store(const char* name)
    {
        auto reg = std::make_unique<Registry>(path(name));
        reg->SetRootKey(HKEY_LOCAL_MACHINE);
        return reg;
    }

    // The tool as a player runs it in a locale: only the given locale setting ("LANG=C"),
    // none of the caller's. The tests read its Russian, the language its texts are written
    // in, as parse() gives them in this process, which installs no catalogue. What they
    // compare is the tool's own words: Qt's warning that a locale is not UTF-8 (Qt 6.8
    // and later) is kept out.
    ToolRun tool(const QStringList& args, const QString& locale = QStringLiteral("LANGUAGE=ru"))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("default.warning=false"));
        // An empty string leaves the four variables unset, which is how the language test gets a
        // run with no locale at all. Otherwise the text splits at the first "=" into name and
        // value.
        if (!locale.isEmpty())
            environment.insert(locale.section(QLatin1Char('='), 0, 0), locale.section(QLatin1Char('='), 1));
        QProcess p;
        p.setProcessEnvironment(environment);
        p.start(QStringLiteral(SDV_REG_TOOL), args);
        // Thirty seconds is the limit, after which the test fails instead of hanging.
        EXPECT_TRUE(p.waitForFinished(30000));
        // A crash has no meaningful exit code, so it becomes -1, which matches none of the
        // statuses the tests expect.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // Writes the file and returns its full path, the same text the tool's messages quote. The file
    // is closed on return, so its bytes are on hand when the tool starts. A file of the same name
    // is replaced, which the loops use when they write "win.reg" or "vendor.reg" again.
    QString write(const char* name, const QByteArray& bytes)
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // Made anew for each test and removed with its contents afterwards, so "s.sqlite3" in one test
    // has nothing to do with the same name in another.
    QTemporaryDir dir;
};

TEST_F(RegFileTest, ExportWritesTheRegistryEditorsFormat)
{
    // The registry lives in memory and the export runs in this process, without the tool, so a
    // failure here points at the format itself.
    Registry reg(QStringLiteral(":memory:"));
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(kGame + QStringLiteral("\\Настройка"), true));
    reg.WriteInteger(QStringLiteral("sqbwidth"), 10);
    // The top bit is set, so as an int this is negative. The export has to print the 32 bits as
    // they are, dword:80000008, with no sign.
    reg.WriteInteger(QStringLiteral("Color"), int(0x80000008u));
    reg.WriteString(QStringLiteral("LastUser"), QStringLiteral("Вася \"Пупкин\" C:\\"));
    reg.WriteString(QString(), QStringLiteral("по умолчанию"));
    reg.WriteExpandString(QStringLiteral("x"), QStringLiteral("%A%"));
    reg.WriteFloat(QStringLiteral("Result"), 1.0);
    // A line break cannot stand inside a quoted string of a line-based file, so this text must
    // leave as hex(1), its UTF-16 bytes including the closing zero.
    reg.writeValue(QStringLiteral("lines"), REG_SZ, textValueBytes(QStringLiteral("a\r\nb")));
    // Two bytes are too short for the dword: form, which stands for four. The value falls back to
    // hex(4), which keeps both the type and the odd length.
    reg.writeValue(QStringLiteral("short"), REG_DWORD, QByteArray("\x01\x02", 2));
    reg.writeValue(QStringLiteral("empty"), REG_BINARY, QByteArray());
    QByteArray longData;
    for (int i = 0; i < 60; ++i)
        longData += char(i);
    // Sixty bytes force wrapping. The first line has 11 characters before the data, then 22 bytes
    // at three characters each and the backslash, 78 in all; a 23rd byte would make 81. A
    // continuation line has two spaces and 25 bytes, again 78. The last 13 bytes need no
    // backslash.
    reg.writeValue(QStringLiteral("long"), REG_BINARY, longData);
    // A key without values must still appear in the export as a bare header.
    reg.CreateKey(kGame + QStringLiteral("\\Рисунки"));

    const QString expected = QStringLiteral(
        "Windows Registry Editor Version 5.00\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки]\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки\\Настройка]\r\n"
        "\"sqbwidth\"=dword:0000000a\r\n"
        "\"Color\"=dword:80000008\r\n"
        "\"LastUser\"=\"Вася \\\"Пупкин\\\" C:\\\\\"\r\n"
        "@=\"по умолчанию\"\r\n"
        "\"x\"=hex(2):25,00,41,00,25,00,00,00\r\n"
        "\"Result\"=hex:00,00,00,00,00,00,f0,3f\r\n"
        "\"lines\"=hex(1):61,00,0d,00,0a,00,62,00,00,00\r\n"
        "\"short\"=hex(4):01,02\r\n"
        "\"empty\"=hex:\r\n"
        "\"long\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
        "  16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27,28,29,2a,2b,2c,2d,2e,\\\r\n"
        "  2f,30,31,32,33,34,35,36,37,38,39,3a,3b\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки\\Рисунки]\r\n"
        "\r\n");
    // Both sides are compared as UTF-8 strings, so a failure prints readable Cyrillic.
    const QString got = utf16File(regfile::exportKey(reg, kGame));
    EXPECT_EQ(got.toStdString(), expected.toStdString());
    // The limit of 80 characters is checked on the whole export, so it also covers key headers and
    // quoted text, not just wrapped bytes.
    for (const QString& line : got.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

TEST_F(RegFileTest, ExportThenImportGivesTheSameStore)
{
    {
        // The store is filled inside a block and closed at its end, before the tool opens the same
        // file.
        auto a = store("a.sqlite3");
        ASSERT_TRUE(a->OpenKey(kGame + QStringLiteral("\\Настройка\\Font1"), true));
        a->WriteString(QStringLiteral("Name"), QStringLiteral("Arial"));
        a->WriteInteger(QStringLiteral("Color"), int(0x80000008u));
        a->WriteBool(QStringLiteral("fsBold"), false);
        ASSERT_TRUE(a->OpenKey(kGame + QStringLiteral("\\Рисунки"), true));
        a->WriteString(QStringLiteral("pict1"), QStringLiteral("/home/игрок/Рисунки/кот.jpg"));
        // An empty text is a value in its own right and must come back as one, not be dropped.
        a->WriteString(QStringLiteral("pict2"), QString());
        ASSERT_TRUE(a->OpenKey(kGame + QStringLiteral("\\Чемпионы\\По количеству ходов\\chM103"), true));
        a->WriteString(QStringLiteral("Name"), QStringLiteral("Ёжик № 1"));
        a->WriteInteger(QStringLiteral("Result"), 123);
        a->WriteDateTime(QStringLiteral("DateTime"), 45123.75);
        // Values the editor cannot quote still come back to the same bytes.
        a->writeValue(QStringLiteral("a \"quoted\\\" name"), REG_SZ, QByteArray("a\0b\0\0\0c\0\0\0", 12));
        // A single byte is not even half of a terminated UTF-16 text. Read as a string it would be
        // lost or changed, so the round trip depends on the export noticing it.
        a->writeValue(QStringLiteral("odd"), REG_SZ, QByteArray("x", 1));
        // Type 7 is a list of texts: "a" with its zero, then the empty text's zero that closes the
        // list. Inner zeros must survive, as a string would stop at the first.
        a->writeValue(QStringLiteral("multi"), 7, textValueBytes(QStringLiteral("a")) + textValueBytes(QString()));
        // The unnamed value, with 200 bytes, needs many continuation lines, so the import has to
        // join them again.
        a->writeValue(QString(), REG_BINARY, QByteArray(200, '\x7f'));
        a->writeValue(QStringLiteral("qword"), 11, QByteArray(8, '\x01'));
        a->WriteString(QStringLiteral("broken\nline"), QStringLiteral("x\ny"));
        // The name must be gone before the export runs; the line checks that a value once held and
        // deleted leaves no trace that hinders it.
        a->DeleteValue(QStringLiteral("broken\nline")); // a name no .reg file can hold
    }
    const QString file = path("backup.reg");
    // Store a goes to a file and the file into a store b that did not exist before. Whatever b
    // holds of the game afterwards has come through the text format.
    ToolRun exported = tool({QStringLiteral("--store"), path("a.sqlite3"), QStringLiteral("export"), file});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    ToolRun imported = tool({QStringLiteral("--store"), path("b.sqlite3"), QStringLiteral("import"), file});
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();

    auto a = store("a.sqlite3");
    auto b = store("b.sqlite3");
    // The dumps start at the root and cover names, types, bytes and order, which is stricter than
    // reading single values back.
    EXPECT_EQ(dump(*b).join('\n').toStdString(), dump(*a).join('\n').toStdString());
    // Without a file name the export goes to standard output. Made from b and compared with the
    // file made from a, it shows both that the two outlets agree and that a second round changes
    // nothing.
    ToolRun toStdout = tool({QStringLiteral("--store"), path("b.sqlite3"), QStringLiteral("export")});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(toStdout.out, f.readAll()) << "the same file again, here on standard output";
}

TEST_F(RegFileTest, ImportsARegedit4FileInWindows1251)
{
    QByteArray file = cp1251(QStringLiteral(
        "REGEDIT4\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки\\Чемпионы\\По времени\\chT12]\r\n"
        "\"Name\"=\"Ёлкин Пётр\"\r\n"
        "\"Result\"=hex:00,00,00,00,00,00,f0,3f\r\n"
        "\r\n"
        "; the settings\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки\\Настройка]\r\n"
        "\"Имя\"=\"№ 5\"\r\n"
        "\"sqinner\"=dword:00000002\r\n"));
    // hex(2) holds 8-bit bytes in these files: "%Путь%" and its zero.
    file += "\"path\"=hex(2):25," + cp1251(QStringLiteral("П")).toHex() + ",\\\r\n  " + cp1251(QStringLiteral("уть")).toHex(',') + ",25,00\r\n";
    ToolRun r = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), write("win.reg", file)});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    auto reg = store("s.sqlite3");
    // The path is spelled in another case than in the file: keys are found regardless of case,
    // Cyrillic letters included.
    ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\чемпионы\\по времени\\CHT12"), false));
    EXPECT_EQ(reg->ReadString(QStringLiteral("Name")), QStringLiteral("Ёлкин Пётр"));
    // The eight bytes of plain hex are read back as the number 1.0, so the import must keep them
    // untouched and not take them for text.
    EXPECT_EQ(reg->ReadFloat(QStringLiteral("Result")), 1.0);
    ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), false));
    EXPECT_EQ(reg->ReadString(QStringLiteral("ИМЯ")), QStringLiteral("№ 5"));
    EXPECT_EQ(reg->ReadInteger(QStringLiteral("sqinner")), 2);
    const std::optional<RegValue> path = reg->readValue(QStringLiteral("path"));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->type, REG_EXPAND_SZ);
    // In the file the data is 25,cf,f3,f2,fc,25,00, broken after cf by a line continuation: one
    // byte per letter. The store keeps text as UTF-16, so the import has to widen it; copying the
    // seven bytes as they are would fail here though the type is right.
    EXPECT_EQ(path->data, textValueBytes(QStringLiteral("%Путь%")));
}

// A 32-bit game on a 64-bit Windows keeps its tree under WOW6432Node, and without
// administrator rights in the player's VirtualStore copy: both are the game's tree.
TEST_F(RegFileTest, ImportsTheTreeKeptUnderWow6432NodeOrInTheVirtualStore)
{
    // The spelling of the node's name varies in case, since key names do not depend on it.
    const char* const prefixes[] = {
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node",
        "HKEY_LOCAL_MACHINE\\Software\\wow6432node",
        "HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE",
        "HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Wow6432Node",
    };
    int run = 0;
    for (const char* prefix : prefixes) {
        // A store of its own for each prefix: in a shared one the values of the first import would
        // let the later ones pass.
        const QByteArray file = "s" + QByteArray::number(++run) + ".sqlite3";
        // The text is UTF-8 without a mark at the start, so this also exercises the third encoding
        // the reader takes, beside UTF-16 and Windows-1251.
        const QByteArray text = QByteArray("Windows Registry Editor Version 5.00\r\n\r\n[") + prefix
            + "\\Vintrok\\Сдвигунки\\Настройка]\r\n\"sqinner\"=dword:00000002\r\n\r\n[" + prefix
            + "\\Vintrok\\Сдвигунки\\Чемпионы\\По времени\\chT11]\r\n\"Name\"=\"Вася\"\r\n";
        ToolRun r = tool({QStringLiteral("--store"), path(file.constData()), QStringLiteral("import"), write("win.reg", text)});
        ASSERT_EQ(r.status, 0) << prefix << ": " << r.err.toStdString();
        auto reg = store(file.constData());
        EXPECT_EQ(dump(*reg, QStringLiteral("\\")).filter(QStringLiteral("ow6432")), QStringList()) << prefix;
        // The Windows prefix is to be folded away on import. A store where this path exists would
        // have copied the file's layout instead of the game's tree.
        EXPECT_FALSE(reg->KeyExists(QStringLiteral("\\Software\\Classes"))) << prefix;
        // The values are looked for at the game's ordinary place, whatever prefix the file used.
        ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), false)) << prefix;
        EXPECT_EQ(reg->ReadInteger(QStringLiteral("sqinner")), 2) << prefix;
        ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Чемпионы\\По времени\\chT11"), false)) << prefix;
        EXPECT_EQ(reg->ReadString(QStringLiteral("Name")), QStringLiteral("Вася")) << prefix;
    }
}

// The other prefixes open no door to anything else: a foreign key under one of them
// is skipped with its values, and only the game's tree is written.
TEST_F(RegFileTest, AForeignKeyUnderAWindowsPrefixIsSkipped)
{
    const QByteArray text =
        "Windows Registry Editor Version 5.00\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Vintrok\\Сдвигунки\\Настройка]\r\n"
        "\"slowly\"=dword:00000000\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Microsoft\\Windows]\r\n"
        "\"RegisteredOwner\"=\"Hacker\"\r\n";
    const QString file = write("mixed.reg", text);
    ToolRun r = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), file});
    // Skipping is not a failure: the status is 0 and the notice goes to standard error.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err.toStdString(), QStringLiteral("sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке 6: "
                                                  "[HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Microsoft\\Windows]\n")
                                       .arg(file)
                                       .toStdString());
    auto reg = store("s.sqlite3");
    EXPECT_FALSE(reg->KeyExists(QStringLiteral("\\Software\\Classes")));
    ASSERT_TRUE(reg->OpenKey(QString::fromUtf16(kSystemVersionKey), false));
    // The store has an owner's name without any import, and the one in the file must not have
    // replaced it.
    EXPECT_NE(reg->ReadString(QString::fromUtf16(kRegisteredOwner)), QStringLiteral("Hacker"));
    ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), false));
    EXPECT_EQ(reg->ReadInteger(QStringLiteral("slowly")), 0);
}

// Asked for the vendor's key, the registry editor writes it and every program of the vendor
// beside the game: only the game's tree is imported, the rest is skipped and counted.
TEST_F(RegFileTest, ImportsTheGamesTreeFromAnExportOfTheVendorsKey)
{
    struct Case {
        const char* software;
        const char* vendorValue; // a value of the vendor's key itself: it is skipped then
        const char* said;
    };
    const Case cases[] = {
        {"HKEY_LOCAL_MACHINE\\SOFTWARE", "", "пропущено ключей вне дерева игры: 2, первый в строке 5: [HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]"},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node", "",
         "пропущено ключей вне дерева игры: 2, первый в строке 5: [HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Vintrok\\Другая]"},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE", "\"InstallDir\"=\"C:\\\\Vintrok\"\r\n",
         "пропущено ключей вне дерева игры: 3, первый в строке 3: [HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok]"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.software);
        const QByteArray name = "s" + QByteArray::number(++run) + ".sqlite3";
        const QString vendor = QString::fromUtf8(c.software) + QStringLiteral("\\Vintrok");
        // The same %1 opens four headers, so one text serves for both prefixes. The skipped
        // program has a subkey with a value, which counts as a second key.
        const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n[%1]\r\n%2\r\n"
                                            "[%1\\Другая]\r\n\"Name\"=\"чужой\"\r\n\"Level\"=dword:00000003\r\n\r\n"
                                            "[%1\\Другая\\Рекорды]\r\n\"x\"=hex:01\r\n\r\n"
                                            "[%1\\Сдвигунки]\r\n\r\n"
                                            "[%1\\Сдвигунки\\Настройка]\r\n\"sqinner\"=dword:00000002\r\n\r\n")
                                 .arg(vendor, QString::fromUtf8(c.vendorValue));
        // The file is UTF-16 with its mark. textValueBytes ends the text with a two-byte zero, as
        // registry text has, and chopped(2) takes it off, since a file has none.
        const QString file = write("vendor.reg", QByteArray("\xff\xfe", 2) + textValueBytes(text).chopped(2));
        const ToolRun r = tool({QStringLiteral("--store"), path(name.constData()), QStringLiteral("import"), file});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err.toStdString(), QStringLiteral("sdvigunki-reg: %1: %2\n").arg(file, QString::fromUtf8(c.said)).toStdString());
        EXPECT_TRUE(r.out.isEmpty());

        auto reg = store(name.constData());
        ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), false));
        EXPECT_EQ(reg->ReadInteger(QStringLiteral("sqinner")), 2);
        ASSERT_TRUE(reg->OpenKey(QStringLiteral("\\Software\\Vintrok"), false));
        // The vendor's key is there because the game's tree hangs below it, but it may hold
        // nothing else: no sibling program and, below, no values of its own.
        EXPECT_EQ(reg->GetKeyNames(), QStringList{QStringLiteral("Сдвигунки")});
        EXPECT_EQ(reg->GetValueNames(), QStringList());
        EXPECT_EQ(dump(*reg).filter(QStringLiteral("ow6432")), QStringList());
    }
}

TEST_F(RegFileTest, AFileWithNothingOfTheGamesTreeIsRefused)
{
    {
        auto reg = store("s.sqlite3");
        ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), true));
        reg->WriteInteger(QStringLiteral("slowly"), 1);
    }
    // Taken after the seeding block has closed the store, and compared after each refused import
    // to show that nothing was written.
    const QStringList before = dump(*store("s.sqlite3"));
    const QByteArray header = "Windows Registry Editor Version 5.00\r\n\r\n";
    struct Case {
        const char* name;
        QByteArray file;
        const char* said;
    };
    const Case cases[] = {
        {"foreign.reg",
         header + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok]\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]\r\n\"Name\"=\"чужой\"\r\n"
                  "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Третья]\r\n",
         "foreign.reg:5: в файле нет ничего из дерева игры HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки, первый ключ вне его: "
         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]\n"},
        {"above.reg", header + "[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Vintrok]\r\n",
         "above.reg:1: в файле нет ничего из дерева игры HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), write(c.name, c.file)});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.said))) << r.err.toStdString();
        // The last line of the output must say that nothing was loaded, whatever detail came
        // before.
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("отвергнут; ничего не загружено\n"))) << r.err.toStdString();
        EXPECT_EQ(dump(*store("s.sqlite3")), before);
    }
}

// A removal outside the game's tree, of the vendor's key itself too, is skipped: an import
// never takes away what belongs to another program.
TEST_F(RegFileTest, ARemovalOutsideTheTreeRemovesNothing)
{
    {
        auto reg = store("s.sqlite3");
        ASSERT_TRUE(reg->OpenKey(QStringLiteral("\\Software\\Vintrok\\Другая"), true));
        reg->WriteString(QStringLiteral("Name"), QStringLiteral("чужой"));
        ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), true));
        reg->WriteInteger(QStringLiteral("slowly"), 1);
    }
    // Four removals reach for things outside the tree. The last, of the whole SOFTWARE key, and
    // the one of the vendor's key through WOW6432Node would take the game's tree along if they
    // were obeyed. Lines here end in a bare line feed, which the reader takes as well.
    const QByteArray text =
        "Windows Registry Editor Version 5.00\n"
        "\n"
        "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]\n"
        "[-HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Vintrok\\Другая]\n"
        "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Vintrok]\n"
        "[-HKEY_LOCAL_MACHINE\\SOFTWARE]\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки\\Настройка]\n"
        "\"slowly\"=dword:00000000\n";
    const QString file = write("rm.reg", text);
    const ToolRun r = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), file});
    EXPECT_EQ(r.status, 0);
    // The removed keys count as skipped, and the first is quoted with its minus sign. The status
    // stays 0, as the game's key at the end of the file is imported.
    EXPECT_EQ(r.err.toStdString(), QStringLiteral("sdvigunki-reg: %1: пропущено ключей вне дерева игры: 4, первый в строке 3: "
                                                  "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]\n")
                                       .arg(file)
                                       .toStdString());
    auto reg = store("s.sqlite3");
    ASSERT_TRUE(reg->OpenKey(QStringLiteral("\\Software\\Vintrok\\Другая"), false));
    EXPECT_EQ(reg->ReadString(QStringLiteral("Name")), QStringLiteral("чужой"));
    ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), false));
    EXPECT_EQ(reg->ReadInteger(QStringLiteral("slowly")), 0);
}

TEST_F(RegFileTest, Windows1251BytesBecomeTheirCharacters)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = regfile::fromWindows1251(all);
    // One character per byte, so the position in the text is the byte's value and the samples can
    // be looked up by it.
    ASSERT_EQ(text.size(), 256);
    // 0x98 has no character in Windows-1251 and comes out as the code U+0098, so even that byte is
    // not lost. The other samples take the ends of the letter run and signs lying outside it.
    const std::pair<int, char16_t> samples[] = {
        {0x41, u'A'}, {0x80, u'Ђ'}, {0x88, u'€'}, {0x98, 0x98}, {0xa8, u'Ё'}, {0xb9, u'№'},
        {0xc0, u'А'}, {0xdf, u'Я'}, {0xe0, u'а'}, {0xff, u'я'}, {0xb8, u'ё'}, {0xa5, u'Ґ'},
    };
    for (const auto& [byte, ch] : samples)
        EXPECT_EQ(text.at(byte).unicode(), ch) << std::hex << byte;
}

TEST_F(RegFileTest, BrokenLinesAreNamed)
{
    const QByteArray header = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки]\r\n";
    struct Case {
        QByteArray file;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"Windows Registry Editor\r\n", 1, "первая строка должна быть"},
        // Outside the game's tree a line must still be readable.
        {header + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]\r\n\"a\"=hex:0g\r\n", 5, "не читаются"},
        {header + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok]\r\n\"a\"=\"x\" junk\r\n", 5, "не читаются"},
        {header + "[HKEY_CURRENT_USER\\Software\\\\Vintrok]\r\n", 4, "имя ключа пустое"},
        {header + "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft]\r\n\"a\"=\"x\"\r\n", 5, "под удаляемым ключом"},
        // Nothing of the game's tree at all.
        {"Windows Registry Editor Version 5.00\r\n", 1, "в файле нет ничего из дерева игры"},
        {"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok]\r\n", 1, "в файле нет ничего из дерева игры"},
        {"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok]\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]\r\n", 5,
         "в файле нет ничего из дерева игры"},
        {header + "[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки\\\\x]\r\n", 4, "имя ключа пустое"},
        {header + "[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки\r\n", 4, "должна кончаться на «]»"},
        {header + "PictShowNum=0\r\n", 4, "не ключ, не значение и не комментарий"},
        {header + "\"a\" 5\r\n", 4, "нет «=»"},
        {header + "\"a=5\r\n", 4, "нет закрывающей кавычки"},
        {header + "\"a\"=dword:1234567890\r\n", 4, "не читаются"},
        {header + "\"a\"=dword:xyz\r\n", 4, "не читаются"},
        {header + "\"a\"=hex:00,zz\r\n", 4, "не читаются"},
        {header + "\"a\"=hex:00,,01\r\n", 4, "не читаются"},
        {header + "\"a\"=hex:00,\\\r\n  1ff\r\n", 4, "не читаются"},
        {header + "\"a\"=\"C:\\Games\"\r\n", 4, "не читаются"},
        {header + "\"a\"=\"unterminated\r\n", 4, "не читаются"},
        {header + "\"a\"=\"x\" junk\r\n", 4, "не читаются"},
        {header + "\"a\\q\"=\"x\"\r\n", 4, "обратная косая черта в имени"},
        {header + "\"\"=\"x\"\r\n", 4, "пишется как @"},
        {header + "\"a\rb\"=\"x\"\r\n", 4, "имя значения содержит перевод строки"}, // a lone carriage return
        {header + "[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки\\a\rb]\r\n", 4, "имя ключа содержит перевод строки"},
        {"Windows Registry Editor Version 5.00\r\n\"a\"=\"x\"\r\n", 2, "значение до первого ключа"},
        {header + "[-HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки\\Рисунки]\r\n\"a\"=\"x\"\r\n", 5, "под удаляемым ключом"},
        {QByteArray("\xff\xfe\x57", 3), 1, "не в UTF-16, не в UTF-8"},
        {QByteArray("\xff\xfe", 2) + textValueBytes(QStringLiteral("Windows Registry Editor Version 5.00\r\n;") + QChar(0) + QStringLiteral("\r\nbroken")).chopped(2),
         3, "не ключ"}, // a zero does not end the file
        {"Windows Registry Editor Version 5.00\r\n\xc0\xc1\r\n", 1, "не в UTF-16, не в UTF-8"},
    };
    for (const Case& c : cases) {
        const regfile::Parsed parsed = regfile::parse(c.file);
        // One fault must give exactly one problem: a follow-up complaint about the same line, or
        // about the tree being absent, would fail the case.
        ASSERT_EQ(parsed.problems.size(), 1u) << c.file.toStdString();
        EXPECT_EQ(parsed.problems[0].line, c.line) << c.file.toStdString();
        EXPECT_TRUE(parsed.problems[0].reason.contains(QString::fromUtf8(c.reason)))
            << parsed.problems[0].reason.toStdString() << " for " << c.file.toStdString();
    }
}

// Which keys the reader passes over in silence, which it skips and counts; in every case the
// game's key after them is read as ever, and nothing else is.
TEST_F(RegFileTest, KeysOutsideTheTreeMakeNoSteps)
{
    struct Case {
        QByteArray lines; // from line 3 on
        int skipped;
        int line; // of the first skipped key
        const char* first;
    };
    // Keys are counted, not values: a vendor's key with two values counts once. "Сдвигунки 2"
    // shows that names are compared whole, since it merely begins like the game's key. Spaces
    // around a header do not reach the reported text. The VirtualStore path counts under
    // HKEY_CURRENT_USER, and the same path under HKEY_LOCAL_MACHINE is foreign.
    const Case cases[] = {
        // On the way down to the game's tree, in each of the places Windows keeps it.
        {"[HKEY_LOCAL_MACHINE]\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n[HKEY_LOCAL_MACHINE\\Software\\Vintrok]\r\n", 0, 0, ""},
        {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node]\r\n\r\n[hkey_local_machine\\software\\wow6432node\\VINTROK]\r\n", 0, 0, ""},
        {"[HKEY_CURRENT_USER\\Software\\Classes]\r\n[HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Vintrok]\r\n", 0, 0, ""},
        // Above the tree but holding values, or being removed.
        {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok]\r\n\"InstallDir\"=\"C:\\\\Vintrok\"\r\n\"Version\"=dword:00000002\r\n", 1, 3,
         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok]"},
        {"[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok]\r\n\"Version\"=-\r\n", 1, 4, "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok]"},
        {"  [-HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok]  \r\n", 1, 3, "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok]"},
        // Beside or away from the game's tree.
        {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]\r\n\"a\"=\"x\"\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая\\Рекорды]\r\n", 2, 3,
         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]"},
        {"[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки 2]\r\n\"a\"=\"x\"\r\n", 1, 3, "[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки 2]"},
        {"[HKEY_CURRENT_USER\\Software\\Vintrok\\Сдвигунки]\r\n", 1, 3, "[HKEY_CURRENT_USER\\Software\\Vintrok\\Сдвигунки]"},
        {"[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft]\r\n", 1, 3, "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft]"},
        {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки]\r\n", 1, 3,
         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки]"},
        {"[HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Microsoft]\r\n", 1, 3,
         "[HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Microsoft]"},
        {"[HKEY_CURRENT_USER\\Software\\WOW6432Node\\Vintrok\\Сдвигунки]\r\n", 1, 3, "[HKEY_CURRENT_USER\\Software\\WOW6432Node\\Vintrok\\Сдвигунки]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.toStdString());
        // The game's key follows the case's lines, for two reasons: a file with nothing of the
        // tree would be refused, and the reader must leave the skipping state when it gets there.
        const regfile::Parsed parsed = regfile::parse("Windows Registry Editor Version 5.00\r\n\r\n" + c.lines
                                                      + "\r\n[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки]\r\n\"b\"=dword:00000001\r\n");
        // The message reads problems[0] only when the check fails, that is, when the list is not
        // empty.
        ASSERT_EQ(parsed.problems.size(), 0u) << parsed.problems[0].reason.toStdString();
        // Exactly one key and one value. A step made from a skipped key or its values would be a
        // third and would be carried out by an import.
        ASSERT_EQ(parsed.steps.size(), 2u);
        EXPECT_EQ(parsed.steps[0].kind, regfile::Step::OpenKey);
        // The step names the key as kGame spells it, without the root's name the file gives.
        EXPECT_EQ(parsed.steps[0].key, kGame);
        EXPECT_EQ(parsed.steps[1].kind, regfile::Step::SetValue);
        EXPECT_EQ(parsed.steps[1].name, QStringLiteral("b"));
        EXPECT_EQ(parsed.skippedKeys, c.skipped);
        // Stays 0, with an empty first key, when nothing was skipped.
        EXPECT_EQ(parsed.firstSkippedLine, c.line);
        EXPECT_EQ(parsed.firstSkippedKey.toStdString(), c.first);
    }
}

TEST_F(RegFileTest, AFileWithAnyBrokenLineWritesNothing)
{
    {
        auto reg = store("s.sqlite3");
        ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), true));
        reg->WriteInteger(QStringLiteral("slowly"), 1);
    }
    const QStringList before = dump(*store("s.sqlite3"));
    const QByteArray text = QByteArray(
        "Windows Registry Editor Version 5.00\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки\\Настройка]\r\n"
        "\"slowly\"=dword:00000000\r\n"
        "\"new\"=\"value\"\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion]\r\n"
        "\"RegisteredOwner\"=\"Hacker\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки\\Рисунки]\r\n"
        "\"pict1\"=hex:0g\r\n");
    QByteArray utf16("\xff\xfe", 2);
    utf16 += textValueBytes(QString::fromUtf8(text)).chopped(2);
    const QString file = write("bad.reg", utf16);
    ToolRun r = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), file});
    EXPECT_EQ(r.status, 1);
    // Under a key outside the game's tree, skipped as it is, a broken line refuses the file too.
    EXPECT_TRUE(r.err.contains(QStringLiteral("bad.reg:8: данные значения не читаются: \"RegisteredOwner\"=\"Hacker"))) << r.err.toStdString();
    // The second fault is reported as well, so reading goes on after the first and the user learns
    // of both in one run.
    EXPECT_TRUE(r.err.contains(QStringLiteral("bad.reg:11: данные значения не читаются: \"pict1\"=hex:0g"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("ничего не загружено")));
    EXPECT_FALSE(r.err.contains(QStringLiteral("пропущ"))) << "nothing was skipped, nothing was imported";
    // "slowly" must still be 1 and "new" absent, which the comparison of whole dumps covers.
    EXPECT_EQ(dump(*store("s.sqlite3")), before);
}

TEST_F(RegFileTest, ImportsPastTheBoundsAreRefusedWhole)
{
    {
        auto reg = store("s.sqlite3");
        ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), true));
        reg->WriteInteger(QStringLiteral("slowly"), 1);
    }
    const QStringList before = dump(*store("s.sqlite3"));
    const QByteArray header = "Windows Registry Editor Version 5.00\r\n\r\n";
    const QByteArray game = "[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки]\r\n";
    // The path has three levels, Software, Vintrok and the game's name, and 510 more make 513, one
    // past the bound of 512.
    const QByteArray deepKey = "[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки" + QByteArray("\\k").repeated(510) + "]\r\n";
    // One byte stands here already and the loop adds kMaxValueBytes more, so the value is one byte
    // too long.
    QByteArray hexValue = "\"big\"=hex:00";
    for (qsizetype i = 0; i < regfile::kMaxValueBytes; ++i)
        hexValue += ",00";
    // Each letter takes two bytes in UTF-16, so half the bound in letters fills it exactly, and
    // the closing zero goes past it. The size that counts is the one in the store, not the one in
    // the file.
    const QByteArray tooLong = header + game + "\"s\"=\"" + QByteArray(regfile::kMaxValueBytes / 2, 'x') + "\"\r\n";
    struct Case {
        const char* name;
        QByteArray file;
        qint64 size; // the file is filled up with zeros to this size
        const char* said;
    };
    // The last two files fail on decoding rather than on size: a lone D0 begins a UTF-8 pair that
    // never comes, and after the UTF-16 mark five bytes remain, which is not a whole number of
    // units.
    const Case cases[] = {
        {"big.reg", header + game, regfile::kMaxFileBytes + 1, "big.reg:1: файл больше 64 МиБ\n"},
        {"deep.reg", header + deepKey, 0,
         "deep.reg:3: ключ лежит глубже 512 уровней: [HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки\\k\\k\\k"},
        {"hex.reg", header + game + hexValue + "\r\n", 0, "hex.reg:4: значение больше 1 МиБ: \"big\"=hex:00,00,00"},
        {"text.reg", tooLong, 0, "text.reg:4: значение больше 1 МиБ: \"s\"=\"xxx"},
        {"utf8.reg", header + game + "\"a\"=\"\xd0\"\r\n", 0, "utf8.reg:1: файл не в UTF-16, не в UTF-8 и не файл REGEDIT4\n"},
        {"utf16.reg", QByteArray("\xff\xfeW\0i\0n", 7), 0, "utf16.reg:1: файл не в UTF-16, не в UTF-8 и не файл REGEDIT4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(c.name, c.file);
        // Zero means the file stays as written; just the first case is stretched past the limit.
        if (c.size) {
            ASSERT_TRUE(QFile::resize(file, c.size)); // sparse: costs no disk
        }
        const ToolRun r = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), file});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.said))) << r.err.left(400).toStdString();
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("отвергнут; ничего не загружено\n"))) << r.err.right(200).toStdString();
        // Each refusal leaves the store as it was, so the next case starts from the same snapshot.
        EXPECT_EQ(dump(*store("s.sqlite3")), before);
    }

    // Right at the bounds an import goes through: 512 levels, a value of exactly 1 MiB.
    QByteArray atBounds = header + "[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки" + QByteArray("\\k").repeated(509) + "]\r\n";
    // One byte and kMaxValueBytes - 1 more make the bound exactly. With 509 keys below the game's,
    // the path is 512 levels deep, so a comparison off by one in the reader would refuse this
    // file.
    atBounds += "\"big\"=hex:00" + QByteArray(",00").repeated(regfile::kMaxValueBytes - 1) + "\r\n";
    const ToolRun r = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), write("bounds.reg", atBounds)});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    auto reg = store("s.sqlite3");
    // Opening the deepest key also shows that the registry itself copes with a path the reader
    // lets through.
    ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\k").repeated(509), false));
    EXPECT_EQ(reg->readValue(QStringLiteral("big"))->data.size(), regfile::kMaxValueBytes);
}

TEST_F(RegFileTest, ImportRemovesKeysAndValuesMarkedForRemoval)
{
    {
        auto reg = store("s.sqlite3");
        ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Чемпионы\\По времени\\chT11"), true));
        reg->WriteString(QStringLiteral("Name"), QStringLiteral("x"));
        ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), true));
        reg->WriteString(QStringLiteral("LastUser"), QStringLiteral("x"));
        reg->WriteInteger(QStringLiteral("slowly"), 1);
    }
    // The first removal takes a key with its subkeys. The second names a key the store does not
    // have, which is no error. "lastuser" is spelled in another case than the stored "LastUser"
    // and must still find it.
    const QByteArray text =
        "Windows Registry Editor Version 5.00\n"
        "[-HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки\\Чемпионы]\n"
        "[-HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки\\Нет такого]\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки\\Настройка]\n"
        "\"lastuser\"=-\n";
    ToolRun r = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), write("rm.reg", text)});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    auto reg = store("s.sqlite3");
    EXPECT_FALSE(reg->KeyExists(kGame + QStringLiteral("\\Чемпионы")));
    ASSERT_TRUE(reg->OpenKey(kGame + QStringLiteral("\\Настройка"), false));
    // The neighbouring value is left, so a removal mark on one value does not empty the key.
    EXPECT_EQ(reg->GetValueNames(), QStringList{QStringLiteral("slowly")});
}

TEST_F(RegFileTest, CommandLine)
{
    const ToolRun help = tool({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    for (const char* word : {"export [ФАЙЛ]", "import ФАЙЛ", "REGEDIT4", "UTF-16LE", "[-КЛЮЧ]", "Ключи выше дерева игры",
                             "пропускаются вместе со", "нет ничего из дерева игры"})
        EXPECT_TRUE(QString::fromUtf8(help.out).contains(QString::fromUtf8(word))) << word;

    // Status 2 is for a command line that cannot be understood: no command, an unknown one, or an
    // import without its file. Work that was understood but failed gives 1, as below.
    EXPECT_EQ(tool({}).status, 2);
    EXPECT_EQ(tool({QStringLiteral("frobnicate")}).status, 2);
    EXPECT_EQ(tool({QStringLiteral("import")}).status, 2);

    const ToolRun noTree = tool({QStringLiteral("--store"), path("empty.sqlite3"), QStringLiteral("export")});
    EXPECT_EQ(noTree.status, 1);
    EXPECT_TRUE(noTree.err.contains(QStringLiteral("нет ключа HKEY_LOCAL_MACHINE\\Software\\Vintrok\\Сдвигунки"))) << noTree.err.toStdString();
    // Nothing goes to standard output on failure, so an export redirected into a file does not
    // leave half of one that looks usable.
    EXPECT_TRUE(noTree.out.isEmpty());

    const ToolRun noFile = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), path("none.reg")});
    EXPECT_EQ(noFile.status, 1);
    // The message has to name the file that could not be read.
    EXPECT_TRUE(noFile.err.contains(path("none.reg")));

    // These bytes are no store. The tool is expected to put the file aside under a name ending in
    // ".damaged-" and more, say so, and go on with a fresh store.
    write("damaged.sqlite3", QByteArray(3000, '\x42'));
    const ToolRun damaged = tool({QStringLiteral("--store"), path("damaged.sqlite3"), QStringLiteral("export")});
    EXPECT_EQ(damaged.status, 1) << "a fresh store has no game tree yet";
    EXPECT_TRUE(damaged.err.contains(path("damaged.sqlite3") + QStringLiteral(".damaged-"))) << damaged.err.toStdString();
}

// The tool speaks the game's language: Russian in a Russian locale, English in any other,
// the C locale and none at all included. Its own messages and those of the file reader, whole.
TEST_F(RegFileTest, TheToolSpeaksTheLanguageOfTheLocale)
{
    const QString broken = write("broken.reg", "REGEDIT5\r\n");
    // Expected texts for one language. The first is matched as the beginning of the help; the
    // other two are compared whole, so an extra line would fail.
    struct Said {
        const char* help; // its first line
        const char* wrongCommand;
        const char* brokenFile; // after the file's path
    };
    const Said russian{"Использование: sdvigunki-reg [--store ФАЙЛ] export [ФАЙЛ]\n",
                       "sdvigunki-reg: неизвестная команда «frobnicate»\nСправка: sdvigunki-reg --help\n",
                       ":1: первая строка должна быть «Windows Registry Editor Version 5.00» или «REGEDIT4»: REGEDIT5\n"
                       "sdvigunki-reg: файл %1 отвергнут; ничего не загружено\n"};
    const Said english{"Usage: sdvigunki-reg [--store FILE] export [FILE]\n",
                       "sdvigunki-reg: unknown command 'frobnicate'\nTry 'sdvigunki-reg --help'.\n",
                       ":1: the first line must be \"Windows Registry Editor Version 5.00\" or \"REGEDIT4\": REGEDIT5\n"
                       "sdvigunki-reg: %1 was refused; nothing was imported\n"};
    struct Case {
        const char* locale;
        // This has to stay a reference: the check for leftover Cyrillic below compares addresses
        // to find out whether the case is the English one, and a copy would have an address of its
        // own.
        const Said& said;
    };
    // No Russian locale need be made on the machine: the language is read from the variables.
    const Case cases[] = {
        {"LANGUAGE=ru", russian}, {"LANG=ru_RU.UTF-8", russian}, {"LC_ALL=ru_UA.UTF-8", russian},
        {"LANG=C", english},      {"LC_ALL=C.UTF-8", english},   {"LANG=en_GB.UTF-8", english},
        {"LANG=ja_JP.UTF-8", english}, {"", english},
    };
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString locale = QString::fromUtf8(c.locale);
        const ToolRun help = tool({QStringLiteral("--help")}, locale);
        EXPECT_EQ(help.status, 0);
        const QString helpText = QString::fromUtf8(help.out);
        EXPECT_TRUE(helpText.startsWith(QString::fromUtf8(c.said.help))) << helpText.left(200).toStdString();

        const ToolRun wrong = tool({QStringLiteral("frobnicate")}, locale);
        EXPECT_EQ(wrong.status, 2);
        EXPECT_EQ(wrong.err.toStdString(), c.said.wrongCommand);

        const ToolRun refused = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), broken}, locale);
        EXPECT_EQ(refused.status, 1);
        // The message opens with the file's path and names it again in its last line, where %1
        // stands in the expected text.
        EXPECT_EQ(refused.err.toStdString(), (broken + QString::fromUtf8(c.said.brokenFile).arg(broken)).toStdString());

        // English throughout: the only Cyrillic left is the name of the game's key.
        if (&c.said == &english) {
            // The three outputs are joined into a new string because remove() changes what it is
            // called on. Once the key's name is taken out, a single Cyrillic letter means a
            // message left untranslated.
            EXPECT_FALSE(QString(helpText + wrong.err + refused.err).remove(QStringLiteral("Сдвигунки")).contains(cyrillic))
                << helpText.toStdString();
        }
    }
}

// A file's name reaches every message as it is, "%2" and all: nothing in it is taken for a
// place of the message's own.
TEST_F(RegFileTest, FileNamesWithPercentSignsAreReportedAsTheyAre)
{
    // If the name were put into a message and a further argument filled in after it, the "%2"
    // inside the name would be replaced as well.
    const QString refusedFile = write("bad%2x.reg", "REGEDIT5\r\n");
    const ToolRun refused = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), refusedFile});
    EXPECT_EQ(refused.status, 1);
    // The expected text is joined with + here and not built with arg(), so the signs in the name
    // cannot be touched on the test's side either.
    EXPECT_TRUE(refused.err.startsWith(refusedFile + QStringLiteral(":1: "))) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.endsWith(QStringLiteral("sdvigunki-reg: файл ") + refusedFile + QStringLiteral(" отвергнут; ничего не загружено\n")))
        << refused.err.toStdString();

    const QByteArray game = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки\\Настройка]\r\n\"slowly\"=dword:00000000\r\n";
    const QByteArray other = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]\r\n";
    const QString oneFile = write("one%1%3.reg", "Windows Registry Editor Version 5.00\r\n" + game + other);
    const ToolRun one = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), oneFile});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.err.toStdString(),
              (QStringLiteral("sdvigunki-reg: ") + oneFile
               + QStringLiteral(": пропущен 1 ключ вне дерева игры, в строке 4: [HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]\n"))
                  .toStdString());

    const QString manyFile = write("many%2%4.reg", "Windows Registry Editor Version 5.00\r\n" + other + game + other);
    const ToolRun many = tool({QStringLiteral("--store"), path("s.sqlite3"), QStringLiteral("import"), manyFile});
    EXPECT_EQ(many.status, 0);
    EXPECT_EQ(many.err.toStdString(),
              (QStringLiteral("sdvigunki-reg: ") + manyFile
               + QStringLiteral(": пропущено ключей вне дерева игры: 2, первый в строке 2: [HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Другая]\n"))
                  .toStdString());
}

} // namespace
