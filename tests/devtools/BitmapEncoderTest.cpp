/*
 * Checks the bitmap writer byte by byte, on images small enough to work out by hand. Encode runs
 * the writer into a string stream and returns the bytes; Read16 and Read32 pick little-endian
 * header fields out of them, and Pixels cuts off the header. The expected pixels are blue, green,
 * red and an alpha of 255, whether the input has three or four channels. Refused input and a
 * failed stream must both show in the writer's return value.
 */
#include "devtools/BitmapEncoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace wb {
namespace {

// The bytes come back even when the writer refuses, so a test can see that nothing was written;
// `written`, if given, receives the writer's result.
std::vector<uint8_t> Encode(const int width, const int height, const std::vector<uint8_t>& data,
                            const int channels = 3, bool* written = nullptr) {
    std::ostringstream out;
    const bool ok = BitmapEncoder::WriteBitmap(out, width, height, data, channels);
    if (written != nullptr) *written = ok;
    const std::string bytes = out.str();
    return {bytes.begin(), bytes.end()};
}

uint32_t Read32(const std::vector<uint8_t>& file, const size_t at) {
    // A byte promotes to signed int, where 128 or more shifted by 24 would not fit, so the top
    // byte is made unsigned first.
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<uint32_t>(file[at + 3]) << 24;
}

uint16_t Read16(const std::vector<uint8_t>& file, const size_t at) {
    return static_cast<uint16_t>(file[at] | file[at + 1] << 8);
}

// Pixels start after 14 bytes of file header and 40 of info header; a shorter file would make the
// range invalid.
std::vector<uint8_t> Pixels(const std::vector<uint8_t>& file) { return {file.begin() + 54, file.end()}; }

struct HeaderCase {
    size_t offset;
    int size;
    uint32_t value;
};

TEST(BitmapEncoder, TwoByOneGivesTheWholeHeaderAndBgraPixels) {
    const std::vector<uint8_t> file = Encode(2, 1, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(file.size(), 62u);
    // 62 is the 54 header bytes plus two pixels of 4 bytes, and the 8 at offset 34 is those pixels
    // alone. 0x4D42 read in little-endian order is 'B' followed by 'M'.
    const HeaderCase header[] = {{0, 2, 0x4D42}, {2, 4, 62},  {6, 2, 0},  {8, 2, 0},
                                 {10, 4, 54},    {14, 4, 40}, {18, 4, 2}, {22, 4, 1},
                                 {26, 2, 1},     {28, 2, 32}, {30, 4, 0}, {34, 4, 8},
                                 {38, 4, 0},     {42, 4, 0},  {46, 4, 0}, {50, 4, 0}};
    for (const HeaderCase& field : header)
        EXPECT_EQ(field.size == 2 ? Read16(file, field.offset) : Read32(file, field.offset), field.value)
            << "at offset " << field.offset;
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(Pixels(file), (std::vector<uint8_t>{3, 2, 1, 255, 6, 5, 4, 255}));
}

TEST(BitmapEncoder, ThreeByOneNeedsNoRowFiller) {
    // Rows are padded to a multiple of 4 bytes. Three pixels of 3 bytes would take 9 and need 3
    // more; at 4 bytes each they take exactly 12.
    const std::vector<uint8_t> file = Encode(3, 1, {10, 20, 30, 40, 50, 60, 70, 80, 90});
    ASSERT_EQ(file.size(), 54u + 12u);
    EXPECT_EQ(Read32(file, 2), 66u);
    EXPECT_EQ(Read32(file, 18), 3u);
    EXPECT_EQ(Read32(file, 34), 12u);
    EXPECT_EQ(Pixels(file), (std::vector<uint8_t>{30, 20, 10, 255, 60, 50, 40, 255, 90, 80, 70, 255}));
}

TEST(BitmapEncoder, RowsKeepTheirOrderSoTheFirstIsTheBottomOne) {
    // Bottom row red, top row blue, as OpenGL reads a frame back; the height stays positive.
    const std::vector<uint8_t> file = Encode(1, 2, {255, 0, 0, 0, 0, 255});
    // The height field is signed, and a negative value would mean that the rows run from the top
    // down.
    EXPECT_EQ(static_cast<int32_t>(Read32(file, 22)), 2);
    EXPECT_EQ(Pixels(file), (std::vector<uint8_t>{0, 0, 255, 255, 255, 0, 0, 255}));
}

TEST(BitmapEncoder, FourChannelReadbacksDropTheirAlpha) {
    const std::vector<uint8_t> file = Encode(2, 1, {1, 2, 3, 0, 4, 5, 6, 17}, 4);
    EXPECT_EQ(Pixels(file), (std::vector<uint8_t>{3, 2, 1, 255, 6, 5, 4, 255}));
}

TEST(BitmapEncoder, DataOfTheWrongLengthIsRefusedBeforeAnyByte) {
    struct Refused {
        const char* what;
        int width;
        int height;
        std::vector<uint8_t> data;
        int channels;
    };
    // The data must hold exactly width * height * channels bytes: 2 x 1 needs 6 as rgb, so 3 and 5
    // fail, and 8 as rgba, so 6 fails. For zero width and for two channels the length does match,
    // so those cases must fail on the width and the channel count themselves.
    const Refused cases[] = {
        {"a pixel short", 2, 1, {1, 2, 3}, 3},
        {"a byte over", 1, 1, {1, 2, 3, 4}, 3},
        {"not whole pixels", 2, 1, {1, 2, 3, 4, 5}, 3},
        {"rgb data read as rgba", 2, 1, {1, 2, 3, 4, 5, 6}, 4},
        {"no width", 0, 1, {}, 3},
        {"negative height", 1, -1, {1, 2, 3}, 3},
        {"two channels", 1, 1, {1, 2}, 2},
    };
    for (const Refused& c : cases) {
        // Starts as true, so the false below has to come from the writer.
        bool written = true;
        EXPECT_TRUE(Encode(c.width, c.height, c.data, c.channels, &written).empty()) << c.what;
        EXPECT_FALSE(written) << c.what;
    }
}

TEST(BitmapEncoder, AFailingStreamIsReported) {
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_FALSE(BitmapEncoder::WriteBitmap(out, 1, 1, std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace wb
