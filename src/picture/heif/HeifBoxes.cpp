/*
 * Parses a HEIF file's boxes into a Container, and reads single properties and an item's bytes.
 * readContainer goes from the top-level boxes to meta and its children; the readers of iinf, iloc
 * and iprp each fill part of one map of items, keyed by ID. The boxes and idat in the result are
 * spans into the file's bytes, which must outlive it, while itemData returns a copy. A failed
 * ByteReader stays failed, so several fields can be read before one check of ok().
 */
#include "picture/heif/HeifBoxes.h"

#include "picture/Limits.h"

#include <algorithm>

namespace platform::picture::heif_boxes {

std::uint64_t ByteReader::read(int count)
{
    // After a failure left() is 0, so later reads of a byte or more fail as well. A count of 0
    // succeeds on a good reader and gives 0, which readLocations relies on for fields of no width.
    if (count < 0 || count > 8 || left() < std::size_t(count)) {
        ok_ = false;
        return 0;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes_[pos_++];
    return value;
}

void ByteReader::skip(std::size_t count)
{
    if (left() < count)
        ok_ = false;
    else
        pos_ += count;
}

std::optional<std::vector<Box>> boxesIn(Span bytes)
{
    std::vector<Box> boxes;
    ByteReader reader(bytes);
    while (reader.left() > 0) {
        const std::size_t start = bytes.size() - reader.left();
        std::uint64_t size = reader.read(4);
        const auto type = std::uint32_t(reader.read(4));
        // A size of 1 means that a 64-bit size follows the type; 0 means that the box runs to the
        // end of the span.
        if (size == 1)
            size = reader.read(8);
        else if (size == 0)
            size = bytes.size() - start;
        // 8 bytes, or 16 with the 64-bit size. A box stating 24 with the short header has a body
        // of 16.
        const std::size_t header = bytes.size() - reader.left() - start;
        // size < header is tested before the subtraction, which would otherwise wrap. It also
        // means that each box takes at least its header, so the loop always moves on.
        if (!reader.ok() || size < header || size - header > reader.left())
            return std::nullopt;
        boxes.push_back({type, reader.rest().first(std::size_t(size - header)), bytes.subspan(start, std::size_t(size))});
        reader.skip(std::size_t(size - header));
    }
    return boxes;
}

const Box* find(const std::vector<Box>& boxes, std::uint32_t type)
{
    const auto it = std::find_if(boxes.begin(), boxes.end(), [type](const Box& box) { return box.type == type; });
    return it == boxes.end() ? nullptr : &*it;
}

namespace {

bool readItemTypes(Span iinf, std::map<std::uint32_t, Item>& items)
{
    ByteReader reader(iinf);
    const auto version = reader.read(1);
    reader.skip(3);
    // The stated entry count is read past, not used: the boxes that follow are taken up to the end
    // of iinf.
    reader.read(version == 0 ? 2 : 4);
    const auto entries = boxesIn(reader.rest());
    if (!reader.ok() || !entries)
        return false;
    for (const Box& box : *entries) {
        if (box.type != fourCc("infe"))
            continue;
        ByteReader infe(box.body);
        const auto infeVersion = infe.read(1);
        const auto flags = infe.read(3);
        if (infeVersion < 2)
            continue; // no item type: never a coded image
        const auto id = std::uint32_t(infe.read(infeVersion == 2 ? 2 : 4));
        infe.skip(2);
        const auto type = std::uint32_t(infe.read(4));
        if (!infe.ok())
            return false;
        items[id].type = type;
        items[id].hidden = (flags & 1) != 0;
    }
    return true;
}

bool readLocations(Span iloc, std::map<std::uint32_t, Item>& items)
{
    ByteReader reader(iloc);
    const auto version = reader.read(1);
    reader.skip(3);
    const auto sizes = reader.read(1);
    const auto baseAndIndex = reader.read(1);
    // Each width is four bits: 0x44 gives offsets and lengths of 4 bytes. A width over 8 makes
    // read fail, and with it the whole box.
    const int offsetSize = int(sizes >> 4), lengthSize = int(sizes & 15), baseSize = int(baseAndIndex >> 4);
    const int indexSize = version == 1 || version == 2 ? int(baseAndIndex & 15) : 0;
    const auto count = reader.read(version < 2 ? 2 : 4);
    for (std::uint64_t i = 0; reader.ok() && i < count; ++i) {
        const auto id = std::uint32_t(reader.read(version < 2 ? 2 : 4));
        // Makes an entry of type 0 when iinf gave the ID no type.
        Item& item = items[id];
        if (version == 1 || version == 2)
            item.construction = int(reader.read(2) & 15);
        reader.skip(2);
        const auto base = reader.read(baseSize);
        const auto extents = reader.read(2);
        // Extents of no bytes each would let a few bytes state tens of thousands of them.
        if (offsetSize + lengthSize + indexSize == 0 && extents > 1)
            return false;
        // An item listed twice keeps the extents of its last listing only.
        item.extents.clear();
        for (std::uint64_t e = 0; reader.ok() && e < extents; ++e) {
            reader.read(indexSize);
            const auto offset = reader.read(offsetSize);
            const auto length = reader.read(lengthSize);
            item.extents.push_back({base + offset, length});
        }
    }
    return reader.ok();
}

bool readProperties(Span iprp, std::vector<Box>& properties, std::map<std::uint32_t, Item>& items)
{
    const auto children = boxesIn(iprp);
    if (!children)
        return false;
    if (const Box* ipco = find(*children, fourCc("ipco"))) {
        auto list = boxesIn(ipco->body);
        if (!list)
            return false;
        properties = std::move(*list);
    }
    // Each ipma box adds to the items' lists, so associations split over several boxes are joined
    // in file order.
    for (const Box& box : *children) {
        if (box.type != fourCc("ipma"))
            continue;
        ByteReader reader(box.body);
        const auto version = reader.read(1);
        const auto flags = reader.read(3);
        const auto entries = reader.read(4);
        for (std::uint64_t i = 0; reader.ok() && i < entries; ++i) {
            Item& item = items[std::uint32_t(reader.read(version < 1 ? 2 : 4))];
            const auto associations = reader.read(1);
            // The top bit marks a property as essential and is masked off, leaving the index: 0x83
            // gives property 3. Flag bit 0 selects 15-bit indices in place of 7-bit ones.
            for (std::uint64_t a = 0; reader.ok() && a < associations; ++a)
                item.properties.push_back(unsigned((flags & 1) ? reader.read(2) & 0x7fff : reader.read(1) & 0x7f));
        }
        if (!reader.ok())
            return false;
    }
    return true;
}

std::optional<std::uint32_t> readPrimary(Span pitm)
{
    ByteReader reader(pitm);
    const auto version = reader.read(1);
    reader.skip(3);
    const auto id = std::uint32_t(reader.read(version == 0 ? 2 : 4));
    return reader.ok() ? std::optional(id) : std::nullopt;
}

std::optional<std::vector<Reference>> readReferences(Span iref)
{
    ByteReader reader(iref);
    const auto version = reader.read(1);
    reader.skip(3);
    const auto boxes = boxesIn(reader.rest());
    if (!reader.ok() || !boxes)
        return std::nullopt;
    const int idBytes = version == 0 ? 2 : 4;
    std::vector<Reference> references;
    for (const Box& box : *boxes) {
        ByteReader entry(box.body);
        Reference reference{box.type, std::uint32_t(entry.read(idBytes)), {}};
        const auto count = entry.read(2);
        // The count may state up to 65535 IDs, but the loop ends at the first read that fails.
        for (std::uint64_t i = 0; entry.ok() && i < count; ++i)
            reference.to.push_back(std::uint32_t(entry.read(idBytes)));
        if (!entry.ok())
            return std::nullopt;
        references.push_back(std::move(reference));
    }
    return references;
}

} // namespace

std::vector<std::uint32_t> Container::referencesFrom(std::uint32_t from, std::uint32_t type) const
{
    std::vector<std::uint32_t> to;
    for (const Reference& reference : references)
        if (reference.from == from && reference.type == type)
            to.insert(to.end(), reference.to.begin(), reference.to.end());
    return to;
}

bool Container::referencedBy(std::uint32_t to, std::uint32_t type) const
{
    return std::any_of(references.begin(), references.end(), [&](const Reference& reference) {
        return reference.type == type && std::find(reference.to.begin(), reference.to.end(), to) != reference.to.end();
    });
}

std::vector<const Box*> Container::propertiesOf(const Item& item) const
{
    std::vector<const Box*> boxes;
    // Index 0 stands for no property, so property 1 is properties[0]. The pointers go into this
    // container's own list and must not be used after it is gone or the list changes.
    for (const unsigned index : item.properties)
        if (index > 0 && index <= properties.size())
            boxes.push_back(&properties[index - 1]);
    return boxes;
}

std::optional<Container> readContainer(Span file)
{
    const auto top = boxesIn(file);
    const Box* meta = top ? find(*top, fourCc("meta")) : nullptr;
    // meta is a full box: its children start after 4 bytes of version and flags.
    if (!meta || meta->body.size() < 4)
        return std::nullopt;
    const auto children = boxesIn(meta->body.subspan(4));
    if (!children)
        return std::nullopt;
    Container container;
    const Box* iinf = find(*children, fourCc("iinf"));
    const Box* iloc = find(*children, fourCc("iloc"));
    const Box* iprp = find(*children, fourCc("iprp"));
    // iprp may be missing, which leaves the items without properties, but one that is there must
    // be readable.
    if (!iinf || !iloc || !readItemTypes(iinf->body, container.items) || !readLocations(iloc->body, container.items)
        || (iprp && !readProperties(iprp->body, container.properties, container.items)))
        return std::nullopt;
    if (const Box* idat = find(*children, fourCc("idat")))
        container.idat = idat->body;
    const Box* pitm = find(*children, fourCc("pitm"));
    const Box* iref = find(*children, fourCc("iref"));
    const auto primary = pitm ? readPrimary(pitm->body) : std::nullopt;
    // No iref at all counts as an empty list that was read; only an unreadable one gives nullopt.
    auto references = iref ? readReferences(iref->body) : std::optional<std::vector<Reference>>(std::vector<Reference>{});
    // A missing or unreadable pitm, or a bad iref, does not fail the container. linksRead stays
    // false, and callers must check it before using primary or references.
    if (primary && references) {
        container.primary = *primary;
        container.references = std::move(*references);
        container.linksRead = true;
    }
    return container;
}

std::optional<Dimensions> statedDimensions(const Box& ispe)
{
    ByteReader reader(ispe.body);
    reader.skip(4);
    const auto width = reader.read(4), height = reader.read(4);
    // Compared as 64-bit values, before the narrowing to int below.
    if (!reader.ok() || width == 0 || height == 0 || width > std::uint64_t(kMaxHeifSide) || height > std::uint64_t(kMaxHeifSide))
        return std::nullopt;
    return Dimensions{int(width), int(height)};
}

std::optional<int> hevcNalLengthBytes(Span hvcC)
{
    ByteReader reader(hvcC);
    reader.skip(21);
    // The low two bits of byte 21 hold the length size less one: 0xff gives 3 + 1 = 4.
    const int bytes = int(reader.read(1) & 3) + 1;
    if (!reader.ok() || bytes == 3)
        return std::nullopt;
    return bytes;
}

std::optional<int> pixiBits(const Box& pixi)
{
    ByteReader reader(pixi.body);
    reader.skip(4);
    const auto channels = reader.read(1);
    std::optional<int> bits;
    for (std::uint64_t c = 0; c < channels && reader.ok(); ++c) {
        const int these = int(reader.read(1));
        // Channels of 8, 8 and 8 give 8, while 8, 8 and 10 give nullopt. With no channels bits is
        // never set, which is nullopt too.
        if (bits && these != *bits)
            return std::nullopt;
        bits = these;
    }
    return reader.ok() ? bits : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> itemData(const Item& item, Span file, Span idat)
{
    // Offsets count from the start of the file for construction 0 and of idat for 1. Other
    // constructions get an empty source and are refused.
    const Span source = item.construction == 0 ? file : item.construction == 1 ? idat : Span();
    if (source.empty())
        return std::nullopt;
    std::vector<std::uint8_t> data;
    for (const Extent& extent : item.extents) {
        // Tested first, so that the subtractions below cannot wrap; an offset just at the end
        // passes.
        if (extent.offset > source.size())
            return std::nullopt;
        // A length of 0 means the rest of the source: offset 100 in 1000 bytes gives 900.
        const std::uint64_t length = extent.length == 0 ? source.size() - extent.offset : extent.length;
        // The total is checked before each insert, so extents that repeat the same bytes cannot
        // grow the copy past the limit.
        if (length > source.size() - extent.offset || data.size() + length > std::uint64_t(kMaxFileBytes))
            return std::nullopt;
        data.insert(data.end(), source.begin() + std::ptrdiff_t(extent.offset),
                    source.begin() + std::ptrdiff_t(extent.offset + length));
    }
    // An item without extents gives an empty vector here, not nullopt.
    return data;
}

} // namespace platform::picture::heif_boxes
