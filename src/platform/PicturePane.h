#pragma once
// The picture pane of the open-picture dialog: the file under the cursor, drawn whole
// and centred at the pane's size. Decoding runs on a worker thread, so a large photo
// never holds the dialog; a newer choice makes an older result stale.
#include <QFutureWatcher>
#include <QImage>
#include <QWidget>

namespace platform {

class PicturePane : public QWidget {
public:
    explicit PicturePane(QWidget* parent = nullptr);

    // Shows `path`, or nothing for an empty path or a file that cannot be drawn.
    void showFile(const QString& path);
    const QImage& shown() const { return shown_; }
    // The pending decode, if any (tests wait on it).
    QFuture<QImage> pending() const { return watcher_.future(); }

    // The picture of `path` fitted into `box`, keeping its aspect; null when the file
    // cannot be drawn. Safe on any thread.
    static QImage render(const QString& path, QSize box);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFutureWatcher<QImage> watcher_;
    QString path_;
    QImage shown_;
};

} // namespace platform
