#pragma once
// A HEIF item's rotations (irot) and mirrorings (imir), applied in the order they are listed, as
// one EXIF orientation: a turn of k quarters clockwise after an optional left-right mirroring.
#include "picture/heif/HeifBoxes.h"

namespace platform::picture {

class HeifTurn {
public:
    // Takes one of the item's properties in: irot and imir turn, others are left alone. False
    // for a crop (clap) or a transformation without its byte, which our own decodes leave to
    // libheif's.
    bool take(const heif_boxes::Box& property)
    {
        using heif_boxes::fourCc;
        const bool rotation = property.type == fourCc("irot"), mirroring = property.type == fourCc("imir");
        if (property.type == fourCc("clap") || ((rotation || mirroring) && property.body.empty()))
            return false;
        if (rotation)
            rotate(property.body[0] & 3);
        else if (mirroring)
            mirror((property.body[0] & 1) != 0);
        return true;
    }
    // irot: quarters anticlockwise.
    void rotate(int quarters) { k_ = (k_ + 4 - quarters % 4) % 4; }
    // libheif's imir: axis 1 mirrors left to right, axis 0 top to bottom.
    void mirror(bool leftRight)
    {
        k_ = leftRight ? (4 - k_) % 4 : (6 - k_) % 4;
        mirrored_ = !mirrored_;
    }
    int orientation() const
    {
        static constexpr int plain[] = {1, 6, 3, 8}, mirrored[] = {2, 7, 4, 5};
        return mirrored_ ? mirrored[k_] : plain[k_];
    }

private:
    int k_ = 0;
    bool mirrored_ = false;
};

} // namespace platform::picture
