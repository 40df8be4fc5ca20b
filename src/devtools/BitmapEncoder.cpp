/*
 * Checks a frame's size, builds the header in a fixed array and streams the pixels after it,
 * reordered and widened to four bytes each. ExpectedLength is the gate for sizes: WriteBitmap
 * refuses whatever it answers with 0, so the 32-bit header fields cannot overflow.
 */
#include "devtools/BitmapEncoder.h"

#include <array>
#include <limits>
#include <vector>

namespace wb {

namespace {

constexpr int kInfoHeaderSize = 40;
constexpr uint16_t kMagic = 0x4D42;  // "BM"
constexpr uint16_t kBitsPerPixel = 32;
// The file size must fit the header's 32-bit field.
constexpr size_t kMaxPixelBytes = std::numeric_limits<uint32_t>::max() - BitmapEncoder::kHeaderSize;

// Stores the low byte first whatever the host's byte order, so kMagic 0x4D42 lands as 0x42, 0x4D,
// which reads "BM".
void Put16(uint8_t* at, const uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void Put32(uint8_t* at, const uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

size_t BitmapEncoder::ExpectedLength(const int width, const int height, const int channels) {
    if (width < 1 || height < 1 || (channels != 3 && channels != 4)) return 0;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Measured at the four bytes a pixel takes in the file, even for three-channel input. Dividing
    // the limit avoids a multiplication that could overflow.
    if (pixels > kMaxPixelBytes / 4) return 0;
    return pixels * static_cast<size_t>(channels);
}

bool BitmapEncoder::WriteBitmap(std::ostream& stream, const int width, const int height,
                                const std::span<const uint8_t> imageData, const int channels) {
    const size_t expected = ExpectedLength(width, height, channels);
    if (expected == 0 || imageData.size() != expected) return false;

    const size_t pixels = expected / static_cast<size_t>(channels);
    // A 2 × 2 frame of three channels has 12 bytes of input, 4 pixels, 16 bytes of output and a
    // file size of 70.
    const auto pixelBytes = static_cast<uint32_t>(pixels * 4);
    std::array<uint8_t, kHeaderSize> header{};
    Put16(&header[0], kMagic);
    Put32(&header[2], pixelBytes + kHeaderSize);
    Put32(&header[10], kHeaderSize);
    Put32(&header[14], kInfoHeaderSize);
    Put32(&header[18], static_cast<uint32_t>(width));
    // Positive: the rows are stored bottom row first.
    Put32(&header[22], static_cast<uint32_t>(height));
    Put16(&header[26], 1);
    Put16(&header[28], kBitsPerPixel);
    // Compression, resolutions and palette counts stay 0; the pixel data's size is at 34.
    Put32(&header[34], pixelBytes);
    stream.write(reinterpret_cast<const char*>(header.data()), kHeaderSize);

    // One row at a time, so a large frame does not need a second whole copy.
    const size_t rowPixels = static_cast<size_t>(width);
    // Four bytes a pixel keep each row a multiple of four bytes, as BMP requires, so no padding is
    // added.
    std::vector<uint8_t> row(rowPixels * 4);
    const uint8_t* in = imageData.data();
    // Ends at the first row the stream fails to take.
    for (int y = 0; y < height && stream; ++y) {
        for (size_t x = 0; x < rowPixels; ++x, in += channels) {
            row[x * 4 + 0] = in[2];
            row[x * 4 + 1] = in[1];
            row[x * 4 + 2] = in[0];
            row[x * 4 + 3] = 255;
        }
        stream.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size()));
    }
    stream.flush();
    // Read after the flush, so a failure to pass on buffered bytes counts too.
    return static_cast<bool>(stream);
}

}  // namespace wb
