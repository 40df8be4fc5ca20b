/*
 * Checks the sprite atlas from two sides: first the cells it hands out by name, as UV rectangles,
 * then the texels behind them. For the second, the texture is copied into memory through a
 * framebuffer, UV rectangles are turned into texel bounds, and the bytes inside those bounds are
 * compared with what blending and filtering need. Each test makes its own small context before the
 * atlas, because creating and reading the texture needs a current one, and skips when there is
 * none.
 */
#include "backends/gl/GlSpriteAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "backends/gl/GlFontAtlas.h"
#include "backends/gl/GlTestContext.h"

namespace wb {
namespace {

const char* const kSpriteNames[] = {"coin",         "settings",       "soundOn", "soundOff",
                                    "JoystickBase", "JoystickHandle", "dot"};

// The comparisons are strict, so cells that merely share an edge do not overlap: one ending at u =
// 0.25 and another starting there pass.
bool Overlap(const GlSpriteAtlas::Cell& a, const GlSpriteAtlas::Cell& b) {
    return a.uvMin.x < b.uvMax.x && b.uvMin.x < a.uvMax.x && a.uvMin.y < b.uvMax.y && b.uvMin.y < a.uvMax.y;
}

// The atlas texture's level 0, read back through a framebuffer.
struct Texels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // Rows follow one another without gaps, four bytes per texel: in a texture 16 wide, (2, 1)
    // starts at byte (16 + 2) * 4 = 72. The caller keeps x and y in range; nothing is checked
    // here.
    const uint8_t* At(const int x, const int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
};

// Reads the size from the texture itself, then attaches it to a temporary framebuffer to read its
// pixels. `restore` is the framebuffer to leave bound afterwards; the texture stays bound to
// GL_TEXTURE_2D.
Texels ReadTexture(const GLuint texture, const GLuint restore) {
    Texels texels;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texels.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &texels.height);
    texels.rgba.resize(static_cast<size_t>(texels.width) * static_cast<size_t>(texels.height) * 4);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Keeps rows tightly packed whatever alignment was set before, as the buffer size and At
    // assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texels.width, texels.height, GL_RGBA, GL_UNSIGNED_BYTE, texels.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, restore);
    glDeleteFramebuffers(1, &framebuffer);
    return texels;
}

// Pixel bounds of a cell: [x0, x1) × [y0, y1).
struct PixelRect {
    int x0, y0, x1, y1;
};

// Rounds instead of truncating, so that a float product landing at 40.9999 gives texel 41 and not
// 40, which would shift the border checks by one.
PixelRect Pixels(const GlSpriteAtlas::Cell& cell, const Texels& texels) {
    const auto px = [](const float uv, const int size) { return static_cast<int>(std::lround(uv * size)); };
    return {px(cell.uvMin.x, texels.width), px(cell.uvMin.y, texels.height), px(cell.uvMax.x, texels.width),
            px(cell.uvMax.y, texels.height)};
}

TEST(GlSpriteAtlas, EveryNameHasItsOwnCellAndUnknownNamesShareTheWhiteOne) {
    test::GlTestContext context(16, 16);
    if (!context.ok()) GTEST_SKIP() << "no display";
    const GlSpriteAtlas atlas;
    std::vector<GlSpriteAtlas::Cell> cells;
    for (const char* name : kSpriteNames) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(atlas.Has(name));
        const GlSpriteAtlas::Cell cell = atlas.Find(name);
        EXPECT_TRUE(cell.uvMin.x >= 0.0f && cell.uvMin.y >= 0.0f && cell.uvMax.x <= 1.0f &&
                    cell.uvMax.y <= 1.0f);
        EXPECT_TRUE(cell.uvMin.x < cell.uvMax.x && cell.uvMin.y < cell.uvMax.y);
        // Comparing with the cells collected so far covers each pair once.
        for (const GlSpriteAtlas::Cell& other : cells) EXPECT_FALSE(Overlap(cell, other));
        cells.push_back(cell);
    }
    const GlSpriteAtlas::Cell white = atlas.Find("");
    // "Coin" differs from "coin" only in its capital, so this also pins the lookup as
    // case-sensitive.
    for (const char* unknown : {"", "Coin", "noSuchSprite"}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(atlas.Has(unknown));
        EXPECT_EQ(atlas.Find(unknown).uvMin, white.uvMin);
        EXPECT_EQ(atlas.Find(unknown).uvMax, white.uvMax);
    }
    for (const GlSpriteAtlas::Cell& cell : cells) EXPECT_FALSE(Overlap(cell, white));
}

// Filtering samples across cell borders: a sprite's border texels must be clear (so it never shows a
// neighbour's edge, nor bleeds into one), its texels premultiplied as the blend function expects, the
// white stand-in solid wherever it is sampled, and the glyphs where the font cells say.
TEST(GlSpriteAtlas, TexelsArePremultipliedCellsClearAtTheirBordersAndGlyphsInPlace) {
    test::GlTestContext context(16, 16);
    if (!context.ok()) GTEST_SKIP() << "no display";
    // Declared before the atlas, which is given a pointer to it, so it is also destroyed after it.
    const GlFontAtlas font(GlFontAtlas::InstalledFontPath());
    const GlSpriteAtlas atlas(&font);
    const Texels texels = ReadTexture(atlas.texture(), context.target());
    ASSERT_GT(texels.width, 0);

    for (const char* name : kSpriteNames) {
        SCOPED_TRACE(name);
        const PixelRect cell = Pixels(atlas.Find(name), texels);
        bool someInk = false;
        for (int y = cell.y0; y < cell.y1; ++y)
            for (int x = cell.x0; x < cell.x1; ++x) {
                const uint8_t* t = texels.At(x, y);
                // Premultiplied colour is scaled by alpha and cannot exceed it: white at alpha 128
                // is stored as 128, not 255.
                ASSERT_TRUE(t[0] <= t[3] && t[1] <= t[3] && t[2] <= t[3]) << "at " << x << ", " << y;
                const bool border = x == cell.x0 || x == cell.x1 - 1 || y == cell.y0 || y == cell.y1 - 1;
                if (border) {
                    // With the check above, zero alpha means that all four channels are zero.
                    ASSERT_EQ(t[3], 0) << "at " << x << ", " << y;
                }
                // Without one nearly opaque texel, an entirely blank cell would pass both checks
                // above.
                someInk |= t[3] >= 200;
            }
        EXPECT_TRUE(someInk);
    }

    const PixelRect white = Pixels(atlas.Find(""), texels);
    // Goes one texel beyond the cell on each side, since linear filtering at its edge blends in
    // the neighbour: bounds [10, 12) check texels 9 to 12.
    for (int y = white.y0 - 1; y <= white.y1; ++y)
        for (int x = white.x0 - 1; x <= white.x1; ++x) {
            const uint8_t* t = texels.At(x, y);
            ASSERT_TRUE(t[0] == 255 && t[1] == 255 && t[2] == 255 && t[3] == 255) << "at " << x << ", " << y;
        }

    for (const char32_t c : {U'H', U'g', U'~'}) {
        const GlFontAtlas::Glyph& glyph = font.Find(c);
        const PixelRect cell = Pixels(atlas.FontCell(glyph.pixels), texels);
        // The glyph must be copied at its own size, or the texel-by-texel comparison below would
        // not line up.
        ASSERT_EQ(cell.x1 - cell.x0, static_cast<int>(glyph.pixels.width));
        ASSERT_EQ(cell.y1 - cell.y0, static_cast<int>(glyph.pixels.height));
        for (int y = 0; y < cell.y1 - cell.y0; ++y)
            for (int x = 0; x < cell.x1 - cell.x0; ++x) {
                // The font's field has one byte per texel and its own row width: with width 512, a
                // glyph at (3, 2) and offset (1, 1) give 3 * 512 + 4 = 1540.
                const size_t fieldAt =
                    static_cast<size_t>(glyph.pixels.y + y) * static_cast<size_t>(font.width()) +
                    static_cast<size_t>(glyph.pixels.x + x);
                ASSERT_EQ(texels.At(cell.x0 + x, cell.y0 + y)[3], font.distances()[fieldAt]);
            }
    }
}

}  // namespace
}  // namespace wb
