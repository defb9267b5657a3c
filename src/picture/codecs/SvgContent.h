#pragma once

#include "picture/Content.h"

#include <QByteArray>

#include <memory>

namespace platform::picture {

// An SVG drawing, kept as its text and drawn stretched into the target each time, as a metafile
// is played: it stays sharp at any size, and no parsed state is shared between threads.
class SvgContent final : public Content {
public:
    // From an SVG file, plain or gzip-compressed (svgz). Null when it is no drawing, has no size,
    // or inflates past the limit.
    static std::shared_ptr<const SvgContent> load(const QByteArray& data);

    QSize naturalSize() const override { return natural_; }
    void draw(QPainter& painter, const QRectF& target, const std::stop_token& stop) const override;

private:
    SvgContent(QByteArray text, QSize natural) : text_(std::move(text)), natural_(natural) {}

    QByteArray text_;
    QSize natural_;
};

} // namespace platform::picture
