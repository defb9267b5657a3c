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
#include <stop_token>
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
// the file cannot be decoded, or when `stop` was requested before the icon was done.
// Safe on any thread.
QImage makePictureIcon(const QString& path, QRgb background, std::stop_token stop = {});

// The same from a picture already loaded (the one just applied to the board), so the
// file is not decoded a second time. Null for an empty picture.
QImage pictureIcon(const platform::Picture& picture, QRgb background, std::stop_token stop = {});

// A slot read back from the icon file: every pixel of its bottom-left pixel's colour
// takes `background`, so a background saved under another colour scheme matches.
QImage recolourBackground(const QImage& slot, QRgb background);

// Icons being made on worker threads, each for a place already reserved in the image
// list. `place` runs on the GUI thread with the place and the icon (null when the
// picture could not be decoded), once per icon: when it is ready, or at the latest in
// finishAll() or finishWithin(). No worker outlives this object: what is still being made
// when it goes is stopped and waited for.
class IconWorks : public QObject {
public:
    using Place = std::function<void(int index, const QImage& icon)>;
    // `stop` is requested when the icon is no longer wanted; the maker then returns soon.
    using Make = std::function<QImage(const QString& path, QRgb background, std::stop_token stop)>;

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
    // returned. The workers still making one are stopped, and every thread of the pool has
    // ended when this returns.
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
    std::stop_source stop_;
    QThreadPool pool_;
    std::vector<Pending> pending_;
    bool holding_ = false;
    QPointer<QWidget> holdingFor_;
    std::vector<Held> held_;
};

} // namespace styles
