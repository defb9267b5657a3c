/*
 * Turns SVG bytes, plain or gzip-compressed, into a drawing kept as text. Loading inflates where
 * needed, bounds the text, then parses it once to prove it valid and learn its natural size; that
 * parse is thrown away. Each draw parses the kept text again with a renderer of its own.
 */
#include "picture/codecs/SvgContent.h"

#include "picture/Limits.h"

#include <QPainter>
#include <QSvgRenderer>

#include <zlib.h>

#include <optional>

namespace platform::picture {

namespace {

// No side of a drawing may pass this: icon boxes and preview sizes multiply the sides.
constexpr int kMaxSide = 65535;

bool isGzip(const QByteArray& data) { return data.size() >= 2 && uchar(data[0]) == 0x1f && uchar(data[1]) == 0x8b; }

// The inflated text of an svgz, refused once it passes kMaxSvgBytes: a few kilobytes can
// inflate to gigabytes.
std::optional<QByteArray> gunzip(const QByteArray& data)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer rather than its own
    // wrapper.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    QByteArray text;
    char chunk[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(sizeof chunk - stream.avail_out);
        // Tested before the append, so the text never grows past the limit. A stream cut short
        // ends here too, by an error status or by a pass with no output and no input left. For
        // 150000 bytes the passes append 65536, 65536 and 18928.
        if ((status != Z_OK && status != Z_STREAM_END) || text.size() + produced > kMaxSvgBytes
            || (status == Z_OK && produced == 0 && stream.avail_in == 0)) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        text.append(chunk, produced);
    }
    inflateEnd(&stream);
    return text;
}

} // namespace

std::shared_ptr<const SvgContent> SvgContent::load(const QByteArray& data)
{
    std::optional<QByteArray> text = isGzip(data) ? gunzip(data) : std::optional<QByteArray>(data);
    if (!text || text->size() > kMaxSvgBytes)
        return nullptr;
    const QSvgRenderer renderer(*text);
    if (!renderer.isValid())
        return nullptr;
    const QSize natural = renderer.defaultSize();
    if (natural.width() <= 0 || natural.height() <= 0 || natural.width() > kMaxSide || natural.height() > kMaxSide)
        return nullptr;
    return std::shared_ptr<const SvgContent>(new SvgContent(std::move(*text), natural));
}

void SvgContent::draw(QPainter& painter, const QRectF& target, const std::stop_token&) const
{
    QSvgRenderer renderer(text_);
    // The target decides both scales: a 100 x 50 drawing in a 200 x 200 target is stretched 2
    // times across and 4 times down.
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, target);
    painter.restore();
}

} // namespace platform::picture
