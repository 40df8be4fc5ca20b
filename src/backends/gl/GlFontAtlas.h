#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/TextCharacters.h"

namespace wb {

// The interface font as a signed-distance-field bitmap, rasterised once at start from a TrueType file.
// A distance field rather than coverage keeps one bitmap sharp at every size, from a small label on a
// small window to the 120-unit banner on a dense phone screen: the shader cuts the edge where the
// distance crosses `kEdgeValue`, smoothed over one screen pixel.
//
// CPU side only: the sprite atlas copies the bitmap into the interface's one texture, so sprites and
// glyphs draw together. Metrics are in line heights (ascent − descent = 1): a text of font size s scales
// them by s.
class GlFontAtlas {
public:
    struct Glyph {
        // The glyph's quad relative to the pen on the baseline, y up, in line heights; the distance
        // field's margin is part of it. Empty for a glyph without ink (the space).
        Rect quad;
        // The same quad in the bitmap, in pixels from its lower-left corner.
        Rect pixels;
        float advance = 0.0f;
        bool hasInk = false;
    };

    // The interface font as the build copies it: <build>/assets beside the folder of the running program
    // (app/, tests/); Debian's own copy when that is missing.
    static std::string InstalledFontPath();

    static constexpr int kWidth = 1024;
    // Bitmap pixels per line height; big enough that the banner is magnified at most a few times.
    static constexpr int kLineHeightPixels = 64;
    // Field value on the outline; it falls by kEdgeValue over kFieldPixels outside and rises inside.
    static constexpr uint8_t kEdgeValue = 128;
    static constexpr int kFieldPixels = 8;
    // The code points the atlas can hold (TextCharacters): printable ASCII and the few others the game's
    // texts use. It holds those the font has: the web game's font is cut down to the characters its texts
    // use (scripts/subset-font), and rasterising fewer glyphs is also a faster start.
    static constexpr char32_t kFirstCodepoint = TextCharacters::kFirstAscii;
    static constexpr char32_t kLastCodepoint = TextCharacters::kLastAscii;
    // Drawn for every other code point, so an unexpected character shows rather than vanishing.
    static constexpr char32_t kFallbackCodepoint = U'?';

    // Throws std::runtime_error naming the path and the fault when the file is missing, unreadable, not a
    // TrueType font, or lacks the fallback glyph.
    explicit GlFontAtlas(const std::string& fontPath);

    // Above the baseline (positive) and below it (negative), in line heights.
    float ascent() const { return ascentLines; }
    float descent() const { return descentLines; }
    const Glyph& Find(char32_t codepoint) const;
    // Whether the code point draws as its own glyph rather than the fallback.
    bool Has(char32_t codepoint) const {
        const int slot = TextCharacters::Slot(codepoint);
        return slot >= 0 && present[static_cast<size_t>(slot)];
    }
    // Extra advance between two glyphs, in line heights (usually negative, as in "AV").
    float Kerning(char32_t left, char32_t right) const;

    int width() const { return kWidth; }
    int height() const { return bitmapHeight; }
    // width × height field values, rows from the bottom up as OpenGL reads them.
    const std::vector<uint8_t>& distances() const { return field; }

private:
    // Where the font has no glyph for a code point: both are indexed by TextCharacters::Slot.
    std::vector<Glyph> glyphs;
    std::vector<bool> present;
    std::vector<float> kerning;
    std::vector<uint8_t> field;
    int bitmapHeight = 0;
    float ascentLines = 0.0f;
    float descentLines = 0.0f;
};

}  // namespace wb
