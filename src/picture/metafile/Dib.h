#pragma once

#include "picture/metafile/RecordView.h"

#include <QImage>

namespace platform::picture {

// A device-independent bitmap held in a metafile record (its BITMAPINFO at infoOffset, infoSize
// bytes, and its bits at bitsOffset, bitsSize bytes), decoded by Qt's BMP reader. Null when the
// pieces do not lie inside the record or do not make a bitmap within the memory bound.
QImage decodeDib(const RecordView& record, std::uint64_t infoOffset, std::uint64_t infoSize,
                 std::uint64_t bitsOffset, std::uint64_t bitsSize);

// The same for a packed DIB (BITMAPINFO immediately followed by the bits) running to the record's end.
QImage decodePackedDib(const RecordView& record, std::uint64_t offset);

} // namespace platform::picture
