#pragma once
// A HEIF item's coded stream decoded by libde265 (HEVC) or dav1d (AV1) straight, as libheif's own
// plugins would decode it, but with the decoder's frame handed over as it stands: libheif copies
// it into an image of its own before anything else may read it.
#include "picture/heif/HeifBoxes.h"

#include <functional>

namespace platform::picture {

// One decoded frame, valid while the callback it is given to runs.
struct CodedFrame {
    int width = 0;
    int height = 0;
    const std::uint8_t* planes[3] = {}; // Y, Cb, Cr; no chroma for a monochrome frame
    int strides[3] = {};
    int chromaShiftX = 0; // 1 for 4:2:0 and 4:2:2
    int chromaShiftY = 0; // 1 for 4:2:0
    // The matrix (an H.273 code) and range an AV1 stream's sequence header states; HEVC's are left
    // unknown (-1), as libheif leaves them.
    int matrix = -1;
    bool fullRange = true;
};

enum class StreamOutcome { Decoded, Failed, Unsuitable };

// Decodes the item's stream (config: its hvcC or av1C box; coded: its data) and hands the frame to
// use, whose outcome is returned. Failed when the stream is damaged or gives no frame; Unsuitable
// when it is not 8 bits a sample. threads: the decoder's own, 0 for as many as it likes.
StreamOutcome decodeHevcStream(const heif_boxes::Box& hvcC, const std::vector<std::uint8_t>& coded, int threads,
                               const std::function<StreamOutcome(const CodedFrame&)>& use);
StreamOutcome decodeAv1Stream(const heif_boxes::Box& av1C, const std::vector<std::uint8_t>& coded, int threads,
                              const std::function<StreamOutcome(const CodedFrame&)>& use);

} // namespace platform::picture
