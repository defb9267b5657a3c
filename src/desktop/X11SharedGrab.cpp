#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

// After Qt's headers: Xlib's macros clash with Qt's names.
#include "desktop/X11SharedGrab.h"
#include "desktop/X11Properties.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace platform::x11 {
namespace {

// A shared segment, attached by us and by the server.
struct Segment {
    XShmSegmentInfo info{};
    std::size_t bytes = 0;
    bool busy = false; // an image still shows its pixels
};

// Segments kept between grabs. Touching fresh memory costs the server and us a page fault
// for every 4 KiB: for a 4K screen three times the copy itself. The board's tiles show the
// last picture while the next is taken, so one segment is busy and one free; a segment
// nobody took for a while goes, so that the memory is not held for the rest of the game.
std::vector<Segment*> g_segments;
constexpr std::chrono::seconds kKeptUnused{30};

// Whether an X error came while the server was asked to do something: a server on another
// machine, or in another IPC namespace, cannot attach our memory. Once it could not, it is
// not asked again.
bool g_refused = false;
bool g_cannotShare = false;
int noteRefusal(Display*, XErrorEvent*)
{
    g_refused = true;
    return 0;
}

// Runs `request` and waits for the server's answer: false if it answered with an error.
// The previous error handler is kept.
template <typename Request>
bool withoutError(Display* display, Request request)
{
    g_refused = false;
    XSync(display, False);
    const auto previous = XSetErrorHandler(noteRefusal);
    const bool done = request();
    XSync(display, False);
    XSetErrorHandler(previous);
    return done && !g_refused;
}

// A new segment of `bytes`, attached on both sides; null when either side cannot.
Segment* makeSegment(Display* display, std::size_t bytes)
{
    auto* segment = new Segment;
    segment->bytes = bytes;
    segment->info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment->info.shmid < 0) {
        delete segment;
        return nullptr;
    }
    void* memory = shmat(segment->info.shmid, nullptr, 0);
    const bool mapped = memory != reinterpret_cast<void*>(-1);
    segment->info.shmaddr = static_cast<char*>(memory);
    segment->info.readOnly = False;
    const bool attached = mapped && withoutError(display, [&] { return XShmAttach(display, &segment->info); });
    // Marked for removal at once: the memory goes when the last of us and the server lets
    // it go, also if we die.
    shmctl(segment->info.shmid, IPC_RMID, nullptr);
    if (!attached) {
        g_cannotShare = mapped;
        if (mapped)
            shmdt(memory);
        delete segment;
        return nullptr;
    }
    return segment;
}

void dropSegment(Display* display, Segment* segment)
{
    XShmDetach(display, &segment->info);
    XSync(display, False);
    shmdt(segment->info.shmaddr);
    delete segment;
}

// The pixels' layout Format_RGB32 has in memory: 32 bits a pixel, 8 bits a channel in
// the host's byte order.
bool isRgb32(const Visual* visual, const XImage* image)
{
    const int hostOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? LSBFirst : MSBFirst;
    return visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF &&
           image->bits_per_pixel == 32 && image->byte_order == hostOrder;
}

// The padding byte the server leaves is undefined; Format_RGB32 wants it 0xFF.
void makeOpaque(QImage& image)
{
    const qsizetype count = image.sizeInBytes() / 4;
    auto* pixels = reinterpret_cast<std::uint32_t*>(image.bits());
    // Eight pixels a step, which the compiler turns into a few vector operations: one
    // pixel at a time, this pass over a 4K screen costs more than the server's copy.
    constexpr qsizetype kStep = 8;
    qsizetype i = 0;
    for (; i + kStep <= count; i += kStep)
        for (qsizetype k = 0; k < kStep; ++k)
            pixels[i + k] |= 0xFF000000u;
    for (; i < count; ++i)
        pixels[i] |= 0xFF000000u;
}

void dropFreeSegments(Display* display, const Segment* except = nullptr)
{
    std::erase_if(g_segments, [&](Segment* segment) {
        if (segment->busy || segment == except)
            return false;
        dropSegment(display, segment);
        return true;
    });
}

// A segment of `bytes` no image holds: a kept one, or a new one.
Segment* freeSegment(Display* display, std::size_t bytes)
{
    for (Segment* segment : g_segments)
        if (!segment->busy && segment->bytes == bytes)
            return segment;
    // The screen changed size: the old pictures' memory is of no more use.
    dropFreeSegments(display);
    Segment* segment = makeSegment(display, bytes);
    if (segment)
        g_segments.push_back(segment);
    return segment;
}

// An image let its segment go: one free segment is kept, for a while.
void release(Segment* segment)
{
    segment->busy = false;
    Display* display = x11::display();
    if (!display)
        return; // the connection is gone, the server's side with it; the process ends
    dropFreeSegments(display, segment);
    static QPointer<QTimer> timer;
    if (!timer && qApp) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [] {
            if (Display* display = x11::display())
                dropFreeSegments(display);
        });
    }
    if (timer)
        timer->start(kKeptUnused);
}

} // namespace

QImage grabShared(const QRect& wanted)
{
    Display* display = x11::display();
    if (!display || g_cannotShare || !XShmQueryExtension(display))
        return {};
    const int screen = DefaultScreen(display);
    // A logical screen size times a fractional scale may round a pixel past the server's
    // screen (683 x 1.5 = 1025 on a 1024-pixel monitor).
    const QRect native = wanted & QRect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
    if (native.isEmpty())
        return {};
    Visual* visual = DefaultVisual(display, screen);
    XShmSegmentInfo shape{};
    XImage* image = XShmCreateImage(display, visual, DefaultDepth(display, screen), ZPixmap, nullptr, &shape,
                                    native.width(), native.height());
    if (!image)
        return {};
    const int stride = image->bytes_per_line;
    Segment* segment = isRgb32(visual, image) ? freeSegment(display, std::size_t(stride) * std::size_t(native.height()))
                                              : nullptr;
    bool grabbed = false;
    if (segment) {
        image->data = segment->info.shmaddr;
        image->obdata = reinterpret_cast<char*>(&segment->info);
        grabbed = withoutError(display, [&] {
            return XShmGetImage(display, DefaultRootWindow(display), image, native.x(), native.y(), AllPlanes);
        });
    }
    image->data = nullptr; // the segment's memory, not Xlib's to free
    XDestroyImage(image);
    if (!grabbed)
        return {};
    segment->busy = true;
    QImage picture(
        reinterpret_cast<uchar*>(segment->info.shmaddr), native.width(), native.height(), stride,
        QImage::Format_RGB32, [](void* done) { release(static_cast<Segment*>(done)); }, segment);
    makeOpaque(picture);
    return picture;
}

} // namespace platform::x11
