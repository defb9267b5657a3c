// sdvigunki-reg: exports the game's registry store to a .reg file and imports one,
// so that a player can back up, inspect and restore settings and records, or bring
// them over from a Windows installation of the game.
#include "RegFile.h"

#include "platform/Error.h"
#include "platform/Language.h"
#include "platform/registry/Registry.h"

#include <QCoreApplication>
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

// The tool's texts are in the player's language, as the game's are: the Russian ones as
// written here, another language's from the game's catalogue of that language.
QString helpText()
{
    //: The whole of "sdvigunki-reg --help": lines of at most 79 characters, the commands,
    //: options and key names as they are.
    return QCoreApplication::translate("RegTool",
        "Использование: sdvigunki-reg [--store ФАЙЛ] export [ФАЙЛ]\n"
        "               sdvigunki-reg [--store ФАЙЛ] import ФАЙЛ\n"
        "               sdvigunki-reg --help\n"
        "\n"
        "Выгружает и загружает настройки и рекорды игры Сдвигунки, которые она держит\n"
        "в своём хранилище, в виде файлов редактора реестра (.reg).\n"
        "\n"
        "  export [ФАЙЛ]  Записывает всё дерево игры, HKEY_LOCAL_MACHINE\\Software\\\n"
        "                 Vintrok\\Сдвигунки, со всеми подключами и значениями, так, как\n"
        "                 его выгружает редактор реестра Windows: «Windows Registry\n"
        "                 Editor Version 5.00», UTF-16LE с меткой порядка байтов. Без\n"
        "                 ФАЙЛА файл выводится на стандартный вывод.\n"
        "  import ФАЙЛ    Читает такой файл или более старый «REGEDIT4» в кодировке\n"
        "                 Windows-1251 и записывает в хранилище все ключи и значения,\n"
        "                 которые в нём названы. Дерево игры может стоять и там, где\n"
        "                 Windows хранит его для 32-битной программы: под\n"
        "                 HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node или под\n"
        "                 HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\MACHINE\\\n"
        "                 SOFTWARE (также с WOW6432Node). Ключи выше дерева игры, такие\n"
        "                 как HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok в выгрузке всего\n"
        "                 ключа поставщика, пропускаются, если в них нет значений.\n"
        "                 Другие ключи вне дерева игры пропускаются вместе со\n"
        "                 значениями, как и их удаления, и загрузка заканчивается\n"
        "                 строкой на стандартном выводе ошибок, которая считает их и\n"
        "                 называет первый. Файл, в котором нет ничего из дерева игры,\n"
        "                 отвергается. Строки, которые не читаются, отвергаются с их\n"
        "                 номерами; файл хотя бы с одной такой строкой не записывает\n"
        "                 ничего. Удаления тоже выполняются: ключ, записанный как\n"
        "                 [-КЛЮЧ], удаляется со всем, что под ним, значение, записанное\n"
        "                 как \"имя\"=-, удаляется.\n"
        "  --store ФАЙЛ   Работает с ФАЙЛОМ вместо хранилища игрока,\n"
        "                 $XDG_CONFIG_HOME/vintrok/registry.sqlite3 (по умолчанию в\n"
        "                 ~/.config).\n"
        "  -h, --help     Показывает эту справку.\n"
        "\n"
        "Код возврата 0 при успехе, 1, если работа не удалась, и 2 при неверной\n"
        "командной строке.\n");
}

int usage(const QString& problem)
{
    fail(problem);
    say(stderr, QCoreApplication::translate("RegTool", "Справка: sdvigunki-reg --help\n"));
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
            fail(QCoreApplication::translate("RegTool", "не удаётся писать в стандартный вывод"));
            return kFailure;
        }
        return 0;
    }
    // Written aside and renamed, so that a failed export never leaves half a file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        fail(QCoreApplication::translate("RegTool", "не удаётся записать %1: %2").arg(file, out.errorString()));
        return kFailure;
    }
    return 0;
}

int runImport(platform::Registry& reg, const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(QCoreApplication::translate("RegTool", "не удаётся прочитать %1: %2").arg(file, in.errorString()));
        return kFailure;
    }
    // One byte past the bound is enough for the reader to refuse a file that is too large.
    const regfile::Parsed parsed = regfile::parse(in.read(regfile::kMaxFileBytes + 1));
    if (!parsed.problems.empty()) {
        for (const regfile::Problem& p : parsed.problems) {
            const QString where = QStringLiteral("%1:%2: %3").arg(file, QString::number(p.line), p.reason);
            say(stderr, (p.text.isEmpty() ? where : where + QStringLiteral(": ") + p.text) + QLatin1Char('\n'));
        }
        fail(QCoreApplication::translate("RegTool", "файл %1 отвергнут; ничего не загружено").arg(file));
        return kFailure;
    }
    try {
        regfile::apply(reg, parsed.steps);
    } catch (const platform::Error& e) {
        fail(QCoreApplication::translate("RegTool", "%1; ничего не загружено").arg(e.message()));
        return kFailure;
    }
    // Not a failure, an export of the vendor's whole key holds other programs too; but the
    // player should know that not everything in the file went into the store.
    if (parsed.skippedKeys == 1)
        say(stderr, QCoreApplication::translate("RegTool", "sdvigunki-reg: %1: пропущен 1 ключ вне дерева игры, в строке %2: %3\n")
                        .arg(file, QString::number(parsed.firstSkippedLine), parsed.firstSkippedKey));
    else if (parsed.skippedKeys > 1)
        say(stderr, QCoreApplication::translate("RegTool",
                                                "sdvigunki-reg: %1: пропущено ключей вне дерева игры: %2, первый в строке %3: %4\n")
                        .arg(file, QString::number(parsed.skippedKeys), QString::number(parsed.firstSkippedLine),
                             parsed.firstSkippedKey));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Translators are installed on the application object: the tool speaks the language
    // the game speaks in the same locale.
    QCoreApplication app(argc, argv);
    platform::installLanguage(platform::localeLanguage());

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
            return usage(QCoreApplication::translate("RegTool", "после --store нужен файл"));
        store = args[1];
        args.remove(0, 2);
    }
    const QString command = args.value(0);
    if (command == QLatin1String("export")) {
        if (args.size() > 2)
            return usage(QCoreApplication::translate("RegTool", "export принимает не больше одного файла"));
    } else if (command == QLatin1String("import")) {
        if (args.size() != 2 || args[1].isEmpty())
            return usage(QCoreApplication::translate("RegTool", "import принимает ровно один файл"));
    } else {
        return usage(command.isEmpty() ? QCoreApplication::translate("RegTool", "не задана команда")
                                       : QCoreApplication::translate("RegTool", "неизвестная команда «%1»").arg(command));
    }

    const std::unique_ptr<platform::Registry> reg = openStore(store);
    if (!reg)
        return kFailure;
    return command == QLatin1String("export") ? runExport(*reg, args.value(1)) : runImport(*reg, args[1]);
}
