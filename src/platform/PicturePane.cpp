#include "platform/PicturePane.h"

#include "picture/Picture.h"

#include <QFileInfo>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

namespace platform {

namespace {

QSize fitted(QSize natural, QSize box)
{
    if (natural.width() <= box.width() && natural.height() <= box.height())
        return natural;
    return natural.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

PicturePane::PicturePane(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(160, 160);
    QObject::connect(&watcher_, &QFutureWatcher<QImage>::finished, this, [this] {
        shown_ = watcher_.future().resultCount() > 0 ? watcher_.result() : QImage();
        update();
    });
}

QImage PicturePane::render(const QString& path, QSize box)
{
    if (box.isEmpty() || !QFileInfo(path).isFile())
        return {};
    Picture picture;
    if (!picture.loadFromFile(path, [box](QSize natural) { return fitted(natural, box); }))
        return {};
    return picture.render(fitted(picture.size(), box));
}

void PicturePane::showFile(const QString& path)
{
    if (path == path_)
        return;
    path_ = path;
    shown_ = QImage();
    update();
    // Setting a new future drops the old one's result: a stale decode never shows.
    const QSize box = size() - QSize(8, 8);
    watcher_.setFuture(path.isEmpty() ? QFuture<QImage>() : QtConcurrent::run(&PicturePane::render, path, box));
}

void PicturePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().mid().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (shown_.isNull())
        return;
    const QPoint at((width() - shown_.width()) / 2, (height() - shown_.height()) / 2);
    painter.drawImage(at, shown_);
}

} // namespace platform
