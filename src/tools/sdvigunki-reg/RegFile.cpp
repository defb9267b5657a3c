#include "RegFile.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QtEndian>

namespace regfile {
using platform::Registry;
using platform::RegValue;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kHeader5 = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kHeader4 = QStringLiteral("REGEDIT4");

// The registry editor breaks hex data once a line reaches this many columns, so that
// with the continuation backslash no line is wider than 80.
constexpr int kHexWrapColumn = 77;

QString escaped(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return out;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// A REG_SZ the editor can write between quotes and read back to the same bytes.
bool isQuotableText(const RegValue& v)
{
    if (v.type != platform::REG_SZ)
        return false;
    const QString text = platform::textFromValueBytes(v.data);
    return platform::textValueBytes(text) == v.data && !hasLineBreak(text);
}

void appendHex(QString& out, qsizetype column, const QString& typeTag, const QByteArray& data)
{
    out += typeTag;
    column += typeTag.size();
    for (qsizetype i = 0; i < data.size(); ++i) {
        out += QString::asprintf("%02x", quint8(data[i]));
        if (i + 1 == data.size())
            break;
        out += QLatin1Char(',');
        column += 3;
        if (column >= kHexWrapColumn) {
            out += QLatin1String("\\\r\n  ");
            column = 2;
        }
    }
}

void appendValue(QString& out, const RegValue& v)
{
    if (hasLineBreak(v.name))
        throw platform::Error(QCoreApplication::translate("RegFile", "Имя значения «%1» содержит перевод строки, и его нельзя записать в файл .reg").arg(v.name));
    const QString prefix = v.name.isEmpty() ? QStringLiteral("@=") : QLatin1Char('"') + escaped(v.name) + QStringLiteral("\"=");
    out += prefix;
    if (isQuotableText(v))
        out += QLatin1Char('"') + escaped(platform::textFromValueBytes(v.data)) + QLatin1Char('"');
    else if (v.type == platform::REG_DWORD && v.data.size() == 4)
        out += QStringLiteral("dword:%1").arg(qFromLittleEndian<quint32>(v.data.constData()), 8, 16, QLatin1Char('0'));
    else if (v.type == platform::REG_BINARY)
        appendHex(out, prefix.size(), QStringLiteral("hex:"), v.data);
    else
        appendHex(out, prefix.size(), QStringLiteral("hex(%1):").arg(v.type, 0, 16), v.data);
    out += kCrLf;
}

// The path from the root with each key's name as it is stored; raises when missing.
QString storedPath(Registry& reg, const QString& keyPath)
{
    QString path;
    for (const QString& name : keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (!reg.OpenKey(QLatin1Char('\\') + path, false))
            break;
        const QString wanted = name.toCaseFolded();
        QString found;
        for (const QString& child : reg.GetKeyNames())
            if (child.toCaseFolded() == wanted)
                found = child;
        if (found.isEmpty())
            throw platform::Error(QCoreApplication::translate("RegFile", "В хранилище нет ключа %1%2").arg(QString::fromUtf16(kHive), keyPath));
        path += (path.isEmpty() ? QString() : QStringLiteral("\\")) + found;
    }
    return path;
}

void appendKey(QString& out, Registry& reg, const QString& path)
{
    if (hasLineBreak(path))
        throw platform::Error(QCoreApplication::translate("RegFile", "Имя ключа «%1» содержит перевод строки, и его нельзя записать в файл .reg").arg(path));
    if (!reg.OpenKey(QLatin1Char('\\') + path, false))
        throw platform::Error(QCoreApplication::translate("RegFile", "Ключ %1\\%2 исчез во время выгрузки").arg(QString::fromUtf16(kHive), path));
    out += kCrLf + QLatin1Char('[') + QString::fromUtf16(kHive) + QLatin1Char('\\') + path + QLatin1Char(']') + kCrLf;
    for (const QString& name : reg.GetValueNames())
        if (const std::optional<RegValue> v = reg.readValue(name))
            appendValue(out, *v);
    for (const QString& child : reg.GetKeyNames())
        appendKey(out, reg, path + QLatin1Char('\\') + child);
}

QByteArray utf16WithBom(const QString& text)
{
    QByteArray bytes("\xff\xfe", 2);
    bytes += platform::textValueBytes(text);
    bytes.chop(2); // no terminating zero in a file
    return bytes;
}

// ---- reading ----------------------------------------------------------------------

const char16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

struct Decoded {
    QString text;
    bool ok = true;
};

// UTF-16LE with its byte-order mark, as the editor writes; otherwise UTF-8 for a
// version 5 file edited by hand, Windows-1251 for a REGEDIT4 one.
Decoded decode(const QByteArray& file)
{
    if (file.startsWith("\xff\xfe")) {
        if (file.size() % 2 != 0)
            return {{}, false};
        // Every unit, a stray zero included: the text must not end before the file does.
        QString text;
        text.reserve(file.size() / 2);
        for (qsizetype i = 2; i + 1 < file.size(); i += 2)
            text += QChar(char16_t(quint8(file[i]) | (quint8(file[i + 1]) << 8)));
        return {text, true};
    }
    if (file.startsWith(kHeader4.toLatin1()))
        return {fromWindows1251(file), true};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Default);
    Decoded d{utf8.decode(file), true};
    d.ok = !utf8.hasError();
    return d;
}

struct ValueLine {
    QString name;
    QString data; // what follows the '='
};

// "name"= or @= and the rest of the line; false when it is not a value line.
bool splitValueLine(const QString& line, ValueLine* out, QString* reason)
{
    qsizetype i = 0;
    if (line.startsWith(QLatin1Char('@'))) {
        i = 1;
    } else if (line.startsWith(QLatin1Char('"'))) {
        i = 1;
        for (;;) {
            if (i >= line.size()) {
                *reason = QCoreApplication::translate("RegFile", "у имени значения нет закрывающей кавычки");
                return false;
            }
            const QChar c = line.at(i++);
            if (c == QLatin1Char('"'))
                break;
            if (c == QLatin1Char('\\')) {
                const QChar next = i < line.size() ? line.at(i) : QChar();
                if (next != QLatin1Char('\\') && next != QLatin1Char('"')) {
                    *reason = QCoreApplication::translate("RegFile", "обратная косая черта в имени пишется как \\\\");
                    return false;
                }
                out->name += next;
                ++i;
            } else {
                out->name += c;
            }
        }
        if (out->name.isEmpty()) {
            *reason = QCoreApplication::translate("RegFile", "пустое имя значения пишется как @");
            return false;
        }
    } else {
        *reason = QCoreApplication::translate("RegFile", "не ключ, не значение и не комментарий");
        return false;
    }
    const QString rest = line.mid(i).trimmed();
    if (!rest.startsWith(QLatin1Char('='))) {
        *reason = QCoreApplication::translate("RegFile", "после имени значения нет «=»");
        return false;
    }
    out->data = rest.mid(1).trimmed();
    return true;
}

bool parseQuoted(const QString& data, QString* text)
{
    if (data.size() < 2 || !data.startsWith(QLatin1Char('"')) || !data.endsWith(QLatin1Char('"')))
        return false;
    for (qsizetype i = 1; i + 1 < data.size(); ++i) {
        QChar c = data.at(i);
        if (c == QLatin1Char('"'))
            return false;
        if (c == QLatin1Char('\\')) {
            if (i + 2 >= data.size())
                return false;
            c = data.at(++i);
            if (c != QLatin1Char('\\') && c != QLatin1Char('"'))
                return false;
        }
        *text += c;
    }
    return true;
}

bool parseHexNumber(QStringView digits, int maxDigits, quint32* value)
{
    if (digits.isEmpty() || digits.size() > maxDigits)
        return false;
    *value = 0;
    for (const QChar c : digits) {
        const int digit = QStringView(u"0123456789abcdef").indexOf(c.toLower());
        if (digit < 0)
            return false;
        *value = *value * 16 + quint32(digit);
    }
    return true;
}

// Comma-separated two-digit hex bytes. Stops once the data is known to be too large, so that a
// huge list costs no more memory than the largest value allowed.
bool parseHexBytes(QStringView list, QByteArray* bytes)
{
    if (list.trimmed().isEmpty())
        return true;
    qsizetype start = 0;
    for (;;) {
        const qsizetype comma = list.indexOf(QLatin1Char(','), start);
        quint32 b = 0;
        if (!parseHexNumber(list.mid(start, comma < 0 ? -1 : comma - start).trimmed(), 2, &b))
            return false;
        bytes->append(char(b));
        if (comma < 0 || bytes->size() > kMaxValueBytes)
            return true;
        start = comma + 1;
    }
}

// The value's type and bytes from what follows the '='; false when unreadable.
bool parseData(const QString& data, bool regedit4, Step* step)
{
    QString text;
    if (parseQuoted(data, &text)) {
        step->type = platform::REG_SZ;
        step->data = platform::textValueBytes(text);
        return true;
    }
    const QString lower = data.toLower();
    if (lower.startsWith(QLatin1String("dword:"))) {
        quint32 v = 0;
        if (!parseHexNumber(data.mid(6), 8, &v))
            return false;
        step->type = platform::REG_DWORD;
        step->data = QByteArray(4, '\0');
        qToLittleEndian<quint32>(v, step->data.data());
        return true;
    }
    qsizetype colon = -1;
    if (lower.startsWith(QLatin1String("hex:"))) {
        step->type = platform::REG_BINARY;
        colon = 3;
    } else if (lower.startsWith(QLatin1String("hex("))) {
        const qsizetype close = data.indexOf(QLatin1String("):"));
        quint32 type = 0;
        if (close < 0 || !parseHexNumber(data.mid(4, close - 4), 8, &type))
            return false;
        step->type = type;
        colon = close + 1;
    } else {
        return false;
    }
    if (!parseHexBytes(QStringView(data).mid(colon + 1), &step->data))
        return false;
    // REGEDIT4 files carry texts in hex as 8-bit Windows-1251 bytes.
    if (regedit4 && (step->type == platform::REG_SZ || step->type == platform::REG_EXPAND_SZ || step->type == 7)) {
        step->data = platform::textValueBytes(fromWindows1251(step->data));
        step->data.chop(2);
    }
    return true;
}

// Where a Windows installation keeps HKEY_LOCAL_MACHINE\Software for the game, a
// 32-bit program: there itself, under WOW6432Node on a 64-bit Windows, and in the
// player's VirtualStore copy when the game ran without administrator rights (again
// under WOW6432Node on a 64-bit Windows). Each is read as the machine's Software key.
struct SoftwareKey {
    const char16_t* hive;
    const char16_t* path;
};
constexpr SoftwareKey kSoftwareKeys[] = {
    {u"HKEY_LOCAL_MACHINE", u"Software"},
    {u"HKEY_LOCAL_MACHINE", u"Software\\WOW6432Node"},
    {u"HKEY_CURRENT_USER", u"Software\\Classes\\VirtualStore\\MACHINE\\Software"},
    {u"HKEY_CURRENT_USER", u"Software\\Classes\\VirtualStore\\MACHINE\\Software\\WOW6432Node"},
};

bool startsWithNames(const QStringList& names, const QStringList& prefix)
{
    if (names.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (names[i].toCaseFolded() != prefix[i].toCaseFolded())
            return false;
    return true;
}

enum class Place { Tree, Above, Outside };

// Where the key "HKEY_LOCAL_MACHINE\..." lies: in the game's tree, at one of the places of
// kSoftwareKeys (path then holds it as a path from HKEY_LOCAL_MACHINE), on the way down to
// the game's tree at one of them, or elsewhere.
Place placeOf(const QStringList& names, QString* path)
{
    // The game's key below Software: Vintrok\Сдвигунки.
    const QStringList game = QString::fromUtf16(kGameKey).mid(1).split(QLatin1Char('\\')).mid(1);
    bool above = false;
    for (const SoftwareKey& key : kSoftwareKeys) {
        const QStringList software = QString::fromUtf16(key.path).split(QLatin1Char('\\'));
        const QStringList whole = QStringList{QString::fromUtf16(key.hive)} + software + game;
        if (startsWithNames(names, whole)) {
            // Software keeps the file's spelling, as the names below it do.
            const qsizetype softwareAt = 1 + software.lastIndexOf(QStringLiteral("Software"));
            *path = QLatin1Char('\\') + (QStringList{names[softwareAt]} + names.mid(1 + software.size())).join(QLatin1Char('\\'));
            return Place::Tree;
        }
        above = above || startsWithNames(whole, names);
    }
    return above ? Place::Above : Place::Outside;
}

QString shortened(const QString& text)
{
    return text.size() > 200 ? text.left(200) + QStringLiteral("…") : text;
}

QString gameTree()
{
    return QString::fromUtf16(kHive) + QString::fromUtf16(kGameKey);
}

} // namespace

QString fromWindows1251(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const quint8 u = quint8(b);
        text += QChar(u < 0x80 ? char16_t(u) : kCp1251High[u - 0x80]);
    }
    return text;
}

QByteArray exportKey(Registry& reg, const QString& keyPath)
{
    reg.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    QString out = kHeader5 + kCrLf;
    // One snapshot of the store, even while a game writes to it.
    reg.transaction([&] { appendKey(out, reg, storedPath(reg, keyPath)); });
    reg.CloseKey();
    return utf16WithBom(out + kCrLf);
}

Parsed parse(const QByteArray& file)
{
    Parsed result;
    const auto problem = [&](int line, const QString& text, const QString& reason) {
        result.problems.push_back({line, shortened(text), reason});
    };
    const auto skip = [&](int line, const QString& text) {
        if (result.skippedKeys++ == 0) {
            result.firstSkippedLine = line;
            result.firstSkippedKey = shortened(text);
        }
    };
    if (file.size() > kMaxFileBytes) {
        problem(1, QString(), QCoreApplication::translate("RegFile", "файл больше %1 МиБ").arg(kMaxFileBytes / (1024 * 1024)));
        return result;
    }
    const Decoded decoded = decode(file);
    if (!decoded.ok) {
        problem(1, QString(), QCoreApplication::translate("RegFile", "файл не в UTF-16, не в UTF-8 и не файл REGEDIT4"));
        return result;
    }
    QStringList lines = decoded.text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    const QString header = lines.value(0).trimmed();
    const bool regedit4 = header == kHeader4;
    if (!regedit4 && header != kHeader5) {
        problem(1, lines.value(0), QCoreApplication::translate("RegFile", "первая строка должна быть «%1» или «%2»").arg(kHeader5, kHeader4));
        return result;
    }

    enum class KeyState { None, Open, Removed, Refused } state = KeyState::None;
    // The key's values are read, so that a broken line anywhere still refuses the file, but
    // only those in the game's tree are kept.
    bool keep = false;
    // A key above the game's tree that holds no values so far: skipped only once one turns up.
    bool aboveWithoutValues = false;
    int keyLine = 0;
    QString keyText;
    QString key;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int lineNumber = int(i + 1);
        const QString& first = lines[i];
        QString line = first.trimmed();
        // Long hex data goes on over the following lines after a backslash.
        while (line.endsWith(QLatin1Char('\\')) && !line.startsWith(QLatin1Char('[')) && !line.startsWith(QLatin1Char(';'))
               && i + 1 < lines.size()) {
            line.chop(1);
            line += lines[++i].trimmed();
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            aboveWithoutValues = false;
            if (!line.endsWith(QLatin1Char(']'))) {
                problem(lineNumber, first, QCoreApplication::translate("RegFile", "строка ключа должна кончаться на «]»"));
                state = KeyState::Refused;
                continue;
            }
            const bool remove = line.startsWith(QLatin1String("[-"));
            // Counted before the path is split, so that a line of backslashes stays cheap.
            if (line.count(QLatin1Char('\\')) > kMaxKeyDepth) {
                problem(lineNumber, first, QCoreApplication::translate("RegFile", "ключ лежит глубже %1 уровней").arg(kMaxKeyDepth));
                state = KeyState::Refused;
                continue;
            }
            // A lone carriage return: such a name could never be written back to a .reg file.
            if (line.contains(QLatin1Char('\r'))) {
                problem(lineNumber, first, QCoreApplication::translate("RegFile", "имя ключа содержит перевод строки"));
                state = KeyState::Refused;
                continue;
            }
            const QStringList names = line.mid(remove ? 2 : 1).chopped(1).split(QLatin1Char('\\'));
            if (names.contains(QString())) {
                problem(lineNumber, first, QCoreApplication::translate("RegFile", "имя ключа пустое"));
                state = KeyState::Refused;
                continue;
            }
            state = remove ? KeyState::Removed : KeyState::Open;
            const Place place = placeOf(names, &key);
            keep = place == Place::Tree;
            if (keep) {
                result.steps.push_back({remove ? Step::RemoveKey : Step::OpenKey, key, {}, platform::REG_NONE, {}});
            } else if (place == Place::Above && !remove) {
                // The registry editor writes the vendor's key, and the keys above it, before the
                // game's when asked to export all of it; they are only the way down.
                aboveWithoutValues = true;
                keyLine = lineNumber;
                keyText = line;
            } else {
                // Another program's key, or the removal of a key above the game's tree, which
                // would take away more than the game's.
                skip(lineNumber, line);
            }
            continue;
        }
        ValueLine value;
        QString reason;
        if (!splitValueLine(line, &value, &reason)) {
            problem(lineNumber, first, reason);
            continue;
        }
        if (value.name.contains(QLatin1Char('\r'))) {
            problem(lineNumber, first, QCoreApplication::translate("RegFile", "имя значения содержит перевод строки"));
            continue;
        }
        if (state == KeyState::Refused)
            continue; // its key line is already named
        if (state != KeyState::Open) {
            problem(lineNumber, first,
                    state == KeyState::None ? QCoreApplication::translate("RegFile", "значение до первого ключа")
                                            : QCoreApplication::translate("RegFile", "значение под удаляемым ключом"));
            continue;
        }
        Step step{Step::SetValue, key, value.name, platform::REG_NONE, {}};
        if (value.data == QLatin1String("-"))
            step.kind = Step::RemoveValue;
        else if (!parseData(value.data, regedit4, &step)) {
            problem(lineNumber, first, QCoreApplication::translate("RegFile", "данные значения не читаются"));
            continue;
        }
        if (step.data.size() > kMaxValueBytes) {
            problem(lineNumber, first, QCoreApplication::translate("RegFile", "значение больше %1 МиБ").arg(kMaxValueBytes / (1024 * 1024)));
            continue;
        }
        if (aboveWithoutValues) {
            aboveWithoutValues = false;
            skip(keyLine, keyText);
        }
        if (keep)
            result.steps.push_back(std::move(step));
    }
    // Nothing to import is no success: most likely the file is of another program.
    if (result.problems.empty() && result.steps.empty()) {
        if (result.skippedKeys == 0)
            problem(1, QString(), QCoreApplication::translate("RegFile", "в файле нет ничего из дерева игры %1").arg(gameTree()));
        else
            problem(result.firstSkippedLine, result.firstSkippedKey,
                    QCoreApplication::translate("RegFile", "в файле нет ничего из дерева игры %1, первый ключ вне его").arg(gameTree()));
    }
    return result;
}

void apply(Registry& reg, const std::vector<Step>& steps)
{
    reg.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    reg.transaction([&] {
        for (const Step& s : steps) {
            switch (s.kind) {
            case Step::OpenKey:
                reg.CreateKey(s.key);
                if (!reg.OpenKey(s.key, false))
                    throw platform::Error(platform::formatMessage("Failed to create key %s", s.key));
                break;
            case Step::RemoveKey:
                reg.DeleteKey(s.key);
                reg.CloseKey();
                break;
            case Step::SetValue:
                reg.writeValue(s.name, s.type, s.data);
                break;
            case Step::RemoveValue:
                reg.DeleteValue(s.name);
                break;
            }
        }
    });
    reg.CloseKey();
}

} // namespace regfile
