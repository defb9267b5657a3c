#pragma once
// Reading a HEIF file's container ourselves, before libheif: its items (iinf, iloc), their
// properties (iprp), the references between them (iref) and the primary item (pitm). Only what
// the checks before a decode and the grid's tile-by-tile decode need; every read is bounded by
// the span it reads, and a box that passes its parent is a failure, never a read past it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace platform::picture::heif_boxes {

using Span = std::span<const std::uint8_t>;

constexpr std::uint32_t fourCc(const char (&name)[5])
{
    return std::uint32_t(std::uint8_t(name[0])) << 24 | std::uint32_t(std::uint8_t(name[1])) << 16
           | std::uint32_t(std::uint8_t(name[2])) << 8 | std::uint32_t(std::uint8_t(name[3]));
}

// Big-endian reads over a span; a read past the end leaves the reader failed, not out of bounds.
class ByteReader {
public:
    explicit ByteReader(Span bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    std::size_t left() const { return ok_ ? bytes_.size() - pos_ : 0; }
    Span rest() const { return ok_ ? bytes_.subspan(pos_) : Span(); }
    std::uint64_t read(int count);
    void skip(std::size_t count);

private:
    Span bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

struct Box {
    std::uint32_t type = 0;
    Span body;  // after the header (and, for a full box, still with its version and flags)
    Span whole; // the box with its header, to copy it as it is
};

// The boxes one after another in a span; nullopt when one's size passes the span.
std::optional<std::vector<Box>> boxesIn(Span bytes);
const Box* find(const std::vector<Box>& boxes, std::uint32_t type);

struct Extent {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

struct Item {
    std::uint32_t type = 0;
    bool hidden = false;
    int construction = 0;
    std::vector<Extent> extents;
    std::vector<unsigned> properties; // 1-based indices into the property list, in ipma's order
};

struct Reference {
    std::uint32_t type = 0;
    std::uint32_t from = 0;
    std::vector<std::uint32_t> to;
};

struct Container {
    std::map<std::uint32_t, Item> items;
    std::vector<Box> properties; // ipco's boxes
    Span idat;
    std::uint32_t primary = 0;
    std::vector<Reference> references;
    // pitm and iref read whole; without them only the items and their properties are known.
    bool linksRead = false;

    // The items the item refers to with references of that type, in order.
    std::vector<std::uint32_t> referencesFrom(std::uint32_t from, std::uint32_t type) const;
    // Whether any reference of that type points at the item.
    bool referencedBy(std::uint32_t to, std::uint32_t type) const;
    // The item's properties in ipma's order; an index outside the list is skipped.
    std::vector<const Box*> propertiesOf(const Item& item) const;
};

// The container of a file: nullopt when it has no meta box with iinf and iloc, or when one of
// those or iprp cannot be read.
std::optional<Container> readContainer(Span file);

// The width and height an ispe box states; nullopt when it cannot be read, or when either is 0
// or passes kMaxHeifSide.
struct Dimensions {
    int width = 0;
    int height = 0;
};
std::optional<Dimensions> statedDimensions(const Box& ispe);

// The bits a sample that a pixi box states for every channel alike; nullopt when it states none,
// differing ones, or cannot be read.
std::optional<int> pixiBits(const Box& pixi);

// The bytes before each NAL unit of an HEVC item's data that give its length, as its hvcC
// (the box's body) states: 1, 2 or 4; nullopt when the box is too short or states 3. Every
// reader of the units goes by this, so that none sees other units than another.
std::optional<int> hevcNalLengthBytes(Span hvcC);

// The item's bytes as libheif hands them to the decoder; nullopt when an extent lies outside the
// file or the whole passes the file size limit.
std::optional<std::vector<std::uint8_t>> itemData(const Item& item, Span file, Span idat);

} // namespace platform::picture::heif_boxes
