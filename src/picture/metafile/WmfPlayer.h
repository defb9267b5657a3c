#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>

#include <optional>
#include <stop_token>

class QPainter;

namespace platform::picture {

// Natural size of a Windows metafile: the placeable header's box at its units per inch, shown
// at 96 pixels per inch; without that header, the first window extent the records set.
std::optional<QSize> wmfNaturalSize(const QByteArray& bytes);

// Plays the records with QPainter into target, which the frame fills: the placeable box, or else
// the first window extent. The records' window, viewport and mapping modes place shapes in it.
// Every record passes libuemf's size check before use; playing stops at the first that fails.
// A `stop` requested from another thread ends the playing before the next record.
void playWmf(const QByteArray& bytes, QPainter& painter, const QRectF& target, const std::stop_token& stop = {});

} // namespace platform::picture
