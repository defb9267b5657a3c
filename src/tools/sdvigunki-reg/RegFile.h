#pragma once
// Registry editor files (.reg): writing the game's tree as the Windows registry
// editor exports it, and reading such files back, also the older REGEDIT4 ones.
#include "platform/registry/Registry.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace regfile {

// The game's tree: below HKEY_LOCAL_MACHINE, and as a path from that root.
inline constexpr char16_t kHive[] = u"HKEY_LOCAL_MACHINE";
inline constexpr char16_t kGameKey[] = u"\\Software\\Vintrok\\Сдвигунки";

// What an import takes in at most, so that a damaged or hostile file can neither exhaust memory
// nor build a tree deeper than the registry itself allows. A file beyond any of them is refused.
inline constexpr qsizetype kMaxFileBytes = 64 * 1024 * 1024;
inline constexpr int kMaxKeyDepth = 512;               // key names below HKEY_LOCAL_MACHINE
inline constexpr qsizetype kMaxValueBytes = 1024 * 1024;

// The key at keyPath (from HKEY_LOCAL_MACHINE) with all its subkeys and values as a
// "Windows Registry Editor Version 5.00" file: UTF-16LE with a byte-order mark,
// CRLF line ends, long hex data continued over lines of at most 80 columns.
// Raises platform::Error when the key does not exist or a name cannot be written.
QByteArray exportKey(platform::Registry& reg, const QString& keyPath);

// One thing an import does, in file order.
struct Step {
    enum Kind { OpenKey, RemoveKey, SetValue, RemoveValue };
    Kind kind = OpenKey;
    QString key; // from HKEY_LOCAL_MACHINE, beginning with a backslash
    QString name;
    std::uint32_t type = platform::REG_NONE;
    QByteArray data;
};

struct Problem {
    int line = 0;     // counted from 1
    QString text;     // the line as it stands in the file
    QString reason;   // in the language installed, as are the errors raised here
};

struct Parsed {
    std::vector<Step> steps;
    std::vector<Problem> problems;
    // Keys outside the game's tree, left out with their values; the first as its line stands.
    int skippedKeys = 0;
    int firstSkippedLine = 0;
    QString firstSkippedKey;
};

// Reads a whole file. Steps are made only for the game's tree (kGameKey). A key above it
// (an export of the whole vendor key begins with one) is passed over while it holds no values;
// every other key outside the tree, a removal of one above it too, is skipped with its values
// and counted. Every line that cannot be read, every bound above that is passed, and a file
// with nothing of the game's tree, is a problem.
Parsed parse(const QByteArray& file);

// Carries out the steps as one transaction: all of them, or none when one fails
// (the error is passed on).
void apply(platform::Registry& reg, const std::vector<Step>& steps);

// Windows-1251 bytes as text, byte by byte (0x98, which has no character, as U+0098).
QString fromWindows1251(const QByteArray& bytes);

} // namespace regfile
