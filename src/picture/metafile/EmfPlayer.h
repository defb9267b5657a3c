#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>

#include <optional>
#include <stop_token>

class QPainter;

namespace platform::picture {

// Natural size of an enhanced metafile: its header's frame (0.01 mm) at 96 pixels per inch.
std::optional<QSize> emfNaturalSize(const QByteArray& bytes);

// Plays the records with QPainter, mapping the picture frame onto target. Each record is
// bounds-checked by libuemf before use; playing stops at the first record that fails.
// A `stop` requested from another thread ends the playing before the next record.
void playEmf(const QByteArray& bytes, QPainter& painter, const QRectF& target, const std::stop_token& stop = {});

} // namespace platform::picture
