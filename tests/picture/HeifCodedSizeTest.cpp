// HEIF files whose coded stream claims a larger frame, or whose grid or overlay a larger canvas, than
// the container states: refused before libheif decodes, which would allocate the claimed size.
#include "HeifBoxWriter.h"

#include "picture/heif/HeifCodedSize.h"
#include "picture/Picture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>
#include <string>

namespace {

using heif_box_writer::be;
using heif_box_writer::box;
using heif_box_writer::fullBox;

// Bits written as text ("0101 1"), spaces for reading only; the last byte padded with zeros.
QByteArray bits(const std::string& text)
{
    QByteArray out;
    int count = 0;
    unsigned char byte = 0;
    for (const char c : text) {
        if (c != '0' && c != '1')
            continue;
        byte = static_cast<unsigned char>(byte << 1 | (c == '1'));
        if (++count == 8) {
            out.append(char(byte));
            count = 0;
            byte = 0;
        }
    }
    if (count > 0)
        out.append(char(byte << (8 - count)));
    return out;
}

std::string fixed(unsigned long long value, int width)
{
    std::string out;
    for (int i = width - 1; i >= 0; --i)
        out += (value >> i & 1) ? '1' : '0';
    return out;
}

// Exp-Golomb, HEVC's ue(v).
std::string golomb(unsigned long long value)
{
    int length = 0;
    while ((value + 1) >> (length + 1))
        ++length;
    return std::string(std::size_t(length), '0') + fixed(value + 1, length + 1);
}

// An AV1 OBU with its size field.
QByteArray obu(int type, const QByteArray& payload)
{
    QByteArray out(1, char(type << 3 | 2));
    for (auto size = unsigned(payload.size());; size >>= 7) {
        out.append(char((size & 0x7f) | (size > 0x7f ? 0x80 : 0)));
        if (size <= 0x7f)
            break;
    }
    return out + payload;
}

// A still picture's sequence header: the frame size in fields of the given widths.
QByteArray reducedSequenceHeader(int widthBits, int heightBits, unsigned width, unsigned height)
{
    return obu(1, bits("000 1 1 01000" + fixed(widthBits - 1, 4) + fixed(heightBits - 1, 4) + fixed(width - 1, widthBits)
                       + fixed(height - 1, heightBits) + "1"));
}

// A sequence header with timing, a decoder model and two operating points before the size.
QByteArray fullSequenceHeader(int widthBits, int heightBits, unsigned width, unsigned height)
{
    const std::string timing = fixed(1, 32) + fixed(25, 32) + "1" + golomb(0);
    const std::string decoderModel = fixed(4, 5) + fixed(1, 32) + fixed(4, 5) + fixed(4, 5);
    const std::string pointWithTier = fixed(0x101, 12) + fixed(9, 5) + "1" + "1" + fixed(3, 5) + fixed(7, 5) + "0" + "1" + "0110";
    const std::string pointPlain = fixed(0, 12) + fixed(4, 5) + "0" + "0";
    return obu(1, bits("000 0 0" + std::string("1") + timing + "1" + decoderModel + "1" + fixed(1, 5) + pointWithTier
                       + pointPlain + fixed(widthBits - 1, 4) + fixed(heightBits - 1, 4) + fixed(width - 1, widthBits)
                       + fixed(height - 1, heightBits) + "1"));
}

// Two zero bytes and a byte below 4 get an emulation prevention byte between, as encoders write them.
QByteArray withEmulationPrevention(const QByteArray& payload)
{
    QByteArray out;
    int zeros = 0;
    for (const char c : payload) {
        const auto byte = static_cast<unsigned char>(c);
        if (zeros >= 2 && byte <= 3) {
            out.append('\3');
            zeros = 0;
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        out.append(c);
    }
    return out;
}

// An HEVC sequence parameter set NAL unit with one sub-layer beyond the first.
QByteArray sequenceParameterSet(unsigned width, unsigned height)
{
    const std::string profileTierLevel = std::string(96, '0') + "11" + std::string(14, '0') + std::string(88, '0') + fixed(90, 8);
    return QByteArray("\x42\x01", 2)
           + withEmulationPrevention(bits("0000 001 1" + profileTierLevel + golomb(0) + golomb(1) + golomb(width) + golomb(height) + "1"));
}

// Its NAL units' lengths in lengthBytes bytes (lengthSizeMinusOne in its low bits).
QByteArray hvcC(const QByteArray& sps, int lengthBytes = 4)
{
    QByteArray body = be(1, 1) + QByteArray(20, '\0') + be(0x0c | (lengthBytes - 1), 1);
    if (sps.isEmpty())
        return box("hvcC", body + be(0, 1));
    return box("hvcC", body + be(1, 1) + be(0x80 | 33, 1) + be(1, 2) + be(sps.size(), 2) + sps);
}

QByteArray av1C(const QByteArray& configObus) { return box("av1C", bits("1 0000001 000 01000 0000 0000 0000 0000") + configObus); }

struct Item {
    const char* type;
    QByteArray config;
    std::optional<QSize> stated;
    QByteArray data;
    int extentShift = 0; // moves the data's extent, to point it outside the file
};

// One coded item as the primary image, its data in mdat.
QByteArray heifFile(const Item& item)
{
    const QByteArray ftyp = box("ftyp", QByteArray(std::string(item.type) == "av01" ? "avif" : "heic") + be(0, 4) + "mif1");
    QByteArray properties = item.config;
    QByteArray associations = be(1, 1) + be(1, 1);
    if (item.stated) {
        properties += fullBox("ispe", 0, be(item.stated->width(), 4) + be(item.stated->height(), 4));
        associations = be(2, 1) + be(1, 1) + be(2, 1);
    }
    const auto meta = [&](unsigned offset) {
        return fullBox("meta", 0,
                       fullBox("hdlr", 0, be(0, 4) + "pict" + QByteArray(13, '\0'))
                           + fullBox("pitm", 0, be(1, 2))
                           + fullBox("iloc", 0, be(0x44, 1) + be(0, 1) + be(1, 2) + be(1, 2) + be(0, 2) + be(1, 2)
                                                    + be(offset, 4) + be(item.data.size(), 4))
                           + fullBox("iinf", 0, be(1, 2) + fullBox("infe", 2, be(1, 2) + be(0, 2) + item.type + QByteArray(1, '\0')))
                           + box("iprp", box("ipco", properties) + fullBox("ipma", 0, be(1, 4) + be(1, 2) + associations)));
    };
    const auto offset = unsigned(ftyp.size() + meta(0).size() + 8 + item.extentShift);
    return ftyp + meta(offset) + box("mdat", item.data);
}

platform::picture::HeifCodedFrames check(const QByteArray& file)
{
    return platform::picture::checkHeifCodedFrames({reinterpret_cast<const std::uint8_t*>(file.constData()), std::size_t(file.size())});
}
bool fits(const QByteArray& file) { return check(file).fit; }

// Item data whose NAL units, read with two-byte lengths, are a byte, a parameter set claiming
// 16384 x 16384 and a filler; read with four-byte lengths, one unit that is no parameter set.
QByteArray parameterSetHiddenFromFourByteLengths()
{
    const QByteArray sps = sequenceParameterSet(16384, 16384);
    QByteArray data = be(1, 2) + be(0, 1) + be(sps.size(), 2) + sps;
    const int total = 4 + 0x10000; // the four-byte reading: 00 01 00 00, and that many bytes
    const int filler = total - int(data.size()) - 2;
    data += be(filler, 2) + QByteArray(filler, '\0');
    return data;
}

TEST(HeifCodedSize, FramesLargerThanTheContainerStatesAreRefused)
{
    const QByteArray frame = obu(6, QByteArray(12, '\x55'));
    const struct {
        const char* name;
        Item item;
        bool fits;
    } cases[] = {
        {"still AV1 as stated", {"av01", av1C({}), QSize(24, 16), reducedSequenceHeader(5, 4, 24, 16) + frame}, true},
        {"still AV1 claiming 65536 square", {"av01", av1C({}), QSize(16, 16), reducedSequenceHeader(16, 16, 65536, 65536) + frame}, false},
        {"AV1 header in av1C", {"av01", av1C(reducedSequenceHeader(16, 16, 65536, 65536)), QSize(16, 16), frame}, false},
        {"AV1 with operating points as stated", {"av01", av1C({}), QSize(200, 100), fullSequenceHeader(8, 7, 200, 100) + frame}, true},
        {"AV1 with operating points, larger", {"av01", av1C({}), QSize(24, 16), fullSequenceHeader(8, 7, 200, 100) + frame}, false},
        {"AV1 header cut short", {"av01", av1C({}), QSize(24, 16), reducedSequenceHeader(5, 4, 24, 16).left(3) + frame}, false},
        {"AV1 without a stated size, past the limits", {"av01", av1C({}), std::nullopt, reducedSequenceHeader(15, 15, 20000, 20000)}, false},
        {"AV1 extent outside the file", {"av01", av1C({}), QSize(24, 16), reducedSequenceHeader(5, 4, 24, 16), 4096}, false},
        {"HEVC as stated", {"hvc1", hvcC(sequenceParameterSet(64, 64)), QSize(64, 64), be(3, 4) + QByteArray("\x26\x01\xaf", 3)}, true},
        {"HEVC parameter set in the data claiming more",
         {"hvc1", hvcC({}), QSize(64, 64), be(sequenceParameterSet(40000, 40000).size(), 4) + sequenceParameterSet(40000, 40000)},
         false},
        {"HEVC parameter set cut short", {"hvc1", hvcC(sequenceParameterSet(64, 64).left(6)), QSize(64, 64), {}}, false},
        // The units are read with the length size hvcC states, as the straight decode reads them.
        {"HEVC with one-byte lengths", {"hvc1", hvcC(sequenceParameterSet(64, 64), 1), QSize(64, 64), be(3, 1) + QByteArray("\x26\x01\xaf", 3)}, true},
        {"HEVC with two-byte lengths", {"hvc1", hvcC(sequenceParameterSet(64, 64), 2), QSize(64, 64), be(3, 2) + QByteArray("\x26\x01\xaf", 3)}, true},
        {"HEVC with three-byte lengths", {"hvc1", hvcC(sequenceParameterSet(64, 64), 3), QSize(64, 64), be(3, 3) + QByteArray("\x26\x01\xaf", 3)}, false},
        {"HEVC with two-byte lengths, a parameter set claiming more",
         {"hvc1", hvcC(sequenceParameterSet(64, 64), 2), QSize(64, 64), parameterSetHiddenFromFourByteLengths()}, false},
        {"HEVC with two hvcC", {"hvc1", hvcC(sequenceParameterSet(64, 64)) + hvcC(sequenceParameterSet(64, 64)), QSize(64, 64), be(3, 4) + QByteArray("\x26\x01\xaf", 3)}, false},
        {"grid canvas as stated", {"grid", {}, QSize(64, 64), be(0, 4) + be(64, 2) + be(64, 2)}, true},
        {"grid canvas far larger", {"grid", {}, QSize(64, 64), be(0, 4) + be(60000, 2) + be(60000, 2)}, false},
        {"overlay canvas far larger, in 32-bit fields",
         {"iovl", {}, QSize(64, 64), be(0, 1) + be(1, 1) + be(0, 8) + be(40000, 4) + be(40000, 4)}, false},
        {"overlay data cut short", {"iovl", {}, QSize(64, 64), be(0, 6)}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fits(heifFile(c.item)), c.fits) << c.name;
}

// libheif reads every NAL unit's length in four bytes: a file whose hvcC states fewer is left
// to the straight decode, which reads them as the check does.
TEST(HeifCodedSize, OnlyFourByteLengthsAreReadAlikeByLibheif)
{
    for (int lengthBytes : {1, 2, 4}) {
        SCOPED_TRACE(lengthBytes);
        const auto c = check(heifFile({"hvc1", hvcC(sequenceParameterSet(64, 64), lengthBytes), QSize(64, 64),
                                       be(3, lengthBytes) + QByteArray("\x26\x01\xaf", 3)}));
        EXPECT_TRUE(c.fit);
        EXPECT_EQ(c.libheifReadsAlike, lengthBytes == 4);
    }
}

TEST(HeifCodedSize, AFileClaimingAHugeFrameIsALoadFailure)
{
    const QByteArray file =
        heifFile({"av01", av1C({}), QSize(16, 16), reducedSequenceHeader(16, 16, 65536, 65536) + obu(6, QByteArray(40, '\x55'))});
    platform::Picture picture;
    EXPECT_FALSE(picture.loadFromData(file, QStringLiteral("avif")));
    EXPECT_TRUE(picture.isEmpty());
}

// Location entries whose offset and length fields have no bytes: a few bytes of file stating
// 65535 extents each would make the reader hold gigabytes of them. The one item is metadata,
// so nothing else in the file is refused.
TEST(HeifCodedSize, LocationsOfEmptyExtentsAreRefused)
{
    QByteArray entries;
    for (int id = 1; id <= 500; ++id)
        entries += be(id, 2) + be(0, 2) + be(65535, 2);
    const QByteArray file = box("ftyp", QByteArray("heic") + be(0, 4) + "mif1")
                            + fullBox("meta", 0,
                                      fullBox("hdlr", 0, be(0, 4) + "pict" + QByteArray(13, '\0')) + fullBox("pitm", 0, be(1, 2))
                                          + fullBox("iloc", 0, be(0, 1) + be(0, 1) + be(500, 2) + entries)
                                          + fullBox("iinf", 0, be(1, 2) + fullBox("infe", 2, be(1, 2) + be(0, 2) + "Exif" + QByteArray(1, '\0'))));
    EXPECT_FALSE(fits(file));
}

} // namespace
