#pragma once
// A grid's tile as a HEIF file of its own, for libheif to decode one tile at a time: libheif
// decodes only whole images, and a grid's tiles are hidden items it only reaches through the
// grid, which it pastes together at full size.
#include "picture/heif/HeifBoxes.h"

#include <QByteArray>

#include <vector>

namespace platform::picture {

// A file whose primary and only item is of that type (hvc1 or av01), with those property boxes
// (copied as they are, in that order) and that coded data.
QByteArray heifTileFile(std::uint32_t itemType, const std::vector<const heif_boxes::Box*>& properties,
                        const std::vector<std::uint8_t>& coded);

} // namespace platform::picture
