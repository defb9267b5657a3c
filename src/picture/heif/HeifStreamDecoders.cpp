/*
 * Decodes one coded HEVC or AV1 item to its first frame and lends that frame to a callback. Both
 * functions read the bit depth from the configuration box first, so a picture deeper than 8 bits
 * is turned down before a decoder is opened, then feed the parameter data and the coded data, take
 * one picture and describe its planes in a CodedFrame. The planes point into memory the decoder
 * owns, which is released when the function returns, so the callback must copy or use them up.
 */
#include "picture/heif/HeifStreamDecoders.h"

#include "picture/Limits.h"
#include "picture/heif/Dav1dLibrary.h"
#include "picture/heif/De265Library.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

namespace platform::picture {

namespace {

using heif_boxes::ByteReader;
using heif_boxes::Span;

struct De265Deleter {
    void operator()(de265_decoder_context* context) const { libde265().de265_free_decoder(context); }
};

bool pushNal(de265_decoder_context* context, Span nal)
{
    // libde265 takes the size as an int, so a longer unit is refused rather than cut by the cast.
    // An empty unit counts as damage too.
    return !nal.empty() && nal.size() <= std::size_t(INT_MAX)
           && libde265().de265_isOK(libde265().de265_push_NAL(context, nal.data(), int(nal.size()), 0, nullptr));
}

// Pushes the parameter sets of hvcC's arrays; false when they pass the box.
bool pushParameterSets(de265_decoder_context* context, ByteReader& config)
{
    const auto arrays = config.read(1);
    // Both counts come from the file. Testing ok() in each loop ends it as soon as a read passes
    // the box, so a false count cannot keep it running.
    for (std::uint64_t a = 0; a < arrays && config.ok(); ++a) {
        config.skip(1); // completeness and the NAL type, which the units carry themselves
        const auto units = config.read(2);
        for (std::uint64_t u = 0; u < units && config.ok(); ++u) {
            const auto length = config.read(2);
            // The length is compared with what is left before first() is called, because a span's
            // first() must not be asked for more than the span holds.
            if (!config.ok() || length > config.left() || !pushNal(context, config.rest().first(std::size_t(length))))
                return false;
            config.skip(std::size_t(length));
        }
    }
    return config.ok();
}

// The item's data is NAL units, each after its length in lengthBytes bytes.
bool pushCodedUnits(de265_decoder_context* context, Span coded, int lengthBytes, int& units)
{
    ByteReader reader(coded);
    while (reader.left() > 0) {
        // With lengthBytes 4, the bytes 00 00 00 05 announce a unit of five bytes and the next
        // length starts nine bytes further on. A tail too short for a length or for its unit fails
        // the whole stream.
        const auto length = reader.read(lengthBytes);
        if (!reader.ok() || length > reader.left() || !pushNal(context, reader.rest().first(std::size_t(length))))
            return false;
        reader.skip(std::size_t(length));
        // Counts only the units of the item's data, not the parameter sets; decodeHevcStream
        // derives its bound on decoding calls from it.
        ++units;
    }
    return true;
}

} // namespace

StreamOutcome decodeHevcStream(const heif_boxes::Box& hvcC, const std::vector<std::uint8_t>& coded, int threads,
                               const std::function<StreamOutcome(const CodedFrame&)>& use)
{
    if (!de265Library())
        return StreamOutcome::Failed;
    ByteReader config(hvcC.body);
    // Sixteen bytes lead to the chroma format, followed by the two depths, each stored less 8. The
    // next three are passed over so that the reader stands on the array count when
    // pushParameterSets takes it.
    config.skip(16);
    const auto chromaFormat = config.read(1) & 3, lumaBits = (config.read(1) & 7) + 8, chromaBits = (config.read(1) & 7) + 8;
    config.skip(3);
    const auto lengthBytes = heif_boxes::hevcNalLengthBytes(hvcC.body);
    if (!config.ok() || !lengthBytes)
        return StreamOutcome::Failed;
    // A monochrome picture has no chroma samples, so the chroma depth its box states is not held
    // against it.
    if (lumaBits != 8 || (chromaFormat != 0 && chromaBits != 8))
        return StreamOutcome::Unsuitable;

    const std::unique_ptr<de265_decoder_context, De265Deleter> context(libde265().de265_new_decoder());
    if (!context)
        return StreamOutcome::Failed;
    // A picture with decoding errors is a damaged file, not one to show.
    libde265().de265_set_parameter_bool(context.get(), DE265_DECODER_PARAM_SUPPRESS_FAULTY_PICTURES, 1);
    // With 0 or 1 no worker is started and the decoding runs in the calling thread, inside
    // de265_decode.
    if (threads > 1 && !libde265().de265_isOK(libde265().de265_start_worker_threads(context.get(), threads)))
        return StreamOutcome::Failed;
    int units = 0;
    if (!pushParameterSets(context.get(), config) || !pushCodedUnits(context.get(), coded, *lengthBytes, units)
        || !libde265().de265_isOK(libde265().de265_flush_data(context.get())))
        return StreamOutcome::Failed;

    // Each call decodes at most a unit's worth; the bound only keeps a stream that never ends
    // from spinning.
    const de265_image* image = nullptr;
    int more = 1;
    // Stops at the first picture. An item of 3 units may take at most 4 * 3 + 64 = 76 calls.
    for (long long calls = 0; more && !image && calls < 4LL * units + 64; ++calls) {
        const de265_error error = libde265().de265_decode(context.get(), &more);
        // Waiting for input is no damage here: everything was pushed and flushed before, and a
        // picture may still be ready to fetch.
        if (!libde265().de265_isOK(error) && error != DE265_ERROR_WAITING_FOR_INPUT_DATA)
            return StreamOutcome::Failed;
        image = libde265().de265_get_next_picture(context.get());
    }
    if (!image)
        return StreamOutcome::Failed;

    const de265_chroma chroma = libde265().de265_get_chroma_format(image);
    CodedFrame frame;
    frame.width = libde265().de265_get_image_width(image, 0);
    frame.height = libde265().de265_get_image_height(image, 0);
    // 4:2:0 halves both directions, 4:2:2 only the width, and 4:4:4 neither, which leaves both
    // shifts at 0.
    frame.chromaShiftX = chroma == de265_chroma_420 || chroma == de265_chroma_422 ? 1 : 0;
    frame.chromaShiftY = chroma == de265_chroma_420 ? 1 : 0;
    const int planes = chroma == de265_chroma_mono ? 1 : 3;
    for (int c = 0; c < planes; ++c) {
        // The depth is asked again of the decoded picture, since the check above relied on the box
        // alone.
        if (libde265().de265_get_bits_per_pixel(image, c) != 8)
            return StreamOutcome::Unsuitable;
        frame.planes[c] = libde265().de265_get_image_plane(image, c, &frame.strides[c]);
        // Every plane as large as the frame needs it, subsampled as its chroma format says.
        const int shiftX = c ? frame.chromaShiftX : 0, shiftY = c ? frame.chromaShiftY : 0;
        const int width = libde265().de265_get_image_width(image, c);
        const int height = libde265().de265_get_image_height(image, c);
        // The needed size is rounded up: a 4:2:0 frame 511 wide needs chroma (511 + 1) >> 1 = 256
        // wide. A smaller plane would let the callback read past its end.
        if (!frame.planes[c] || frame.strides[c] < width || width < (frame.width + (1 << shiftX) - 1) >> shiftX
            || height < (frame.height + (1 << shiftY) - 1) >> shiftY)
            return StreamOutcome::Failed;
    }
    if (frame.width <= 0 || frame.height <= 0)
        return StreamOutcome::Failed;
    return use(frame);
}

namespace {

struct Dav1dCloser {
    void operator()(Dav1dContext* context) const { libdav1d().dav1d_close(&context); }
};

// Starts zeroed, so the destructor has a defined picture to release even when none was decoded. It
// is declared after the context in decodeAv1Stream and is therefore released before the decoder
// closes.
struct PictureHolder {
    Dav1dPicture picture{};
    ~PictureHolder() { libdav1d().dav1d_picture_unref(&picture); }
};

// dav1d calls this when it drops its last reference to the wrapped bytes.
void keepData(const std::uint8_t*, void*) {} // the caller's vector outlives the decoder

} // namespace

StreamOutcome decodeAv1Stream(const heif_boxes::Box& av1C, const std::vector<std::uint8_t>& coded, int threads,
                              const std::function<StreamOutcome(const CodedFrame&)>& use)
{
    if (!dav1dLibrary())
        return StreamOutcome::Failed;
    ByteReader config(av1C.body);
    config.skip(2);
    // The third byte of the box holds the depth flags. One more byte is passed over, and what
    // remains are the OBUs put in front of the data.
    const auto depth = config.read(1);
    config.skip(1);
    if (!config.ok())
        return StreamOutcome::Failed;
    if (depth & 0x40) // high_bitdepth
        return StreamOutcome::Unsuitable;
    // libheif hands the decoder the configuration's OBUs (a sequence header) before the data.
    std::vector<std::uint8_t> stream(config.rest().begin(), config.rest().end());
    // The joined copy is declared before the context, so it is destroyed after it; dav1d reads
    // straight from this vector.
    stream.insert(stream.end(), coded.begin(), coded.end());
    if (stream.empty())
        return StreamOutcome::Failed;

    Dav1dSettings settings;
    libdav1d().dav1d_default_settings(&settings);
    // 0 lets dav1d choose the number of threads itself; a negative count is raised to that.
    settings.n_threads = std::max(threads, 0);
    // One frame in flight at most, so a picture comes out without waiting for later frames to be
    // sent.
    settings.max_frame_delay = 1;
    // dav1d counts this limit in pixels, in an unsigned int. The minimum is taken in 64 bits first
    // so that the cast cannot wrap to a small limit.
    settings.frame_size_limit = unsigned(std::min<std::int64_t>(kMaxDecodeBytes / 2, UINT_MAX));
    // A damaged file is a load failure like any other, not lines on the terminal.
    settings.logger.callback = nullptr;
    Dav1dContext* raw = nullptr;
    if (libdav1d().dav1d_open(&raw, &settings) != 0 || !raw)
        return StreamOutcome::Failed;
    const std::unique_ptr<Dav1dContext, Dav1dCloser> context(raw);

    Dav1dData data{};
    if (libdav1d().dav1d_data_wrap(&data, stream.data(), stream.size(), keepData, nullptr) != 0)
        return StreamOutcome::Failed;
    PictureHolder holder;
    // Starting from EAGAIN lets the loop begin, and any way out of it without a picture leaves a
    // value other than 0, which fails below.
    int got = DAV1D_ERR(EAGAIN);
    // Feed until a picture comes or the data is used up, then ask for the ones in flight; each
    // round either takes data or gives a picture, and the bound ends a decoder that does neither.
    for (int rounds = 0; got == DAV1D_ERR(EAGAIN) && rounds < 4096; ++rounds) {
        if (data.sz > 0) {
            // dav1d moves data forward by what it took, so a later round sends only the rest.
            // EAGAIN here means that a picture must be fetched before more is accepted.
            const int sent = libdav1d().dav1d_send_data(context.get(), &data);
            if (sent < 0 && sent != DAV1D_ERR(EAGAIN))
                break;
        }
        got = libdav1d().dav1d_get_picture(context.get(), &holder.picture);
        if (got == DAV1D_ERR(EAGAIN) && data.sz == 0 && rounds > 64)
            break;
    }
    // Drops whatever part of the data was not taken, on success and on failure alike.
    libdav1d().dav1d_data_unref(&data);
    if (got != 0)
        return StreamOutcome::Failed;

    const Dav1dPicture& picture = holder.picture;
    // The stream's own sequence header decides the real depth, which may differ from what the box
    // said.
    if (picture.p.bpc != 8)
        return StreamOutcome::Unsuitable;
    CodedFrame frame;
    frame.width = picture.p.w;
    frame.height = picture.p.h;
    const bool mono = picture.p.layout == DAV1D_PIXEL_LAYOUT_I400;
    frame.chromaShiftX = picture.p.layout == DAV1D_PIXEL_LAYOUT_I420 || picture.p.layout == DAV1D_PIXEL_LAYOUT_I422 ? 1 : 0;
    frame.chromaShiftY = picture.p.layout == DAV1D_PIXEL_LAYOUT_I420 ? 1 : 0;
    for (int c = 0; c < (mono ? 1 : 3); ++c) {
        frame.planes[c] = static_cast<const std::uint8_t*>(picture.data[c]);
        // dav1d keeps one stride for luma and a single one that both chroma planes share.
        frame.strides[c] = int(picture.stride[c ? 1 : 0]);
        if (!frame.planes[c] || frame.strides[c] <= 0)
            return StreamOutcome::Failed;
    }
    // Without a sequence header the frame keeps its defaults, matrix -1 and full range.
    if (picture.seq_hdr) {
        frame.matrix = int(picture.seq_hdr->mtrx);
        frame.fullRange = picture.seq_hdr->color_range != 0;
    }
    if (frame.width <= 0 || frame.height <= 0)
        return StreamOutcome::Failed;
    return use(frame);
}

} // namespace platform::picture
