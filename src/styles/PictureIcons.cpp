#include "styles/PictureIcons.h"

#include "core/RecentIcons.h"
#include "picture/Picture.h"

#include <QEvent>
#include <QFutureWatcher>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace styles {

namespace {

core::Rect boxFor(QSize picture)
{
    return core::iconBox({picture.width(), picture.height()});
}

} // namespace

QImage makePictureIcon(const QString& path, QRgb background, std::stop_token stop)
{
    platform::Picture picture;
    const auto drawSize = [](QSize natural) {
        const core::Rect box = boxFor(natural);
        return QSize(std::max(box.width, 1), std::max(box.height, 1));
    };
    if (!picture.loadFromFile(path, drawSize, stop))
        return {};
    return pictureIcon(picture, background, std::move(stop));
}

QImage pictureIcon(const platform::Picture& picture, QRgb background, std::stop_token stop)
{
    if (picture.isEmpty())
        return {};
    QImage icon(core::kIconSize, core::kIconSize, QImage::Format_RGB32);
    icon.fill(background);
    const core::Rect box = boxFor(picture.size());
    if (box.width > 0 && box.height > 0) {
        QPainter painter(&icon);
        picture.draw(painter, QRect(box.left, box.top, box.width, box.height), stop);
    }
    // A metafile stopped midway would leave half a drawing.
    if (stop.stop_requested())
        return {};
    return icon;
}

QImage recolourBackground(const QImage& slot, QRgb background)
{
    QImage image = slot.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const QRgb old = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] == old)
                row[x] = background;
    }
    return image;
}

IconWorks::Make& IconWorks::makeForTests()
{
    static Make make;
    return make;
}

IconWorks::IconWorks(Place place, QObject* parent)
    : QObject(parent), place_(std::move(place)), make_(makeForTests() ? makeForTests() : Make(&makePictureIcon))
{
    // One core stays free for the GUI thread, so the first showing of the board does
    // not wait for the decoding.
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

IconWorks::~IconWorks()
{
    for (Pending& p : pending_)
        p.watcher->disconnect();
    // Jobs not started yet go, and the running ones stop; the pool's destructor waits
    // for them.
    pool_.clear();
    stop_.request_stop();
}

void IconWorks::holdUntilPainted(QWidget* window)
{
    holding_ = true;
    holdingFor_ = window;
    window->installEventFilter(this);
    QTimer::singleShot(kLongestHold, this, &IconWorks::release);
}

bool IconWorks::eventFilter(QObject* watched, QEvent* event)
{
    // Released once this paint is over and on the screen.
    if (watched == holdingFor_ && event->type() == QEvent::Paint)
        QTimer::singleShot(0, this, &IconWorks::release);
    return QObject::eventFilter(watched, event);
}

void IconWorks::release()
{
    if (holdingFor_)
        holdingFor_->removeEventFilter(this);
    holdingFor_ = nullptr;
    holding_ = false;
    for (Held& job : std::exchange(held_, {}))
        run(job.watcher, job.path, job.background);
}

void IconWorks::run(QFutureWatcher<QImage>* watcher, const QString& path, QRgb background)
{
    watcher->setFuture(QtConcurrent::run(&pool_, make_, path, background, stop_.get_token()));
}

void IconWorks::start(int index, const QString& path, QRgb background)
{
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher] { placeFinished(watcher); });
    pending_.push_back({index, watcher});
    if (holding_)
        held_.push_back({watcher, path, background});
    else
        run(watcher, path, background);
}

void IconWorks::placeFinished(QFutureWatcher<QImage>* watcher)
{
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [watcher](const Pending& p) { return p.watcher == watcher; });
    if (it == pending_.end())
        return;
    const int index = it->index;
    const QImage icon = watcher->future().resultCount() > 0 ? watcher->result() : QImage();
    pending_.erase(it);
    // This may run inside the watcher's own signal: it goes once that is over.
    watcher->disconnect();
    watcher->deleteLater();
    place_(index, icon);
}

void IconWorks::finishAll()
{
    release();
    while (!pending_.empty()) {
        QFutureWatcher<QImage>* watcher = pending_.front().watcher;
        watcher->waitForFinished();
        placeFinished(watcher);
    }
}

std::vector<int> IconWorks::finishWithin(std::chrono::milliseconds limit)
{
    // Held back or still queued, they would only start now: better made at the next start.
    if (holdingFor_)
        holdingFor_->removeEventFilter(this);
    holdingFor_ = nullptr;
    holding_ = false;
    std::vector<QFutureWatcher<QImage>*> heldBack;
    for (const Held& job : std::exchange(held_, {}))
        heldBack.push_back(job.watcher);
    pool_.clear();
    pool_.waitForDone(static_cast<int>(limit.count()));
    std::vector<QFutureWatcher<QImage>*> ready;
    for (const Pending& p : pending_) {
        const bool wasHeld = std::find(heldBack.begin(), heldBack.end(), p.watcher) != heldBack.end();
        if (!wasHeld && p.watcher->future().isFinished())
            ready.push_back(p.watcher);
    }
    // The others would run on into the teardown of everything they use. A worker sees the
    // stop between two rows of its picture or two pieces of its file, so this wait is short;
    // once over, the pool's threads have ended.
    stop_.request_stop();
    pool_.waitForDone();

    std::vector<int> givenUp;
    for (const Pending& p : std::vector<Pending>(pending_)) {
        if (std::find(ready.begin(), ready.end(), p.watcher) != ready.end()) {
            placeFinished(p.watcher);
            continue;
        }
        givenUp.push_back(p.index);
        std::erase_if(pending_, [&p](const Pending& q) { return q.watcher == p.watcher; });
        p.watcher->disconnect();
        p.watcher->deleteLater();
    }
    return givenUp;
}

} // namespace styles
