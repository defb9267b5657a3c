#pragma once
// Writing and reading ISO boxes by hand, for the HEIF files libheif's encoder cannot make: grids of
// tiles, and containers that claim what their streams do not hold.
#include <QByteArray>
#include <QList>

namespace heif_box_writer {

// value in that many bytes, big-endian.
QByteArray be(unsigned long long value, int bytes);
QByteArray box(const char* type, const QByteArray& body);
QByteArray fullBox(const char* type, int version, const QByteArray& body, int flags = 0);

struct Box {
    QByteArray type;
    QByteArray body;  // after the header
    QByteArray whole; // with its header
};

// The boxes one after another in bytes; stops at the first that does not fit.
QList<Box> boxesIn(const QByteArray& bytes);
// The first box of that type, or an empty one.
Box find(const QList<Box>& boxes, const char* type);

// A file libheif's encoder wrote: the primary item's coded bytes and its property boxes, in order.
struct CodedItem {
    QByteArray type;
    QByteArray data;
    QList<QByteArray> properties;
};
CodedItem primaryItem(const QByteArray& file);

} // namespace heif_box_writer
