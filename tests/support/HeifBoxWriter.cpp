/*
 * Builds the nested boxes of a HEIF file as bytes and takes such files apart again. Each box is a
 * length, a four-letter type and a body, which may hold further boxes; the writers nest by passing
 * one result as the next body. Reading goes down level by level, and the primary item's id then
 * links its type, coded data and properties, which lie in separate tables.
 */
#include "HeifBoxWriter.h"

namespace heif_box_writer {

namespace {

// Moves the cursor past what it reads and stops early at the end of the bytes. A count of 0 gives
// 0, which suits optional fields. The cast keeps bytes above 127 from turning negative.
unsigned long long readBe(const QByteArray& bytes, qsizetype& at, int count)
{
    unsigned long long value = 0;
    for (int i = 0; i < count && at < bytes.size(); ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at++]);
    return value;
}

} // namespace

// Higher bits that do not fit are dropped: be(258, 2) gives 01 02, be(258, 1) gives 02.
QByteArray be(unsigned long long value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i) & 0xff));
    return out;
}

// The length counts its own 8-byte header, so a 3-byte body gives 11.
QByteArray box(const char* type, const QByteArray& body) { return be(8 + body.size(), 4) + type + body; }

QByteArray fullBox(const char* type, int version, const QByteArray& body, int flags)
{
    return box(type, be(version, 1) + be(flags, 3) + body);
}

QList<Box> boxesIn(const QByteArray& bytes)
{
    QList<Box> boxes;
    for (qsizetype at = 0; at + 8 <= bytes.size();) {
        qsizetype read = at;
        const auto size = qsizetype(readBe(bytes, read, 4));
        // A length below 8 could not move the loop on; the boxes read so far are still returned.
        if (size < 8 || at + size > bytes.size())
            break;
        boxes.append({bytes.mid(at + 4, 4), bytes.mid(at + 8, size - 8), bytes.mid(at, size)});
        at += size;
    }
    return boxes;
}

// The first match wins; without one the result is an empty box.
Box find(const QList<Box>& boxes, const char* type)
{
    for (const Box& b : boxes)
        if (b.type == type)
            return b;
    return {};
}

// Expects a file with the meta tables read below. The four bytes skipped in each are version and
// flags.
CodedItem primaryItem(const QByteArray& file)
{
    const QList<Box> meta = boxesIn(find(boxesIn(file), "meta").body.mid(4));
    qsizetype at = 0;
    const QByteArray pitm = find(meta, "pitm").body;
    at = 4;
    const auto primary = readBe(pitm, at, pitm[0] == 0 ? 2 : 4);

    CodedItem item;
    const QByteArray iinf = find(meta, "iinf").body;
    at = 4;
    readBe(iinf, at, iinf[0] == 0 ? 2 : 4);
    for (const Box& infe : boxesIn(iinf.mid(at))) {
        qsizetype i = 4;
        const auto id = readBe(infe.body, i, infe.body[0] == 2 ? 2 : 4);
        // Two bytes of protection index stand between id and type.
        if (id == primary)
            item.type = infe.body.mid(i + 2, 4);
    }

    const QByteArray iloc = find(meta, "iloc").body;
    const int version = iloc[0];
    at = 4;
    const auto sizes = readBe(iloc, at, 1), baseAndIndex = readBe(iloc, at, 1);
    // Field widths are packed in half bytes: 0x48 means 4-byte offsets and 8-byte lengths.
    const int offsetSize = int(sizes >> 4), lengthSize = int(sizes & 15), baseSize = int(baseAndIndex >> 4);
    const int indexSize = version >= 1 ? int(baseAndIndex & 15) : 0;
    const auto count = readBe(iloc, at, version < 2 ? 2 : 4);
    // Entries of other items are read too, since only that brings the cursor to the next one.
    for (unsigned long long n = 0; n < count; ++n) {
        const auto id = readBe(iloc, at, version < 2 ? 2 : 4);
        if (version >= 1)
            readBe(iloc, at, 2);
        readBe(iloc, at, 2);
        const auto base = readBe(iloc, at, baseSize);
        const auto extents = readBe(iloc, at, 2);
        for (unsigned long long e = 0; e < extents; ++e) {
            readBe(iloc, at, indexSize);
            const auto offset = readBe(iloc, at, offsetSize), length = readBe(iloc, at, lengthSize);
            if (id == primary)
                item.data += file.mid(qsizetype(base + offset), qsizetype(length));
        }
    }

    const QList<Box> iprp = boxesIn(find(meta, "iprp").body);
    const QList<Box> ipco = boxesIn(find(iprp, "ipco").body);
    const QByteArray ipma = find(iprp, "ipma").body;
    at = 4;
    const bool wide = ipma[3] & 1;
    const auto entries = readBe(ipma, at, 4);
    for (unsigned long long n = 0; n < entries; ++n) {
        const auto id = readBe(ipma, at, ipma[0] == 0 ? 2 : 4);
        const auto associations = readBe(ipma, at, 1);
        for (unsigned long long a = 0; a < associations; ++a) {
            // The top bit is a flag, not part of the index: 0x8003 means property 3, at ipco[2].
            // Index 0 stands for no property.
            const auto index = readBe(ipma, at, wide ? 2 : 1) & (wide ? 0x7fff : 0x7f);
            if (id == primary && index > 0 && index <= unsigned(ipco.size()))
                item.properties.append(ipco[qsizetype(index - 1)].whole);
        }
    }
    return item;
}

} // namespace heif_box_writer
