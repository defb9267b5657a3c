#include "picture/heif/HeifCodedSize.h"

#include "picture/Decoding.h"
#include "picture/heif/HeifBoxes.h"
#include "picture/Limits.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace platform::picture {

namespace {

using namespace heif_boxes;

// Encoders pad a coded frame to their block size, and an AV1 frame may be coded up to the power of
// two its header's field width allows; anything beyond twice the stated side is not padding.
constexpr long long paddedSide(long long stated) { return 2 * stated + 64; }
// All the coded frames of one file together, whatever their stated sizes: decoding takes time in
// proportion, and a grid of many tiles is decoded one after the other.
constexpr long long kMaxCodedPixelsPerFile = kMaxDecodeBytes / 4;
// What a decoder holds per coded pixel at most: its planes at 4:4:4 beside the converted RGBA.
constexpr long long kCodedBytesPerPixel = 7;

class BitReader {
public:
    explicit BitReader(Span bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    std::uint64_t read(int count)
    {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (bit_ >= bytes_.size() * 8) {
                ok_ = false;
                return 0;
            }
            value = value << 1 | ((bytes_[bit_ / 8] >> (7 - bit_ % 8)) & 1);
            ++bit_;
        }
        return value;
    }
    void skip(int count) { read(count); }
    // Exp-Golomb (HEVC's ue(v)) and AV1's uvlc() are the same code.
    std::uint64_t golomb()
    {
        int zeros = 0;
        while (ok_ && read(1) == 0)
            if (++zeros > 32) {
                ok_ = false;
                return 0;
            }
        return (std::uint64_t(1) << zeros) - 1 + read(zeros);
    }

private:
    Span bytes_;
    std::size_t bit_ = 0;
    bool ok_ = true;
};

struct Size {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

void grow(Size& size, Size frame)
{
    size.width = std::max(size.width, frame.width);
    size.height = std::max(size.height, frame.height);
}

// The largest frame an AV1 sequence header lets a frame header ask for.
std::optional<Size> av1SequenceFrame(Span payload)
{
    BitReader bits(payload);
    bits.skip(3); // seq_profile
    bits.skip(1); // still_picture
    if (bits.read(1)) { // reduced_still_picture_header
        bits.skip(5);
    } else {
        bool decoderModel = false;
        int bufferDelayBits = 0;
        if (bits.read(1)) { // timing_info_present_flag
            bits.skip(64);
            if (bits.read(1)) // equal_picture_interval
                bits.golomb();
            decoderModel = bits.read(1) != 0;
            if (decoderModel) {
                bufferDelayBits = int(bits.read(5)) + 1;
                bits.skip(32 + 5 + 5);
            }
        }
        const bool displayDelay = bits.read(1) != 0;
        const auto points = bits.read(5) + 1;
        for (std::uint64_t i = 0; bits.ok() && i < points; ++i) {
            bits.skip(12);
            if (bits.read(5) > 7)
                bits.skip(1);
            if (decoderModel && bits.read(1))
                bits.skip(2 * bufferDelayBits + 1);
            if (displayDelay && bits.read(1))
                bits.skip(4);
        }
    }
    const int widthBits = int(bits.read(4)) + 1;
    const int heightBits = int(bits.read(4)) + 1;
    const auto maxWidth = bits.read(widthBits) + 1;
    const auto maxHeight = bits.read(heightBits) + 1;
    if (!bits.ok())
        return std::nullopt;
    // A frame header may override the size with a field of these widths.
    return Size{std::max(maxWidth, std::uint64_t(1) << widthBits), std::max(maxHeight, std::uint64_t(1) << heightBits)};
}

// The largest frame any sequence header among the OBUs declares.
std::optional<Size> av1Frames(Span obus)
{
    Size largest;
    ByteReader reader(obus);
    while (reader.left() > 0) {
        const auto header = reader.read(1);
        const int type = int(header >> 3 & 15);
        if (header & 4)
            reader.skip(1); // extension
        std::uint64_t size = reader.left();
        if (header & 2) {
            size = 0;
            for (int i = 0, more = 1; more; ++i) {
                const auto byte = reader.read(1);
                if (!reader.ok() || i == 8)
                    return std::nullopt;
                size |= (byte & 0x7f) << (7 * i);
                more = int(byte & 0x80);
            }
        }
        if (!reader.ok() || size > reader.left())
            return std::nullopt;
        if (type == 1) {
            const auto frame = av1SequenceFrame(reader.rest().first(std::size_t(size)));
            if (!frame)
                return std::nullopt;
            grow(largest, *frame);
        }
        reader.skip(std::size_t(size));
    }
    return largest;
}

// A NAL unit's payload without its emulation prevention bytes.
std::vector<std::uint8_t> rbsp(Span nal)
{
    std::vector<std::uint8_t> out;
    out.reserve(nal.size());
    int zeros = 0;
    for (const std::uint8_t byte : nal) {
        if (zeros >= 2 && byte == 3) {
            zeros = 0;
            continue;
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        out.push_back(byte);
    }
    return out;
}

// The picture size of an HEVC sequence parameter set (the NAL unit after its two-byte header).
std::optional<Size> hevcSpsFrame(Span payload)
{
    const std::vector<std::uint8_t> bytes = rbsp(payload);
    BitReader bits(bytes);
    bits.skip(4); // sps_video_parameter_set_id
    const int subLayers = int(bits.read(3));
    bits.skip(1);
    bits.skip(96); // general profile, tier and level
    bool profile[8] = {}, level[8] = {};
    for (int i = 0; i < subLayers; ++i) {
        profile[i] = bits.read(1) != 0;
        level[i] = bits.read(1) != 0;
    }
    if (subLayers > 0)
        bits.skip(2 * (8 - subLayers));
    for (int i = 0; i < subLayers; ++i) {
        if (profile[i])
            bits.skip(88);
        if (level[i])
            bits.skip(8);
    }
    bits.golomb(); // sps_seq_parameter_set_id
    if (bits.golomb() == 3) // chroma_format_idc
        bits.skip(1);
    const auto width = bits.golomb();
    const auto height = bits.golomb();
    if (!bits.ok())
        return std::nullopt;
    return Size{width, height};
}

std::optional<Size> hevcNal(Span nal, Size largest)
{
    if (nal.size() < 2)
        return std::nullopt;
    if ((nal[0] >> 1 & 0x3f) == 33) {
        const auto frame = hevcSpsFrame(nal.subspan(2));
        if (!frame)
            return std::nullopt;
        grow(largest, *frame);
    }
    return largest;
}

// The largest picture among the parameter sets of hvcC and of the item's own NAL units, each
// after its length in as many bytes as hvcC states: what the straight decode pushes.
std::optional<Size> hevcFrames(Span hvcC, Span data)
{
    const auto lengthBytes = hevcNalLengthBytes(hvcC);
    if (!lengthBytes)
        return std::nullopt;
    std::optional<Size> largest = Size{};
    ByteReader config(hvcC);
    config.skip(22);
    const auto arrays = config.read(1);
    for (std::uint64_t a = 0; config.ok() && a < arrays && largest; ++a) {
        config.skip(1);
        const auto count = config.read(2);
        for (std::uint64_t n = 0; config.ok() && n < count && largest; ++n) {
            const auto length = config.read(2);
            if (length > config.left())
                return std::nullopt;
            largest = hevcNal(config.rest().first(std::size_t(length)), *largest);
            config.skip(std::size_t(length));
        }
    }
    if (!config.ok())
        return std::nullopt;
    ByteReader units(data);
    while (largest && units.left() > 0) {
        const auto length = units.read(*lengthBytes);
        if (!units.ok() || length > units.left())
            return std::nullopt;
        largest = hevcNal(units.rest().first(std::size_t(length)), *largest);
        units.skip(std::size_t(length));
    }
    return largest;
}

// The canvas a grid or an overlay item's data asks for: libheif allocates it at this size,
// whatever the item's stated size says.
std::optional<Size> derivedCanvas(std::uint32_t type, Span data)
{
    ByteReader reader(data);
    reader.skip(1); // version
    const auto flags = reader.read(1);
    if (type == fourCc("grid"))
        reader.skip(2); // rows and columns
    else
        reader.skip(8); // the fill colour's four channels
    const int fieldBytes = (flags & 1) ? 4 : 2;
    const Size canvas{reader.read(fieldBytes), reader.read(fieldBytes)};
    if (!reader.ok())
        return std::nullopt;
    return canvas;
}

// Whether a frame or canvas of that size may be made for an item of that stated size.
bool sizeAllowed(Size size, const std::optional<Size>& stated)
{
    if (stated && (size.width > std::uint64_t(paddedSide(stated->width)) || size.height > std::uint64_t(paddedSide(stated->height))))
        return false;
    return fitsDecodeLimit(static_cast<long long>(size.width), static_cast<long long>(size.height), kCodedBytesPerPixel);
}

} // namespace

HeifCodedFrames checkHeifCodedFrames(std::span<const std::uint8_t> file)
{
    HeifCodedFrames check;
    const auto container = readContainer(file);
    if (!container)
        return check;
    long long codedPixels = 0;
    for (const auto& [id, item] : container->items) {
        const bool av1 = item.type == fourCc("av01");
        const bool derived = item.type == fourCc("grid") || item.type == fourCc("iovl");
        if (!av1 && !derived && item.type != fourCc("hvc1"))
            continue;
        const auto data = itemData(item, file, container->idat);
        if (!data)
            return check;
        const Box* config = nullptr;
        std::optional<Size> stated;
        for (const Box* box : container->propertiesOf(item)) {
            const Box& property = *box;
            if (property.type == fourCc(av1 ? "av1C" : "hvcC")) {
                // Decoders take one or another: the check would not know which it has seen.
                if (config)
                    return check;
                config = &property;
            }
            if (property.type == fourCc("ispe") && property.body.size() >= 12) {
                ByteReader ispe(property.body);
                ispe.skip(4);
                stated = Size{ispe.read(4), ispe.read(4)};
            }
        }
        if (derived) {
            const auto canvas = derivedCanvas(item.type, *data);
            if (!canvas || !sizeAllowed(*canvas, stated))
                return check;
            continue;
        }
        std::optional<Size> coded;
        if (av1) {
            std::vector<std::uint8_t> stream;
            if (config && config->body.size() > 4)
                stream.assign(config->body.begin() + 4, config->body.end());
            stream.insert(stream.end(), data->begin(), data->end());
            coded = av1Frames(stream);
        } else {
            coded = hevcFrames(config ? config->body : Span(), *data);
            if (coded && hevcNalLengthBytes(config->body) != 4)
                check.libheifReadsAlike = false;
        }
        if (!coded)
            return check;
        if (coded->width == 0 && coded->height == 0)
            continue; // no header: the decoder makes no frame of it
        if (!sizeAllowed(*coded, stated))
            return check;
        codedPixels += static_cast<long long>(coded->width * coded->height);
        if (codedPixels > kMaxCodedPixelsPerFile)
            return check;
    }
    check.fit = true;
    return check;
}

} // namespace platform::picture
