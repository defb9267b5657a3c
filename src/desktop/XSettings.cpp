/*
 * Fetches the settings manager's property as one block of bytes and decodes it into a map of names
 * to integers or strings. Fetching finds the window that owns the screen's selection, copies the
 * property and passes the copy to the parser, which works without X. The parser walks the bytes
 * with a bounds-checked cursor and stops at the first read that fails, keeping what it has stored
 * so far.
 */
#include "desktop/XSettings.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstring>

namespace platform {
namespace {

// A cursor over the property's bytes. It holds a reference, so the array must outlive it. Each
// read checks what is left before touching the data and reports a shortage through its result.
class Reader {
public:
    explicit Reader(const QByteArray& data) : data_(data) {}

    bool bigEndian = false;

    bool skip(qsizetype n)
    {
        if (n < 0 || data_.size() - at_ < n)
            return false;
        at_ += n;
        return true;
    }
    // Builds the value from its most significant byte down. The bytes 02 01 give 0x0102 (258) when
    // little-endian, as index 1 is taken first, and 0x0201 (513) when big-endian. The result has
    // room for at most 4 bytes.
    std::optional<quint32> card(int bytes)
    {
        if (data_.size() - at_ < bytes)
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i) {
            const quint32 byte = quint8(data_[at_ + (bigEndian ? i : bytes - 1 - i)]);
            value = (value << 8) | byte;
        }
        at_ += bytes;
        return value;
    }
    std::optional<QByteArray> padded(quint32 length)
    {
        // Compared as 64-bit unsigned, so a length above 2^31 from damaged data cannot turn
        // negative and pass.
        if (quint64(data_.size() - at_) < length)
            return std::nullopt;
        QByteArray bytes = data_.mid(at_, qsizetype(length));
        // Padding fills up to a multiple of 4: a length of 5 skips 3 more bytes, a length of 8
        // none. Missing padding counts as damage even when the text itself is whole.
        if (!skip(qsizetype(length)) || !skip(qsizetype((4 - length % 4) % 4)))
            return std::nullopt;
        return bytes;
    }

private:
    const QByteArray& data_;
    qsizetype at_ = 0;
};

enum : quint8 { kInteger = 0, kString = 1, kColor = 2 };

} // namespace

XSettingsMap parseXSettings(const QByteArray& data)
{
    XSettingsMap settings;
    Reader in(data);
    // Read before the byte order is known, which does no harm: a single byte reads the same either
    // way.
    const auto order = in.card(1);
    if (!order || !in.skip(3))
        return settings;
    in.bigEndian = *order == 1; // MSBFirst
    const auto serial = in.card(4);
    const auto count = in.card(4);
    if (!serial || !count)
        return settings;
    // The count comes from the data, but one that is too large only makes the loop end at the
    // first read past the end.
    for (quint32 i = 0; i < *count; ++i) {
        const auto type = in.card(1);
        if (!type || !in.skip(1))
            break;
        const auto nameLength = in.card(2);
        if (!nameLength)
            break;
        const auto name = in.padded(*nameLength);
        if (!name || !in.skip(4)) // the serial of its last change
            break;
        const QString key = QString::fromUtf8(*name);
        if (*type == kInteger) {
            const auto value = in.card(4);
            if (!value)
                break;
            // Through qint32, so that 0xFFFFFFFF is stored as -1.
            settings[key] = int(qint32(*value));
        } else if (*type == kString) {
            const auto length = in.card(4);
            const auto value = length ? in.padded(*length) : std::nullopt;
            if (!value)
                break;
            settings[key] = QString::fromUtf8(*value);
        } else if (*type == kColor) {
            // Nothing is stored, but the value must be stepped over for the next setting to be
            // read from its start.
            if (!in.skip(8))
                break;
        } else {
            break; // an unknown type: its size is unknown too
        }
    }
    return settings;
}

XSettingsMap readXSettings()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return {};
    const QByteArray selectionName = "_XSETTINGS_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, selectionName.constData(), False);
    const Atom property = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    XGrabServer(display); // the owner may go away between the two requests
    const Window owner = XGetSelectionOwner(display, selection);
    QByteArray data;
    if (owner != None) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* bytes = nullptr;
        if (XGetWindowProperty(display, owner, property, 0, 65536, False, property, &type, &format, &items, &after,
                               &bytes) == Success &&
            bytes) {
            if (type == property && format == 8)
                data = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(items));
            XFree(bytes);
        }
    }
    // Other clients' requests wait while the server is grabbed, so no path may return between the
    // grab and this line. The flush sends the release now instead of leaving it in Xlib's buffer.
    XUngrabServer(display);
    XFlush(display);
    // Without an owner the data is empty; the parser's first read then fails and the map comes
    // back empty.
    return parseXSettings(data);
}

} // namespace platform
