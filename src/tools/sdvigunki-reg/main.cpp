// sdvigunki-reg: exports the game's registry store to a .reg file and imports one,
// so that a player can back up, inspect and restore settings and records, or bring
// them over from a Windows installation of the game.
#include "RegFile.h"

#include "platform/Error.h"
#include "platform/registry/Registry.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr int kFailure = 1;
constexpr int kUsage = 2;

void say(FILE* to, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
    std::fflush(to);
}

void fail(const QString& text) { say(stderr, QStringLiteral("sdvigunki-reg: %1\n").arg(text)); }

QString helpText()
{
    return QStringLiteral(
        "Usage: sdvigunki-reg [--store FILE] export [FILE]\n"
        "       sdvigunki-reg [--store FILE] import FILE\n"
        "       sdvigunki-reg --help\n"
        "\n"
        "Exports and imports the settings and records of the game Sdvigunki, kept in\n"
        "its registry store, as registry editor (.reg) files.\n"
        "\n"
        "  export [FILE]  Writes the game's whole tree, HKEY_LOCAL_MACHINE\\Software\\\n"
        "                 Vintrok\\Сдвигунки with every subkey and value, as the Windows\n"
        "                 registry editor exports it: \"Windows Registry Editor Version\n"
        "                 5.00\", UTF-16LE with a byte-order mark. Without FILE the file\n"
        "                 goes to standard output.\n"
        "  import FILE    Reads such a file, or an older \"REGEDIT4\" one in Windows-1251,\n"
        "                 and writes every key and value it names into the store. The\n"
        "                 game's tree may also stand where Windows keeps it for a 32-bit\n"
        "                 program: under HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node, or\n"
        "                 under HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\\n"
        "                 MACHINE\\SOFTWARE (also with WOW6432Node). Keys above the\n"
        "                 game's tree, such as HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok in\n"
        "                 an export of the vendor's whole key, are passed over when they\n"
        "                 hold no values. Other keys outside the game's tree are skipped\n"
        "                 with their values, removals of them too, and the import ends\n"
        "                 with a line on standard error that counts them and names the\n"
        "                 first. A file with nothing of the game's tree is refused.\n"
        "                 Lines that cannot be read are refused with their line number;\n"
        "                 a file with any such line writes nothing at all. Removals are\n"
        "                 carried out too: a key written [-KEY] is removed with all\n"
        "                 below it, a value written \"name\"=- is removed.\n"
        "  --store FILE   Works on FILE instead of the player's store,\n"
        "                 $XDG_CONFIG_HOME/vintrok/registry.sqlite3 (by default under\n"
        "                 ~/.config).\n"
        "  -h, --help     Shows this text.\n"
        "\n"
        "The exit status is 0 on success, 1 when the work failed and 2 for a wrong\n"
        "command line.\n");
}

int usage(const QString& problem)
{
    fail(problem);
    say(stderr, QStringLiteral("Try 'sdvigunki-reg --help'.\n"));
    return kUsage;
}

// The store, or null after saying why it cannot be used.
std::unique_ptr<platform::Registry> openStore(const QString& path)
{
    auto reg = std::make_unique<platform::Registry>(path, [](const QString& message) { fail(message); });
    if (reg->isTemporary())
        return nullptr;
    return reg;
}

int runExport(platform::Registry& reg, const QString& file)
{
    QByteArray bytes;
    try {
        bytes = regfile::exportKey(reg, QString::fromUtf16(regfile::kGameKey));
    } catch (const platform::Error& e) {
        fail(e.message());
        return kFailure;
    }
    if (file.isEmpty()) {
        if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) || std::fflush(stdout) != 0) {
            fail(QStringLiteral("cannot write to standard output"));
            return kFailure;
        }
        return 0;
    }
    // Written aside and renamed, so that a failed export never leaves half a file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        fail(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));
        return kFailure;
    }
    return 0;
}

int runImport(platform::Registry& reg, const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1: %2").arg(file, in.errorString()));
        return kFailure;
    }
    // One byte past the bound is enough for the reader to refuse a file that is too large.
    const regfile::Parsed parsed = regfile::parse(in.read(regfile::kMaxFileBytes + 1));
    if (!parsed.problems.empty()) {
        for (const regfile::Problem& p : parsed.problems) {
            const QString where = QStringLiteral("%1:%2: %3").arg(file).arg(p.line).arg(p.reason);
            say(stderr, (p.text.isEmpty() ? where : where + QStringLiteral(": ") + p.text) + QLatin1Char('\n'));
        }
        fail(QStringLiteral("%1 was refused; nothing was imported").arg(file));
        return kFailure;
    }
    try {
        regfile::apply(reg, parsed.steps);
    } catch (const platform::Error& e) {
        fail(QStringLiteral("%1; nothing was imported").arg(e.message()));
        return kFailure;
    }
    // Not a failure, an export of the vendor's whole key holds other programs too; but the
    // player should know that not everything in the file went into the store.
    if (parsed.skippedKeys == 1)
        say(stderr, QStringLiteral("sdvigunki-reg: %1: skipped 1 key outside the game's tree, on line %2: %3\n")
                        .arg(file)
                        .arg(parsed.firstSkippedLine)
                        .arg(parsed.firstSkippedKey));
    else if (parsed.skippedKeys > 1)
        say(stderr, QStringLiteral("sdvigunki-reg: %1: skipped %2 keys outside the game's tree, the first on line %3: %4\n")
                        .arg(file)
                        .arg(parsed.skippedKeys)
                        .arg(parsed.firstSkippedLine)
                        .arg(parsed.firstSkippedKey));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        say(stdout, helpText());
        return 0;
    }
    QString store = platform::Registry::defaultStorePath();
    if (args.value(0) == QLatin1String("--store")) {
        if (args.size() < 2 || args[1].isEmpty())
            return usage(QStringLiteral("--store needs a file"));
        store = args[1];
        args.remove(0, 2);
    }
    const QString command = args.value(0);
    if (command == QLatin1String("export")) {
        if (args.size() > 2)
            return usage(QStringLiteral("export takes at most one file"));
    } else if (command == QLatin1String("import")) {
        if (args.size() != 2 || args[1].isEmpty())
            return usage(QStringLiteral("import takes exactly one file"));
    } else {
        return usage(command.isEmpty() ? QStringLiteral("no command given") : QStringLiteral("unknown command '%1'").arg(command));
    }

    const std::unique_ptr<platform::Registry> reg = openStore(store);
    if (!reg)
        return kFailure;
    return command == QLatin1String("export") ? runExport(*reg, args.value(1)) : runImport(*reg, args[1]);
}
