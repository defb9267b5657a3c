/*
 * Holds the registry paths that loading and saving share, and builds the names of single records
 * and pictures. InitReg creates the keys listed in kKeyTree in their order, while record keys are
 * made one by one as entries are stored.
 */
#pragma once
// Where the game keeps what outlives a run, under HKEY_LOCAL_MACHINE.
#include <QString>

namespace settings {

inline const QString kVintrokKey = QStringLiteral("\\Software\\Vintrok");
inline const QString kGameKey = QStringLiteral("\\Software\\Vintrok\\Сдвигунки");
inline const QString kPicturesKey = QStringLiteral("\\Software\\Vintrok\\Сдвигунки\\Рисунки");
inline const QString kSettingsKey = QStringLiteral("\\Software\\Vintrok\\Сдвигунки\\Настройка");
inline const QString kFont1Key = QStringLiteral("\\Software\\Vintrok\\Сдвигунки\\Настройка\\Font1");
inline const QString kFont2Key = QStringLiteral("\\Software\\Vintrok\\Сдвигунки\\Настройка\\Font2");
inline const QString kChampionsKey = QStringLiteral("\\Software\\Vintrok\\Сдвигунки\\Чемпионы");
inline const QString kByTimeKey = QStringLiteral("\\Software\\Vintrok\\Сдвигунки\\Чемпионы\\По времени");
inline const QString kByMovesKey = QStringLiteral("\\Software\\Vintrok\\Сдвигунки\\Чемпионы\\По количеству ходов");
// Not part of kKeyTree, so InitReg never creates it. LoadSettings only reads the fallback player
// name from it.
inline const QString kOwnerKey = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion");

// The key tree, parents first.
inline const QString kKeyTree[] = {kVintrokKey, kGameKey,     kPicturesKey, kSettingsKey, kFont1Key,
                                   kFont2Key,   kChampionsKey, kByTimeKey,  kByMovesKey};

constexpr int kRecentPictures = 10;

// Records entries: "chT" or "chM", the place, then the level as the last digit.
inline QString timeRecordKey(int place, int level)
{
    // Place 12 on level 3 gives chT123. The place is not padded, yet no two entries share a key as
    // long as the level has one digit: chT111 can only be place 11, level 1.
    return QStringLiteral("%1\\chT%2%3").arg(kByTimeKey).arg(place).arg(level);
}
inline QString moveRecordKey(int place, int level)
{
    return QStringLiteral("%1\\chM%2%3").arg(kByMovesKey).arg(place).arg(level);
}
inline QString pictureValue(int k)
{
    return QStringLiteral("pict%1").arg(k);
}

} // namespace settings
