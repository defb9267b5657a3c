#pragma once
// Files the game reads by a path it was given (a picture, the icon file), and its own
// files in the cache folder with the folders it makes for them. A path may name anything: a folder, a named pipe or a device
// is no picture, and opening one must never leave the game waiting for a writer.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <stop_token>

namespace platform {

// True when `path` names a regular file, through symbolic links.
bool isRegularFile(const QString& path);

// The whole content of the regular file at `path`, when it holds at most `maxBytes`;
// nothing for anything else. Opened without blocking and checked on the open
// descriptor, so a file swapped for a pipe after a check cannot block either. Read a
// piece at a time; nothing once `stop` is requested, so a slow disk holds no one up.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, std::stop_token stop = {});

// Makes `folder` and each missing folder above it with mode 0700, as the player's
// own. Empty text on success, else what went wrong.
QString makePrivateFolders(const QString& folder);

// $XDG_CACHE_HOME/vintrok/<name> (~/.cache/vintrok/ by default).
QString cacheFilePath(const QString& name);

// Writes `bytes` to a new file beside `path` and renames it over `path`, so a crash
// never leaves half a file and a link planted at `path` is replaced, never followed.
// The folder is made private to the player when it is created. On failure returns
// false with the reason in `error`; the old file is then left as it was.
bool replaceFile(const QString& path, QByteArrayView bytes, QString* error);

} // namespace platform
