#pragma once

#include <QByteArray>
#include <QImage>

namespace platform::picture {

// BMP through Qt's reader: every uncompressed depth, RLE4, RLE8, bit fields, bottom-up and top-down.
QImage decodeBmp(const QByteArray& data);

// GIF through Qt's reader: the first frame.
QImage decodeGif(const QByteArray& data);

// ICO through Qt's reader: the entry with the most pixels.
QImage decodeIco(const QByteArray& data);

} // namespace platform::picture
