/*
 * Builds HEIF files box by box around streams that heif() has coded. Both public functions take
 * coded bytes and property boxes out of finished files with primaryItem(), then write their own
 * ftyp, meta and mdat around them. heifGrid() codes one file per tile and joins them under a grid
 * item; heicWithNalLengths() rewrites the length fields of a single stream. In both, iloc holds
 * offsets from the start of the file, so meta is built twice: once to measure it, once with the
 * real offset.
 */
#include "HeifBoxWriter.h"
#include "PictureWriters.h"

namespace picture_writers {

namespace {

using namespace heif_box_writer;

// The part of the picture a tile shows; past the picture's edge, its last column and row repeated,
// as encoders pad.
QImage tileOf(const QImage& image, int x0, int y0, int side)
{
    // With a picture 20 wide and side 16, the tile at x0 = 16 shows columns 16 to 19, then repeats
    // column 19 twelve times.
    QImage tile(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            tile.setPixel(x, y, image.pixel(std::min(x0 + x, image.width() - 1), std::min(y0 + y, image.height() - 1)));
    return tile;
}

// A property is a whole box: four bytes of size, then its type at 4.
bool isColour(const QByteArray& property) { return property.mid(4, 4) == "colr"; }
bool isTransformation(const QByteArray& property) { return property.mid(4, 4) == "irot" || property.mid(4, 4) == "imir"; }

} // namespace

QByteArray heifGrid(const QImage& image, bool heic, const Extras& extras, const Nclx* nclx, const Grid& grid)
{
    const int side = grid.tileSide;
    // Rounded up, so 20 pixels at side 16 make 2 columns; tileSide must be above zero. The limit
    // is 256 because the grid data keeps rows - 1 and columns - 1 in one byte each.
    const int columns = (image.width() + side - 1) / side, rows = (image.height() + side - 1) / side;
    if (image.isNull() || columns > 256 || rows > 256)
        return {};
    // Orientation is left at 1 here: it goes on the grid, and a turned tile would be turned on its
    // own as well.
    Extras tileExtras;
    tileExtras.icc = extras.icc;
    tileExtras.quick = extras.quick;
    QList<CodedItem> tiles;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            CodedItem tile = primaryItem(heif(tileOf(image, column * side, row * side, side), heic, tileExtras, nclx));
            if (tile.data.isEmpty())
                return {};
            tiles.append(tile);
        }
    // The grid's rotation and mirroring, as libheif's encoder writes them for that orientation.
    Extras turned;
    turned.orientation = extras.orientation;
    // The true size, not the padded one, so that a reader cuts the padding off.
    QList<QByteArray> gridProperties = {fullBox("ispe", 0, be(image.width(), 4) + be(image.height(), 4))};
    for (const QByteArray& property : tiles.first().properties)
        if (isColour(property))
            gridProperties.append(property);
    // A blank 8 x 8 picture is coded only for its irot and imir boxes, which do not depend on
    // size.
    for (const QByteArray& property : primaryItem(heif(QImage(8, 8, QImage::Format_RGB32), heic, turned)).properties)
        if (isTransformation(property))
            gridProperties.append(property);

    // Item 1 is the grid, tile n item n + 2. A property is listed once and shared by every item
    // that has the same one, as phones and libheif's encoder write them: the tiles' hvcC or av1C,
    // ispe and colr are alike, so a photo's hundred tiles have a few properties, not hundreds,
    // and the newer libheif (1.23 on Debian 13) refuses more than a hundred boxes in ipco.
    QByteArray ipco, ipma, infe, references;
    // Holds the boxes of ipco in the same order: the box at position 0 here is property 1 in ipma.
    QList<QByteArray> shared;
    const auto associate = [&](int id, const QList<QByteArray>& properties) {
        ipma += be(id, 2) + be(properties.size(), 1);
        for (const QByteArray& property : properties) {
            qsizetype index = shared.indexOf(property);
            if (index < 0) {
                index = shared.size();
                shared.append(property);
                ipco += property;
            }
            ipma += be(index + 1, 2);
        }
    };
    // The grid goes first, so that the entries in ipma stand in rising order of item.
    associate(1, gridProperties);
    infe += fullBox("infe", 2, be(1, 2) + be(0, 2) + "grid" + QByteArray(1, '\0'));
    for (int n = 0; n < tiles.size(); ++n) {
        QList<QByteArray> properties;
        for (const QByteArray& property : tiles[n].properties)
            if (grid.colourOnTiles || !isColour(property))
                properties.append(property);
        associate(n + 2, properties);
        // Flag 1 marks the tile as hidden, not a picture to show by itself.
        infe += fullBox("infe", 2, be(n + 2, 2) + be(0, 2) + tiles[n].type + QByteArray(1, '\0'), 1);
        if (n != grid.missingTile)
            references += be(n + 2, 2);
    }
    // Must match the number of ids in references: of four tiles with missingTile 2, ids 2, 3 and 5
    // are listed. The missing tile keeps its item and its bytes; only the reference goes.
    const int listed = int(tiles.size()) - (grid.missingTile >= 0 && grid.missingTile < tiles.size() ? 1 : 0);
    const bool wide = image.width() > 65535 || image.height() > 65535;
    const QByteArray gridData = be(0, 1) + be(wide ? 1 : 0, 1) + be(rows - 1, 1) + be(columns - 1, 1)
                                + be(image.width(), wide ? 4 : 2) + be(image.height(), wide ? 4 : 2);
    QByteArray mdat;
    for (int n = 0; n < tiles.size(); ++n) {
        QByteArray data = tiles[n].data;
        if (n == grid.damagedTile)
            data.truncate(data.size() / 2); // its units' lengths now pass its end
        // Stored back so that iloc gives the shortened length and the tiles after it are still
        // found; only this tile's stream is broken.
        tiles[n].data = data;
        mdat += data;
    }

    const QByteArray ftyp = box("ftyp", QByteArray(heic ? "heic" : "avif") + be(0, 4) + "mif1" + (heic ? "heic" : "avif"));
    const auto meta = [&](unsigned long long mdatStart) {
        // 0x44 means four-byte offsets and lengths; the zero byte after it, no base offset and no
        // extent index.
        QByteArray iloc = be(0x44, 1) + be(0, 1) + be(tiles.size() + 1, 2);
        iloc += be(1, 2) + be(1, 2) + be(0, 2) + be(1, 2) + be(0, 4) + be(gridData.size(), 4); // in idat
        unsigned long long offset = mdatStart;
        // Tiles follow one another in mdat: with mdatStart 1000 and a first tile of 300 bytes, the
        // second starts at 1300.
        for (int n = 0; n < tiles.size(); ++n) {
            iloc += be(n + 2, 2) + be(0, 2) + be(0, 2) + be(1, 2) + be(offset, 4) + be(tiles[n].data.size(), 4);
            offset += std::size_t(tiles[n].data.size());
        }
        return fullBox("meta", 0,
                       fullBox("hdlr", 0, be(0, 4) + "pict" + QByteArray(13, '\0')) + fullBox("pitm", 0, be(1, 2))
                           + fullBox("iloc", 1, iloc) + fullBox("iinf", 0, be(tiles.size() + 1, 2) + infe)
                           + fullBox("iref", 0, box("dimg", be(1, 2) + be(listed, 2) + references))
                           + box("iprp", box("ipco", ipco) + fullBox("ipma", 0, be(tiles.size() + 1, 4) + ipma, 1))
                           + box("idat", gridData));
    };
    // meta(0) is as long as the final one, since an offset takes four bytes whatever its value.
    // The 8 is mdat's own header.
    const auto mdatStart = static_cast<unsigned long long>(ftyp.size() + meta(0).size() + 8);
    return ftyp + meta(mdatStart) + box("mdat", mdat);
}

QByteArray heicWithNalLengths(const QImage& image, int lengthBytes, const Extras& extras)
{
    CodedItem item = primaryItem(heif(image, true, extras));
    if (item.type != "hvc1" || item.data.isEmpty())
        return {};
    // libheif's encoder writes each NAL unit after a four-byte length.
    QByteArray data;
    for (qsizetype at = 0; at + 4 <= item.data.size();) {
        const auto length = (static_cast<unsigned long long>(static_cast<uchar>(item.data[at])) << 24)
                            | (static_cast<unsigned long long>(static_cast<uchar>(item.data[at + 1])) << 16)
                            | (static_cast<unsigned long long>(static_cast<uchar>(item.data[at + 2])) << 8)
                            | static_cast<uchar>(item.data[at + 3]);
        // One byte holds lengths up to 255, so a unit of 256 gives an empty result, as does a
        // length running past the data.
        if (length >= 1ULL << (8 * lengthBytes) || at + 4 + qsizetype(length) > item.data.size())
            return {};
        data += be(length, lengthBytes) + item.data.mid(at + 4, qsizetype(length));
        at += 4 + qsizetype(length);
    }
    // hvcC's lengthSizeMinusOne: the low bits of its body's 22nd byte (after the 8-byte header).
    QByteArray ipco, ipma = be(1, 2) + be(item.properties.size(), 1);
    int index = 0;
    for (QByteArray property : item.properties) {
        // The mask keeps the upper six bits: 0xff becomes 0xfc for one-byte lengths, 0xfd for two.
        if (property.mid(4, 4) == "hvcC")
            property[29] = char((static_cast<uchar>(property[29]) & 0xfc) | (lengthBytes - 1));
        ipco += property;
        // One-byte indices, as ipma's flags are 0 here, counted from 1 in the order of ipco.
        ipma += be(++index, 1);
    }
    const QByteArray ftyp = box("ftyp", QByteArray("heic") + be(0, 4) + "mif1heic");
    const auto meta = [&](unsigned long long mdatStart) {
        return fullBox("meta", 0,
                       fullBox("hdlr", 0, be(0, 4) + "pict" + QByteArray(13, '\0')) + fullBox("pitm", 0, be(1, 2))
                           + fullBox("iloc", 0, be(0x44, 1) + be(0, 1) + be(1, 2) + be(1, 2) + be(0, 2) + be(1, 2)
                                                    + be(mdatStart, 4) + be(data.size(), 4))
                           + fullBox("iinf", 0, be(1, 2) + fullBox("infe", 2, be(1, 2) + be(0, 2) + "hvc1" + QByteArray(1, '\0')))
                           + box("iprp", box("ipco", ipco) + fullBox("ipma", 0, be(1, 4) + ipma)));
    };
    const auto mdatStart = static_cast<unsigned long long>(ftyp.size() + meta(0).size() + 8);
    return ftyp + meta(mdatStart) + box("mdat", data);
}

} // namespace picture_writers
