#include "picture/heif/HeifCodedImage.h"
#include "picture/heif/HeifLibrary.h"

#include "picture/heif/HeifBoxes.h"
#include "picture/heif/HeifColour.h"
#include "picture/heif/HeifHandles.h"
#include "picture/heif/HeifStreamDecoders.h"
#include "picture/heif/HeifTurn.h"
#include "picture/Reduce.h"
#include "picture/codecs/YcbcrRows.h"

#include <new>
#include <optional>
#include <vector>

namespace platform::picture {

namespace {

using namespace heif_boxes;
using Outcome = HeifOwnDecode::Outcome;

// What the container says of a primary item that is one coded image libheif would only decode
// and turn: no crop, no alpha or depth beside it, 8 bits a sample where it says.
struct Plan {
    const Item* item = nullptr;
    const Box* config = nullptr; // hvcC or av1C
    QSize stated;                // ispe's
    int orientation = 1;
};

std::optional<Plan> planOf(const Container& container)
{
    if (!container.linksRead)
        return std::nullopt;
    const auto primary = container.items.find(container.primary);
    if (primary == container.items.end() || container.referencedBy(container.primary, fourCc("auxl")))
        return std::nullopt;
    const Item& item = primary->second;
    const bool hevc = item.type == fourCc("hvc1");
    if (!hevc && item.type != fourCc("av01"))
        return std::nullopt;
    Plan plan;
    plan.item = &item;
    HeifTurn turn;
    for (const Box* property : container.propertiesOf(item)) {
        if (!turn.take(*property))
            return std::nullopt;
        if (property->type == fourCc("ispe")) {
            const auto stated = statedDimensions(*property);
            if (!stated)
                return std::nullopt;
            plan.stated = QSize(stated->width, stated->height);
        } else if (property->type == fourCc(hevc ? "hvcC" : "av1C")) {
            if (plan.config)
                return std::nullopt;
            plan.config = property;
        } else if (property->type == fourCc("pixi") && pixiBits(*property) != 8) {
            return std::nullopt;
        }
    }
    if (!plan.config || plan.stated.isEmpty())
        return std::nullopt;
    plan.orientation = turn.orientation();
    return plan;
}

HeifOwnDecode decodeStraight(std::span<const std::uint8_t> file, const heif_image_handle* primary,
                             const DrawSizeFunction& drawSize, int threads)
{
    HeifOwnDecode result;
    const auto container = readContainer(file);
    const auto plan = container ? planOf(*container) : std::nullopt;
    if (!plan || libheif().heif_image_handle_has_alpha_channel(primary))
        return result;
    const auto coded = itemData(*plan->item, file, container->idat);
    if (!coded) {
        result.outcome = Outcome::Failed;
        return result;
    }
    const std::optional<HeifMatrix> stated = heifStatedMatrix(primary);

    const auto reduce = [&](const CodedFrame& frame) {
        const QSize stored(frame.width, frame.height);
        // A frame of another size than stated: libheif has its own ways with that. (libheif's
        // own encoder states a quarter-turned HEVC picture's size turned, hence either.)
        if (stored != plan->stated && stored != plan->stated.transposed())
            return StreamOutcome::Unsuitable;
        // The container's matrix first, then the stream's; libheif's default without either.
        const HeifMatrix matrix = stated ? *stated : frame.matrix >= 0 ? HeifMatrix{frame.matrix, frame.fullRange} : HeifMatrix{};
        const std::optional<YcbcrRows> rows = YcbcrRows::make(matrix.code, matrix.fullRange);
        if (!rows)
            return StreamOutcome::Unsuitable;
        const int factor = reductionFactor(stored, wantedStoredSize(stored, plan->orientation, drawSize));
        RowReducer reducer(stored, factor, RowReducer::Order::Rgb, RowReducer::Alpha::Straight);
        std::vector<std::uint8_t> rgb(std::size_t(stored.width()) * 3);
        if (!reducer.isValid())
            return StreamOutcome::Failed;
        const bool mono = !frame.planes[1];
        for (int y = 0; y < stored.height(); ++y) {
            const std::size_t chromaRow = std::size_t(y >> frame.chromaShiftY);
            rows->convert(frame.planes[0] + std::size_t(y) * std::size_t(frame.strides[0]),
                          mono ? nullptr : frame.planes[1] + chromaRow * std::size_t(frame.strides[1]),
                          mono ? nullptr : frame.planes[2] + chromaRow * std::size_t(frame.strides[2]), stored.width(),
                          frame.chromaShiftX, rgb.data());
            reducer.addRow(rgb.data());
        }
        // libheif describes the colours by the container alone: the primaries and transfer an AV1
        // stream states are not taken, though its matrix is.
        result.decoded = {reducer.take(), stored, plan->orientation, heifColour(primary, nullptr)};
        return StreamOutcome::Decoded;
    };

    const StreamOutcome outcome = plan->item->type == fourCc("hvc1") ? decodeHevcStream(*plan->config, *coded, threads, reduce)
                                                                     : decodeAv1Stream(*plan->config, *coded, threads, reduce);
    result.outcome = outcome == StreamOutcome::Decoded ? Outcome::Decoded
                     : outcome == StreamOutcome::Failed ? Outcome::Failed
                                                         : Outcome::Unsuitable;
    return result;
}

} // namespace

HeifOwnDecode decodeHeifCodedImage(std::span<const std::uint8_t> file, const heif_image_handle* primary,
                                   const DrawSizeFunction& drawSize, int threads)
{
    // The coded data's copy, the row and the reduced picture may each be refused.
    try {
        return decodeStraight(file, primary, drawSize, threads);
    } catch (const std::bad_alloc&) {
        HeifOwnDecode failed;
        failed.outcome = HeifOwnDecode::Outcome::Failed;
        return failed;
    }
}

} // namespace platform::picture
