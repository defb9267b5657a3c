/*
 * Loading runs from path to raw bytes to header check to Qt's BMP decoder, and a failure at any
 * step gives a null image.
 */
#include "styles/IconFile.h"

#include "core/RecentIcons.h"
#include "picture/Files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

namespace styles {

QString iconFilePath()
{
    return platform::cacheFilePath(QStringLiteral("picicons.bmp"));
}

QImage decodeIconStrip(const QByteArray& bytes)
{
    core::IconFileHeader header;
    // Checked on the raw bytes first, so a refused header never reaches the decoder; it also
    // yields the width compared below.
    if (!core::checkIconFileHeader(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size()), &header))
        return {};
    QImage strip;
    if (!strip.loadFromData(bytes, "BMP"))
        return {};
    // The decoded picture must match its header: a header width of 320 requires 320 x 32 pixels.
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
    // Encoded in memory first, so a failed encoding returns before the old file is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(strip)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    return platform::replaceFile(path, bytes, error);
}

} // namespace styles
