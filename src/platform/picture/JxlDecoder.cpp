#include "platform/picture/Decoders.h"

#include "platform/picture/Limits.h"
#include "platform/picture/Reduce.h"

#include <jxl/decode.h>
#include <jxl/thread_parallel_runner.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

namespace platform::picture {

namespace {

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

// Sums each factor x factor block of the picture while libjxl hands out its pixels, so the
// whole picture is never held: one table of sums per decoding thread, as threads hand out
// pixels of the same block at once.
class BlockSums {
public:
    BlockSums(QSize size, int factor, bool premultiplied)
        : size_(size), factor_(factor), out_(reducedSize(size, factor)), premultiplied_(premultiplied) {}

    // Whether tables for `threads` threads take less than the whole picture would.
    static bool saveMemory(int factor, std::size_t threads) { return std::size_t(factor) * factor > 4 * threads; }

    static void* init(void* opaque, std::size_t threads, std::size_t)
    {
        auto* self = static_cast<BlockSums*>(opaque);
        self->tables_.resize(threads);
        return self;
    }

    static void run(void* opaque, std::size_t thread, std::size_t x, std::size_t y, std::size_t count, const void* pixels)
    {
        auto* self = static_cast<BlockSums*>(opaque);
        std::vector<std::uint32_t>& table = self->tables_[thread];
        if (table.empty() && !self->failed_) {
            try {
                table.assign(std::size_t(self->out_.width()) * std::size_t(self->out_.height()) * 4, 0);
            } catch (const std::bad_alloc&) {
                self->failed_ = true;
            }
        }
        if (table.empty() || y >= std::size_t(self->size_.height()) || x + count > std::size_t(self->size_.width()))
            return;
        const std::size_t f = std::size_t(self->factor_);
        std::uint32_t* row = table.data() + (y / f) * std::size_t(self->out_.width()) * 4;
        const auto* p = static_cast<const std::uint8_t*>(pixels);
        // A run crosses a few blocks: each block's part is summed in registers, without a
        // division per pixel.
        for (std::size_t i = 0; i < count;) {
            const std::size_t block = (x + i) / f;
            const std::size_t end = std::min(count, (block + 1) * f - x);
            std::uint32_t r = 0, g = 0, b = 0, alpha = 0;
            for (; i < end; ++i, p += 4) {
                const unsigned a = p[3];
                if (a == 255 || self->premultiplied_) {
                    r += p[0];
                    g += p[1];
                    b += p[2];
                } else {
                    r += (p[0] * a + 127) / 255;
                    g += (p[1] * a + 127) / 255;
                    b += (p[2] * a + 127) / 255;
                }
                alpha += a;
            }
            std::uint32_t* sum = row + block * 4;
            sum[0] += r;
            sum[1] += g;
            sum[2] += b;
            sum[3] += alpha;
        }
    }

    static void destroy(void*) {}

    // The averages: premultiplied ARGB, or RGB32 when every pixel was opaque.
    QImage take() const
    {
        QImage image(out_, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || failed_)
            return {};
        bool translucent = false;
        const int f = factor_;
        for (int oy = 0; oy < out_.height(); ++oy) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(oy));
            const int rows = std::min(f, size_.height() - oy * f);
            for (int ox = 0; ox < out_.width(); ++ox) {
                std::uint64_t sum[4] = {};
                for (const std::vector<std::uint32_t>& table : tables_)
                    if (!table.empty())
                        for (int c = 0; c < 4; ++c)
                            sum[c] += table[(std::size_t(oy) * std::size_t(out_.width()) + std::size_t(ox)) * 4 + std::size_t(c)];
                const std::uint64_t count = std::uint64_t(rows) * std::uint64_t(std::min(f, size_.width() - ox * f));
                const auto mean = [count](std::uint64_t s) { return int((s + count / 2) / count); };
                const int a = mean(sum[3]);
                translucent = translucent || a != 255;
                line[ox] = qRgba(std::min(mean(sum[0]), a), std::min(mean(sum[1]), a), std::min(mean(sum[2]), a), a);
            }
        }
        if (!translucent)
            image.reinterpretAsFormat(QImage::Format_RGB32);
        return image;
    }

private:
    QSize size_;
    int factor_;
    QSize out_;
    bool premultiplied_;
    std::vector<std::vector<std::uint32_t>> tables_;
    std::atomic<bool> failed_{false};
};

// A sum of 32 bits holds a block of up to this many pixels a side at full brightness.
constexpr int kMaxBlockSide = 2048;

struct DecoderDeleter {
    void operator()(JxlDecoder* decoder) const { JxlDecoderDestroy(decoder); }
};
struct RunnerDeleter {
    void operator()(void* runner) const { JxlThreadParallelRunnerDestroy(runner); }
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
    if (JxlDecoderGetColorAsEncodedProfile(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &encoding) == JXL_DEC_SUCCESS
        && isSrgb(encoding))
        return {};
    std::size_t size = 0;
    if (JxlDecoderGetICCProfileSize(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &size) != JXL_DEC_SUCCESS || size == 0
        || size > std::size_t(kMaxFileBytes))
        return {};
    QByteArray icc(qsizetype(size), Qt::Uninitialized);
    if (JxlDecoderGetColorAsICCProfile(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                       reinterpret_cast<uint8_t*>(icc.data()), size) != JXL_DEC_SUCCESS)
        return {};
    return ColourSpace::fromIcc(std::move(icc));
}

} // namespace

std::shared_ptr<const RasterContent> decodeJxl(const QByteArray& data, const DrawSizeFunction& drawSize)
{
    Budget budget;
    const JxlMemoryManager memory = budget.manager();
    // No worker threads in the background: libjxl then decodes on the calling thread alone.
    const std::size_t threads = decodingInBackground() ? 0 : JxlThreadParallelRunnerDefaultNumWorkerThreads();
    const std::unique_ptr<void, RunnerDeleter> runner(JxlThreadParallelRunnerCreate(&memory, threads));
    const std::unique_ptr<JxlDecoder, DecoderDeleter> decoder(JxlDecoderCreate(&memory));
    if (!decoder || !runner
        || JxlDecoderSetParallelRunner(decoder.get(), JxlThreadParallelRunner, runner.get()) != JXL_DEC_SUCCESS
        || JxlDecoderSubscribeEvents(decoder.get(), JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE)
               != JXL_DEC_SUCCESS
        || JxlDecoderSetInput(decoder.get(), reinterpret_cast<const uint8_t*>(data.constData()), std::size_t(data.size()))
               != JXL_DEC_SUCCESS)
        return nullptr;
    JxlDecoderCloseInput(decoder.get());

    // Four 8-bit channels; libjxl turns the picture upright and gives grey as three equal ones.
    const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    JxlBasicInfo info{};
    QSize size;
    ColourSpace colour;
    int factor = 1;
    std::unique_ptr<BlockSums> sums;
    std::vector<uint8_t> pixels;
    for (;;) {
        switch (JxlDecoderProcessInput(decoder.get())) {
        case JXL_DEC_BASIC_INFO:
            if (JxlDecoderGetBasicInfo(decoder.get(), &info) != JXL_DEC_SUCCESS
                || !fitsDecodeLimit(info.xsize, info.ysize, 4))
                return nullptr;
            size = info.orientation >= JXL_ORIENT_TRANSPOSE ? QSize(int(info.ysize), int(info.xsize))
                                                            : QSize(int(info.xsize), int(info.ysize));
            factor = std::min(reductionFactor(size, wantedStoredSize(size, 1, drawSize)), kMaxBlockSide);
            {
                // Ours beside libjxl's: the block sums of each thread, or the whole picture.
                const QSize reduced = reducedSize(size, factor);
                const long long ours = BlockSums::saveMemory(factor, threads + 1)
                                           ? 16LL * (long long)(threads + 1) * reduced.width() * reduced.height()
                                           : 4LL * size.width() * size.height();
                budget.setLimit(kMaxDecodeBytes - ours - reducedBytes(size, factor));
            }
            break;
        case JXL_DEC_COLOR_ENCODING: {
            const JxlColorEncoding wanted = srgb(info.num_color_channels == 1);
            JxlDecoderSetPreferredColorProfile(decoder.get(), &wanted);
            colour = colourOf(decoder.get());
            break;
        }
        case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
            // Shrunk a lot, the picture is summed into blocks as it comes; else it is kept whole.
            if (BlockSums::saveMemory(factor, threads + 1)) {
                sums = std::make_unique<BlockSums>(size, factor, info.alpha_premultiplied);
                if (JxlDecoderSetMultithreadedImageOutCallback(decoder.get(), &format, BlockSums::init, BlockSums::run,
                                                               BlockSums::destroy, sums.get())
                    != JXL_DEC_SUCCESS)
                    return nullptr;
                break;
            }
            std::size_t bytes = 0;
            if (JxlDecoderImageOutBufferSize(decoder.get(), &format, &bytes) != JXL_DEC_SUCCESS
                || bytes != std::size_t(size.width()) * std::size_t(size.height()) * 4)
                return nullptr;
            try {
                pixels.resize(bytes);
            } catch (const std::bad_alloc&) {
                return nullptr;
            }
            if (JxlDecoderSetImageOutBuffer(decoder.get(), &format, pixels.data(), bytes) != JXL_DEC_SUCCESS)
                return nullptr;
            break;
        }
        case JXL_DEC_FULL_IMAGE: {
            // The first frame is the picture; an animation stops there.
            if (sums)
                return finishRaster({sums->take(), size, 1, colour});
            RowReducer reducer(size, factor, RowReducer::Order::Rgba,
                               info.alpha_premultiplied ? RowReducer::Alpha::Premultiplied : RowReducer::Alpha::Straight);
            if (!reducer.isValid())
                return nullptr;
            for (int y = 0; y < size.height(); ++y)
                reducer.addRow(pixels.data() + std::size_t(y) * std::size_t(size.width()) * 4);
            return finishRaster({reducer.take(), size, 1, colour});
        }
        default:
            // An error, input that ends early, or the end without an image.
            return nullptr;
        }
    }
}

} // namespace platform::picture
