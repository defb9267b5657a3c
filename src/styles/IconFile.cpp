#include "styles/IconFile.h"

#include "core/RecentIcons.h"
#include "picture/Files.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace styles {

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The folder is the player's own, and so is any folder above it that we make
// (~/.cache itself on a new account): 0700.
bool ensurePrivateFolder(const QString& folder, QString* error)
{
    *error = platform::makePrivateFolders(folder);
    return error->isEmpty();
}

} // namespace

QString iconFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
         + QStringLiteral("/vintrok/picicons.bmp");
}

QImage decodeIconStrip(const QByteArray& bytes)
{
    core::IconFileHeader header;
    if (!core::checkIconFileHeader(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size()), &header))
        return {};
    QImage strip;
    if (!strip.loadFromData(bytes, "BMP"))
        return {};
    if (strip.size() != QSize(header.width, core::kIconSize))
        return {};
    return strip.convertToFormat(QImage::Format_RGB32);
}

QImage readIconFile(const QString& path)
{
    // A plain file only: a pipe planted at the name would hang the start.
    const std::optional<QByteArray> bytes = platform::readRegularFile(path, core::kLargestIconFileBytes);
    return bytes ? decodeIconStrip(*bytes) : QImage();
}

bool writeIconFile(const QString& path, const QImage& strip, QString* error)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!ensurePrivateFolder(folder, error))
        return false;

    QTemporaryFile temporary(folder + QStringLiteral("/.picicons-XXXXXX"));
    if (!temporary.open()) {
        *error = QStringLiteral("cannot create a file in %1: %2").arg(folder, temporary.errorString());
        return false;
    }
    QImageWriter writer(&temporary, "bmp");
    if (!writer.write(strip)) {
        *error = QStringLiteral("cannot write %1: %2").arg(temporary.fileName(), writer.errorString());
        return false;
    }
    if (!temporary.flush() || ::fsync(temporary.handle()) != 0) {
        *error = QStringLiteral("cannot write %1: %2").arg(temporary.fileName(), systemError());
        return false;
    }
    // rename() replaces whatever stands at the name, a symbolic link included, and never
    // writes through it.
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        *error = QStringLiteral("cannot replace %1: %2").arg(path, systemError());
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

} // namespace styles
