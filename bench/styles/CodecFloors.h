#pragma once
// The codecs' own decodes of a whole picture to 8-bit pixels and nothing more: the least any
// loader of the file does (the floor), and the first step of a program that decodes whole and
// scales afterwards.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace bench {

// kind: png, webp, heic, avif or jxl. The image keeps the codec's buffer where it can; null on failure.
QImage codecFullDecode(const QString& kind, const QByteArray& bytes);

} // namespace bench
