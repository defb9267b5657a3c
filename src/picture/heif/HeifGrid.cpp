#include "picture/heif/HeifGrid.h"
#include "picture/heif/HeifLibrary.h"

#include "picture/heif/HeifBoxes.h"
#include "picture/heif/HeifHandles.h"
#include "picture/heif/HeifTileFile.h"
#include "picture/heif/HeifTurn.h"
#include "picture/Limits.h"
#include "picture/Reduce.h"

#include <libheif/heif.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace platform::picture {

namespace {

using namespace heif_boxes;
using Outcome = HeifOwnDecode::Outcome;

// What the container says of a grid whose tiles alone give the whole picture.
struct Plan {
    std::uint32_t tileType = 0;
    int rows = 0;
    int columns = 0;
    QSize stored;                     // the grid's output size, before its transformations
    QSize tile;                       // every tile's stated size
    std::vector<std::uint32_t> tiles; // row by row
    int orientation = 1;              // the grid's rotation and mirroring as an EXIF orientation
    int pixiBits = 0;                 // the grid's stated bits per channel; 0 when it states none
};

// Reads the grid's data and properties; nullopt when libheif's whole decode could give anything
// the tiles alone do not: a crop, tiles of other sizes or kinds, tiles that do not just cover the
// output, tiles with transformations or alpha of their own.
std::optional<Plan> planOf(const Container& container, Span file)
{
    if (!container.linksRead)
        return std::nullopt;
    const auto grid = container.items.find(container.primary);
    if (grid == container.items.end() || grid->second.type != fourCc("grid"))
        return std::nullopt;
    const auto data = itemData(grid->second, file, container.idat);
    if (!data || data->size() < 8)
        return std::nullopt;
    Plan plan;
    ByteReader reader(*data);
    reader.skip(1); // version, which libheif does not look at
    const int fieldBytes = (reader.read(1) & 1) ? 4 : 2;
    plan.rows = int(reader.read(1)) + 1;
    plan.columns = int(reader.read(1)) + 1;
    const auto width = reader.read(fieldBytes), height = reader.read(fieldBytes);
    if (!reader.ok() || width == 0 || height == 0 || width > std::uint64_t(kMaxHeifSide) || height > std::uint64_t(kMaxHeifSide))
        return std::nullopt;
    plan.stored = QSize(int(width), int(height));

    HeifTurn turn;
    for (const Box* property : container.propertiesOf(grid->second)) {
        if (!turn.take(*property))
            return std::nullopt;
        if (property->type == fourCc("pixi")) {
            const std::optional<int> bits = pixiBits(*property);
            if (!bits)
                return std::nullopt;
            plan.pixiBits = *bits;
        }
    }
    plan.orientation = turn.orientation();

    plan.tiles = container.referencesFrom(container.primary, fourCc("dimg"));
    if (plan.tiles.size() != std::size_t(plan.rows) * std::size_t(plan.columns))
        return std::nullopt;
    for (const std::uint32_t id : plan.tiles) {
        const auto tile = container.items.find(id);
        if (tile == container.items.end() || (tile->second.type != fourCc("hvc1") && tile->second.type != fourCc("av01"))
            || (plan.tileType != 0 && tile->second.type != plan.tileType) || container.referencedBy(id, fourCc("auxl")))
            return std::nullopt;
        plan.tileType = tile->second.type;
        std::optional<QSize> size;
        int sizes = 0;
        for (const Box* property : container.propertiesOf(tile->second)) {
            if (property->type == fourCc("clap") || property->type == fourCc("irot") || property->type == fourCc("imir"))
                return std::nullopt;
            if (property->type == fourCc("ispe")) {
                const auto stated = statedDimensions(*property);
                size = stated ? std::optional<QSize>(QSize(stated->width, stated->height)) : std::nullopt;
                ++sizes;
            }
        }
        if (sizes != 1 || !size || (!plan.tile.isEmpty() && *size != plan.tile))
            return std::nullopt;
        plan.tile = *size;
    }
    // libheif places the tiles by their stated sizes and crops what passes the output.
    const auto covers = [](long long tile, int count, int output) { return tile * (count - 1) < output && tile * count >= output; };
    if (!covers(plan.tile.width(), plan.columns, plan.stored.width()) || !covers(plan.tile.height(), plan.rows, plan.stored.height()))
        return std::nullopt;
    return plan;
}

// Decodes one tile as libheif decodes a grid's tile: to planar 8-bit RGB with the tile's own
// colour description, then copies the part inside the output into the row's band (interleaved
// RGB, stored.width() wide) at column x0.
Outcome decodeTile(const Plan& plan, const Container& container, Span file, std::uint32_t id, int x0, int rowsIn,
                   std::uint8_t* band)
{
    const Item& item = container.items.at(id);
    const auto coded = itemData(item, file, container.idat);
    if (!coded)
        return Outcome::Failed;
    const QByteArray tileFile = heifTileFile(item.type, container.propertiesOf(item), *coded);
    const HeifContext context(libheif().heif_context_alloc());
    if (tileFile.isEmpty() || !context)
        return Outcome::Failed;
    libheif().heif_context_set_maximum_image_size_limit(context.get(), kMaxHeifSide);
    libheif().heif_context_set_max_decoding_threads(context.get(), 0);
    heif_image_handle* rawHandle = nullptr;
    if (!heifOk(libheif().heif_context_read_from_memory_without_copy(context.get(), tileFile.constData(), std::size_t(tileFile.size()), nullptr))
        || !heifOk(libheif().heif_context_get_primary_image_handle(context.get(), &rawHandle)) || !rawHandle)
        return Outcome::Failed;
    const HeifHandle handle(rawHandle);
    const HeifOptions options(libheif().heif_decoding_options_alloc());
    heif_image* rawImage = nullptr;
    // Interleaved, as the whole decode asks for it: libheif turns both the same way.
    if (!options || !heifOk(libheif().heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGB, options.get()))
        || !rawImage)
        return Outcome::Failed;
    const HeifImage image(rawImage);
    // Another size or depth than stated: libheif pastes such a tile its own way.
    if (libheif().heif_image_get_width(image.get(), heif_channel_interleaved) != plan.tile.width()
        || libheif().heif_image_get_height(image.get(), heif_channel_interleaved) != plan.tile.height()
        || libheif().heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved) != 8
        || (plan.pixiBits != 0 && plan.pixiBits != 8))
        return Outcome::Unsuitable;
    int stride = 0;
    const std::uint8_t* pixels = libheif().heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels)
        return Outcome::Failed;
    const int width = std::min(plan.tile.width(), plan.stored.width() - x0);
    const int rows = std::min(plan.tile.height(), plan.stored.height() - rowsIn);
    for (int y = 0; y < rows; ++y)
        std::memcpy(band + (std::size_t(y) * std::size_t(plan.stored.width()) + std::size_t(x0)) * 3,
                    pixels + std::size_t(y) * std::size_t(stride), std::size_t(width) * 3);
    return Outcome::Decoded;
}

// Decodes one row of tiles into the band, threads of them at once; the worst outcome of any.
Outcome decodeRow(const Plan& plan, const Container& container, Span file, int row, std::uint8_t* band, int threads)
{
    std::atomic<int> next{0};
    std::atomic<int> worst{int(Outcome::Decoded)};
    const auto work = [&] {
        for (int column; (column = next++) < plan.columns && worst.load() == int(Outcome::Decoded);) {
            Outcome outcome = Outcome::Failed;
            try { // out of memory in a helper thread would end the game
                outcome = decodeTile(plan, container, file, plan.tiles[std::size_t(row * plan.columns + column)],
                                     column * plan.tile.width(), row * plan.tile.height(), band);
            } catch (const std::bad_alloc&) {
            }
            if (outcome != Outcome::Decoded) {
                // A damaged tile fails the picture even when another tile is unsuitable.
                int seen = worst.load();
                while ((seen == int(Outcome::Decoded) || outcome == Outcome::Failed)
                       && !worst.compare_exchange_weak(seen, int(outcome))) {
                }
            }
        }
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < std::min(threads, plan.columns); ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    return Outcome(worst.load());
}

} // namespace

HeifOwnDecode decodeHeifGrid(std::span<const std::uint8_t> file, const heif_image_handle* primary,
                             const DrawSizeFunction& drawSize, int threads)
{
    HeifOwnDecode result;
    const auto container = readContainer(file);
    const auto plan = container ? planOf(*container, file) : std::nullopt;
    if (!plan || libheif().heif_image_handle_has_alpha_channel(primary))
        return result;
    // The grid's transformations are applied here, so the handle's size is the stored one turned.
    const QSize natural(libheif().heif_image_handle_get_width(primary), libheif().heif_image_handle_get_height(primary));
    const bool swaps = plan->orientation >= 5;
    if ((swaps ? plan->stored.transposed() : plan->stored) != natural)
        return result;

    const QSize stored = plan->stored;
    const int factor = reductionFactor(stored, wantedStoredSize(stored, plan->orientation, drawSize));
    RowReducer reducer(stored, factor, RowReducer::Order::Rgb, RowReducer::Alpha::Straight);
    std::vector<std::uint8_t> band;
    try {
        // No taller than the picture: a single row of tiles may be stated far taller than it shows.
        band.resize(std::size_t(stored.width()) * std::size_t(std::min(plan->tile.height(), stored.height())) * 3);
    } catch (const std::bad_alloc&) {
        result.outcome = Outcome::Failed;
        return result;
    }
    if (!reducer.isValid()) {
        result.outcome = Outcome::Failed;
        return result;
    }
    for (int row = 0; row < plan->rows; ++row) {
        const Outcome outcome = decodeRow(*plan, *container, file, row, band.data(), std::max(threads, 1));
        if (outcome != Outcome::Decoded) {
            result.outcome = outcome;
            return result;
        }
        const int rows = std::min(plan->tile.height(), stored.height() - row * plan->tile.height());
        for (int y = 0; y < rows; ++y)
            reducer.addRow(band.data() + std::size_t(y) * std::size_t(stored.width()) * 3);
    }
    result.outcome = Outcome::Decoded;
    result.decoded = {reducer.take(), stored, plan->orientation, {}};
    return result;
}

} // namespace platform::picture
