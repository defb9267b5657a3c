#pragma once
// Making the 32 x 32 icons of the recent pictures, off-screen: on the GUI thread for
// the picture just applied, on worker threads for the icons missing at start-up.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <chrono>
#include <functional>
#include <vector>

template <typename T>
class QFutureWatcher;

class QWidget;

namespace platform {
class Picture;
}

namespace styles {

// The icon of a picture file: `background` everywhere, the picture drawn stretched into
// its icon box. Decodes a JPEG at the smallest DCT scale not below that box. Null when
// the file cannot be decoded. Safe on any thread.
QImage makePictureIcon(const QString& path, QRgb background);

// The same from a picture already loaded (the one just applied to the board), so the
// file is not decoded a second time. Null for an empty picture.
QImage pictureIcon(const platform::Picture& picture, QRgb background);

// A slot read back from the icon file: every pixel of its bottom-left pixel's colour
// takes `background`, so a background saved under another colour scheme matches.
QImage recolourBackground(const QImage& slot, QRgb background);

// Icons being made on worker threads, each for a place already reserved in the image
// list. `place` runs on the GUI thread with the place and the icon (null when the
// picture could not be decoded), once per icon: when it is ready, or at the latest in
// finishAll() or finishWithin().
class IconWorks : public QObject {
public:
    using Place = std::function<void(int index, const QImage& icon)>;
    using Make = std::function<QImage(const QString& path, QRgb background)>;

    IconWorks(Place place, QObject* parent);
    ~IconWorks() override;

    // Icons started from now on wait until `window` has been painted for the first time,
    // so that its first showing has the processor to itself; at most kLongestHold, for a
    // window that is not shown.
    void holdUntilPainted(QWidget* window);
    static constexpr int kLongestHold = 1000; // milliseconds

    void start(int index, const QString& path, QRgb background);
    // Waits for every icon still being made and places it.
    void finishAll();
    // Waits at most `limit` for the icons being made and places those that are ready.
    // The rest are given up, and so are the icons still held back: their places are
    // returned, and nothing waits for them again, not even the destructor.
    std::vector<int> finishWithin(std::chrono::milliseconds limit);
    bool busy() const { return !pending_.empty(); }

    // Tests: makes the icons instead of makePictureIcon.
    static Make& makeForTests();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending {
        int index;
        QFutureWatcher<QImage>* watcher; // a child of ours
    };
    struct Held {
        QFutureWatcher<QImage>* watcher;
        QString path;
        QRgb background;
    };
    void release();
    void run(QFutureWatcher<QImage>* watcher, const QString& path, QRgb background);
    void placeFinished(QFutureWatcher<QImage>* watcher);

    Place place_;
    Make make_;
    // Not a member: once an icon is given up, its worker may never come back (a read
    // from a hung file system), and the pool is left to it rather than waited for.
    QThreadPool* pool_;
    bool gaveUp_ = false;
    std::vector<Pending> pending_;
    bool holding_ = false;
    QPointer<QWidget> holdingFor_;
    std::vector<Held> held_;
};

} // namespace styles
