#pragma once
// The file that keeps the recent pictures' icons between runs: a strip of 32 x 32 slots
// in one bitmap, per player in the cache folder.
#include <QImage>
#include <QString>

class QByteArray;

namespace styles {

// $XDG_CACHE_HOME/vintrok/picicons.bmp (~/.cache/vintrok/ by default).
QString iconFilePath();

// The strip held in a file's bytes, as 32-bit RGB; null unless the bytes are an
// uncompressed bitmap 32 pixels high whose header holds up to its checks.
QImage decodeIconStrip(const QByteArray& bytes);

// The strip in the file at `path`; null when it is missing, not a plain file, too
// large, or not a strip that decodeIconStrip accepts.
QImage readIconFile(const QString& path);

// Writes the strip as a bitmap to a new file beside `path` and renames it over `path`,
// so a crash never leaves half a file and a link planted at `path` is replaced, never
// followed. The folder is made private to the player when it is created. On failure
// returns false with the reason in `error`; the old file is then left as it was.
bool writeIconFile(const QString& path, const QImage& strip, QString* error);

} // namespace styles
