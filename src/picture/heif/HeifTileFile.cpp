/*
 * Writes a small HEIF file around one coded item: ftyp, then meta, then mdat with the data. Boxes
 * are built from the inside out as byte arrays, each helper putting the size and type in front of
 * a finished body. The item has the number 1 throughout, and its place in the file is found by
 * building meta twice.
 */
#include "picture/heif/HeifTileFile.h"

namespace platform::picture {

namespace {

using heif_boxes::fourCc;

void putBigEndian(QByteArray& out, std::uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i) & 0xff));
}

QByteArray fourCcText(std::uint32_t type)
{
    QByteArray out;
    putBigEndian(out, type, 4);
    return out;
}

QByteArray box(const char* type, const QByteArray& body)
{
    QByteArray out;
    // The size counts its own four bytes and the type's four, so an empty body gives 8.
    putBigEndian(out, std::uint64_t(8 + body.size()), 4);
    return out + type + body;
}

// A full box of version 0 without flags.
QByteArray fullBox(const char* type, const QByteArray& body) { return box(type, QByteArray(4, '\0') + body); }

QByteArray bigEndian(std::uint64_t value, int bytes)
{
    QByteArray out;
    putBigEndian(out, value, bytes);
    return out;
}

} // namespace

QByteArray heifTileFile(std::uint32_t itemType, const std::vector<const heif_boxes::Box*>& properties,
                        const std::vector<std::uint8_t>& coded)
{
    // The top bit of such an index marks a property as essential, which leaves seven bits for the
    // number.
    if (properties.size() > 127)
        return {}; // ipma's one-byte indices
    const bool av1 = itemType == fourCc("av01");
    const QByteArray ftyp = box("ftyp", QByteArray(av1 ? "avif" : "heic") + bigEndian(0, 4) + "mif1" + (av1 ? "avif" : "heic"));
    QByteArray ipco, associations;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        ipco.append(reinterpret_cast<const char*>(properties[i]->whole.data()), qsizetype(properties[i]->whole.size()));
        // Property numbers count from 1, as 0 stands for no property.
        associations += bigEndian(i + 1, 1);
    }
    const QByteArray iprp =
        box("iprp", box("ipco", ipco) + fullBox("ipma", bigEndian(1, 4) + bigEndian(1, 2) + bigEndian(properties.size(), 1) + associations));
    const QByteArray infe = box("infe", bigEndian(2, 1) + bigEndian(0, 3) + bigEndian(1, 2) + bigEndian(0, 2) + fourCcText(itemType) + QByteArray(1, '\0'));
    // The offset always takes four bytes, so meta has the same length whatever its value.
    const auto meta = [&](std::uint64_t offset) {
        return fullBox("meta", fullBox("hdlr", bigEndian(0, 4) + "pict" + QByteArray(13, '\0')) + fullBox("pitm", bigEndian(1, 2))
                                   + fullBox("iloc", bigEndian(0x44, 1) + bigEndian(0, 1) + bigEndian(1, 2) + bigEndian(1, 2)
                                                         + bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(offset, 4)
                                                         + bigEndian(coded.size(), 4))
                                   + fullBox("iinf", bigEndian(1, 2) + infe) + iprp);
    };
    // Measures meta with a placeholder offset of 0; the 8 added are the size and type of mdat, so
    // the offset names the first coded byte.
    const std::uint64_t offset = std::uint64_t(ftyp.size() + meta(0).size()) + 8;
    QByteArray file = ftyp + meta(offset) + bigEndian(8 + coded.size(), 4) + "mdat";
    file.append(reinterpret_cast<const char*>(coded.data()), qsizetype(coded.size()));
    return file;
}

} // namespace platform::picture
