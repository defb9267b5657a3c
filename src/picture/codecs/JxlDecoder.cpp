#include "picture/Decoders.h"

#include "picture/Limits.h"
#include "picture/Reduce.h"
#include "picture/codecs/JxlLibrary.h"

#include <jxl/decode.h>
#include <jxl/thread_parallel_runner.h>
#include <jxl/version.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace platform::picture {

namespace {

// Loaded by decodeJxl before any other call.
const JxlLibrary& jxl() { return *jxlLibrary(); }

// The colour-profile queries of libjxl before 0.9 took a pixel format they no longer used;
// 0.9 dropped it. These three are the one place that knows both.
#if JPEGXL_NUMERIC_VERSION >= JPEGXL_COMPUTE_NUMERIC_VERSION(0, 9, 0)
JxlDecoderStatus encodedProfile(const JxlDecoder* decoder, JxlColorEncoding* encoding)
{
    return jxl().JxlDecoderGetColorAsEncodedProfile(decoder, JXL_COLOR_PROFILE_TARGET_DATA, encoding);
}
JxlDecoderStatus iccProfileSize(const JxlDecoder* decoder, std::size_t* size)
{
    return jxl().JxlDecoderGetICCProfileSize(decoder, JXL_COLOR_PROFILE_TARGET_DATA, size);
}
JxlDecoderStatus iccProfile(const JxlDecoder* decoder, uint8_t* icc, std::size_t size)
{
    return jxl().JxlDecoderGetColorAsICCProfile(decoder, JXL_COLOR_PROFILE_TARGET_DATA, icc, size);
}
#else
JxlDecoderStatus encodedProfile(const JxlDecoder* decoder, JxlColorEncoding* encoding)
{
    return jxl().JxlDecoderGetColorAsEncodedProfile(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, encoding);
}
JxlDecoderStatus iccProfileSize(const JxlDecoder* decoder, std::size_t* size)
{
    return jxl().JxlDecoderGetICCProfileSize(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, size);
}
JxlDecoderStatus iccProfile(const JxlDecoder* decoder, uint8_t* icc, std::size_t size)
{
    return jxl().JxlDecoderGetColorAsICCProfile(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, icc, size);
}
#endif

// Since 0.9 libjxl writes each finished run of pixels straight to an out-callback, with no
// frame-sized buffer of its own behind it; before, the callback had it keep the whole frame
// in floats, three times the memory of an 8-bit buffer. With it the picture is reduced as its
// rows come, and never held whole.
#if JPEGXL_NUMERIC_VERSION >= JPEGXL_COMPUTE_NUMERIC_VERSION(0, 9, 0)
constexpr bool kStreamsRows = true;
#else
constexpr bool kStreamsRows = false;
#endif

// The runs libjxl hands over, in whatever order its groups finish (and from its worker
// threads), go into the reducer row by row in order: a row waits here until it is whole and
// every row above it has gone in.
class RowAssembler {
public:
    RowAssembler(RowReducer& reducer, QSize size, int channels)
        : reducer_(reducer), rowBytes_(std::size_t(size.width()) * std::size_t(channels)), width_(size.width()),
          height_(size.height()), channels_(channels)
    {
    }

    static void put(void* opaque, std::size_t x, std::size_t y, std::size_t count, const void* pixels)
    {
        static_cast<RowAssembler*>(opaque)->add(x, y, count, pixels);
    }

    bool complete() const { return !failed_ && next_ == height_; }

private:
    struct Row {
        std::vector<std::uint8_t> bytes;
        std::size_t filled = 0; // pixels written so far
    };

    void add(std::size_t x, std::size_t y, std::size_t count, const void* pixels)
    {
        const std::lock_guard lock(mutex_);
        if (failed_ || y >= std::size_t(height_) || x > std::size_t(width_) || count > std::size_t(width_) - x
            || int(y) < next_)
            return fail();
        try {
            Row& row = pending_[int(y)];
            if (row.bytes.empty())
                row.bytes.resize(rowBytes_);
            std::memcpy(row.bytes.data() + x * std::size_t(channels_), pixels, count * std::size_t(channels_));
            row.filled += count;
        } catch (const std::bad_alloc&) {
            return fail();
        }
        for (auto it = pending_.find(next_); it != pending_.end() && it->second.filled >= std::size_t(width_);
             it = pending_.find(next_)) {
            reducer_.addRow(it->second.bytes.data());
            pending_.erase(it);
            ++next_;
        }
    }

    void fail()
    {
        failed_ = true;
        pending_.clear();
    }

    RowReducer& reducer_;
    const std::size_t rowBytes_;
    const int width_;
    const int height_;
    const int channels_;
    std::mutex mutex_;
    std::map<int, Row> pending_;
    int next_ = 0;
    bool failed_ = false;
};

// libjxl has no memory limit of its own: every allocation goes through this budget, which
// refuses the one that would pass the decode bound.
class Budget {
public:
    JxlMemoryManager manager() { return {this, &Budget::allocate, &Budget::release}; }
    // What libjxl may take once the decoder's own buffers beside it are known.
    void setLimit(long long bytes) { limit_ = std::size_t(std::max(bytes, 0LL)); }

private:
    // Each block starts with its size, so a release knows what to give back.
    static constexpr std::size_t kHeader = alignof(std::max_align_t);

    static void* allocate(void* opaque, std::size_t size)
    {
        auto* budget = static_cast<Budget*>(opaque);
        const std::size_t limit = budget->limit_;
        if (size > limit)
            return nullptr;
        const std::size_t before = budget->used_.fetch_add(size);
        if (before + size > limit) {
            budget->used_.fetch_sub(size);
            return nullptr;
        }
        auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
        if (!block) {
            budget->used_.fetch_sub(size);
            return nullptr;
        }
        *reinterpret_cast<std::size_t*>(block) = size;
        return block + kHeader;
    }

    static void release(void* opaque, void* address)
    {
        if (!address)
            return;
        auto* block = static_cast<unsigned char*>(address) - kHeader;
        static_cast<Budget*>(opaque)->used_.fetch_sub(*reinterpret_cast<std::size_t*>(block));
        std::free(block);
    }

    std::atomic<std::size_t> used_{0};
    std::atomic<std::size_t> limit_{std::size_t(kMaxDecodeBytes)};
};

struct DecoderDeleter {
    void operator()(JxlDecoder* decoder) const { jxl().JxlDecoderDestroy(decoder); }
};
struct RunnerDeleter {
    void operator()(void* runner) const { jxl().JxlThreadParallelRunnerDestroy(runner); }
};

JxlColorEncoding srgb(bool grey)
{
    JxlColorEncoding encoding{};
    encoding.color_space = grey ? JXL_COLOR_SPACE_GRAY : JXL_COLOR_SPACE_RGB;
    encoding.white_point = JXL_WHITE_POINT_D65;
    encoding.primaries = JXL_PRIMARIES_SRGB;
    encoding.transfer_function = JXL_TRANSFER_FUNCTION_SRGB;
    encoding.rendering_intent = JXL_RENDERING_INTENT_PERCEPTUAL;
    return encoding;
}

bool isSrgb(const JxlColorEncoding& e)
{
    return (e.color_space == JXL_COLOR_SPACE_RGB || e.color_space == JXL_COLOR_SPACE_GRAY)
           && e.white_point == JXL_WHITE_POINT_D65 && (e.color_space == JXL_COLOR_SPACE_GRAY || e.primaries == JXL_PRIMARIES_SRGB)
           && e.transfer_function == JXL_TRANSFER_FUNCTION_SRGB;
}

// The colours of the pixels libjxl gives out: sRGB when it could convert them (pictures stored
// in its own XYB space), else the file's own description, which the ICC profile then carries.
ColourSpace colourOf(const JxlDecoder* decoder)
{
    JxlColorEncoding encoding{};
    if (encodedProfile(decoder, &encoding) == JXL_DEC_SUCCESS && isSrgb(encoding))
        return {};
    std::size_t size = 0;
    if (iccProfileSize(decoder, &size) != JXL_DEC_SUCCESS || size == 0 || size > std::size_t(kMaxFileBytes))
        return {};
    QByteArray icc(qsizetype(size), Qt::Uninitialized);
    if (iccProfile(decoder, reinterpret_cast<uint8_t*>(icc.data()), size) != JXL_DEC_SUCCESS)
        return {};
    return ColourSpace::fromIcc(std::move(icc));
}

} // namespace

std::shared_ptr<const RasterContent> decodeJxl(const QByteArray& data, const DrawSizeFunction& drawSize)
{
    if (!jxlLibrary())
        return nullptr;
    Budget budget;
    const JxlMemoryManager memory = budget.manager();
    // No worker threads in the background: libjxl then decodes on the calling thread alone.
    const std::size_t threads = decodingInBackground() ? 0 : jxl().JxlThreadParallelRunnerDefaultNumWorkerThreads();
    const std::unique_ptr<void, RunnerDeleter> runner(jxl().JxlThreadParallelRunnerCreate(&memory, threads));
    const std::unique_ptr<JxlDecoder, DecoderDeleter> decoder(jxl().JxlDecoderCreate(&memory));
    if (!decoder || !runner
        || jxl().JxlDecoderSetParallelRunner(decoder.get(), jxl().JxlThreadParallelRunner, runner.get()) != JXL_DEC_SUCCESS
        || jxl().JxlDecoderSubscribeEvents(decoder.get(), JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE)
               != JXL_DEC_SUCCESS
        || jxl().JxlDecoderSetInput(decoder.get(), reinterpret_cast<const uint8_t*>(data.constData()), std::size_t(data.size()))
               != JXL_DEC_SUCCESS)
        return nullptr;
    jxl().JxlDecoderCloseInput(decoder.get());

    // 8-bit channels, four with alpha, else three; libjxl turns the picture upright and gives grey
    // as three equal ones.
    JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    JxlBasicInfo info{};
    QSize size;
    ColourSpace colour;
    int factor = 1;
    std::vector<uint8_t> pixels;
    std::unique_ptr<RowReducer> reducer;
    std::unique_ptr<RowAssembler> assembler;
    auto reducerFor = [&] {
        return std::make_unique<RowReducer>(size, factor,
                                            format.num_channels == 4 ? RowReducer::Order::Rgba : RowReducer::Order::Rgb,
                                            info.alpha_premultiplied ? RowReducer::Alpha::Premultiplied
                                                                     : RowReducer::Alpha::Straight);
    };
    for (;;) {
        switch (jxl().JxlDecoderProcessInput(decoder.get())) {
        case JXL_DEC_BASIC_INFO:
            if (jxl().JxlDecoderGetBasicInfo(decoder.get(), &info) != JXL_DEC_SUCCESS
                || !fitsDecodeLimit(info.xsize, info.ysize, 4))
                return nullptr;
            size = info.orientation >= JXL_ORIENT_TRANSPOSE ? QSize(int(info.ysize), int(info.xsize))
                                                            : QSize(int(info.xsize), int(info.ysize));
            factor = reductionFactor(size, wantedStoredSize(size, 1, drawSize));
            format.num_channels = info.alpha_bits > 0 ? 4 : 3;
            // Ours beside libjxl's: the whole picture (streamed, the rows still waiting for those
            // above them, never more) and its reduced copy.
            budget.setLimit(kMaxDecodeBytes - (long long)format.num_channels * size.width() * size.height()
                            - reducedBytes(size, factor));
            break;
        case JXL_DEC_COLOR_ENCODING: {
            const JxlColorEncoding wanted = srgb(info.num_color_channels == 1);
            jxl().JxlDecoderSetPreferredColorProfile(decoder.get(), &wanted);
            colour = colourOf(decoder.get());
            break;
        }
        case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
            if constexpr (kStreamsRows) {
                reducer = reducerFor();
                if (!reducer->isValid())
                    return nullptr;
                assembler = std::make_unique<RowAssembler>(*reducer, size, int(format.num_channels));
                if (jxl().JxlDecoderSetImageOutCallback(decoder.get(), &format, &RowAssembler::put, assembler.get())
                    != JXL_DEC_SUCCESS)
                    return nullptr;
                break;
            }
            // Into one buffer, then averaged: this libjxl's out-callback keeps the whole frame in
            // floats for it (three times the memory of this buffer) and takes longer.
            std::size_t bytes = 0;
            if (jxl().JxlDecoderImageOutBufferSize(decoder.get(), &format, &bytes) != JXL_DEC_SUCCESS
                || bytes != std::size_t(size.width()) * std::size_t(size.height()) * format.num_channels)
                return nullptr;
            try {
                pixels.resize(bytes);
            } catch (const std::bad_alloc&) {
                return nullptr;
            }
            if (jxl().JxlDecoderSetImageOutBuffer(decoder.get(), &format, pixels.data(), bytes) != JXL_DEC_SUCCESS)
                return nullptr;
            break;
        }
        case JXL_DEC_FULL_IMAGE: {
            // The first frame is the picture; an animation stops there.
            if (assembler)
                return assembler->complete() ? finishRaster({reducer->take(), size, 1, colour}) : nullptr;
            reducer = reducerFor();
            if (!reducer->isValid())
                return nullptr;
            for (int y = 0; y < size.height(); ++y)
                reducer->addRow(pixels.data() + std::size_t(y) * std::size_t(size.width()) * format.num_channels);
            return finishRaster({reducer->take(), size, 1, colour});
        }
        default:
            // An error, input that ends early, or the end without an image.
            return nullptr;
        }
    }
}

} // namespace platform::picture
