#pragma once

#include <cstdint>
#include <ostream>
#include <span>

namespace wb {

// Writes one frame as an uncompressed 32-bit BMP: a 54-byte header, then width × height pixels of blue,
// green, red, 255, rows in the order given (the first row given is the bottom row of the picture, as
// OpenGL reads a frame back). No state.
class BitmapEncoder {
public:
    static constexpr int kHeaderSize = 54;

    // `imageData` holds width × height pixels of `channels` bytes (3: red, green, blue; 4: red, green, blue
    // and an alpha that is not kept), rows one after another starting with the bottom row. Data of any
    // other length, a size below 1 or a channel count other than 3 or 4 is refused before a byte is
    // written. Returns whether every byte reached the stream.
    static bool WriteBitmap(std::ostream& stream, int width, int height, std::span<const uint8_t> imageData,
                            int channels = 3);
    // The length `imageData` must have; 0 for a size or channel count WriteBitmap refuses.
    static size_t ExpectedLength(int width, int height, int channels);
};

}  // namespace wb
