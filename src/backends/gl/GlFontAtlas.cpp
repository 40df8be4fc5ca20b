/*
 * Turns one font file into a packed distance-field bitmap plus tables for looking glyphs up in it.
 * The constructor works in a fixed order: read and check the bytes, mark which slots the font
 * covers, take the line metrics, rasterise and place the glyphs, copy their pixels once the
 * bitmap's height is known, then fill in the kerning. It throws when the fallback glyph is
 * missing, and the lookups rest on that: they swap an uncovered character for the fallback before
 * indexing by slot.
 */
#include "backends/gl/GlFontAtlas.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <system_error>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace wb {

namespace {

constexpr int kGlyphCount = static_cast<int>(TextCharacters::kCount);
// Empty pixels around every glyph, so filtering (and the coarser mipmap levels) never reaches a neighbour.
constexpr int kGap = 4;

// The problem text continues the sentence begun by the path, so it has to start with a verb.
[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw std::runtime_error("font file '" + path + "' " + problem);
}

// An empty file comes back as an empty vector; the size test in CheckTableDirectory then refuses
// it.
std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(path, std::string("cannot be opened: ") + std::strerror(errno));
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail(path, "cannot be read");
    return bytes;
}

// Big-endian, as TrueType files store numbers. There is no bounds check: the caller must know that
// four bytes exist from `at` on. Each byte is widened before the shift, since a byte of 0x80 or
// more moved up 24 bits would not fit a signed int.
uint32_t Read32(const std::vector<unsigned char>& bytes, const size_t at) {
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | static_cast<uint32_t>(bytes[at + 3]);
}

// Packs four characters in the order Read32 does, so the results compare directly: "head" gives
// 0x68656164. The name needs four characters, hence the trailing space in "CFF ".
uint32_t Tag(const char* name) {
    return static_cast<uint32_t>(static_cast<unsigned char>(name[0])) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(name[1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(name[2])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(name[3]));
}

bool IsFontTag(const uint32_t tag) { return tag == 0x00010000u || tag == Tag("true") || tag == Tag("OTTO"); }

// stb_truetype trusts its input and reads wherever the file's offsets point, so a truncated or foreign
// file would crash it. The table directory is checked first: every table the rasteriser reads must lie
// inside the file.
void CheckTableDirectory(const std::vector<unsigned char>& bytes, const std::string& path) {
    const size_t size = bytes.size();
    if (size < 12) Fail(path, "is too short to be a TrueType font (" + std::to_string(size) + " bytes)");
    size_t directory = 0;
    // A collection starts with its own header, and the offset of its first font is at byte 12.
    // That is the font the constructor picks with index 0, so the one checked is the one used.
    if (Read32(bytes, 0) == Tag("ttcf")) {
        if (size < 16) Fail(path, "is a truncated font collection");
        directory = Read32(bytes, 12);
        if (directory + 12 > size) Fail(path, "is a truncated font collection");
    }
    if (!IsFontTag(Read32(bytes, directory))) Fail(path, "is not a TrueType font");
    const size_t tableCount = static_cast<size_t>(bytes[directory + 4]) << 8 | bytes[directory + 5];
    // A 12-byte header is followed by 16 bytes per table: ten tables need 172 bytes from the
    // directory's start. Once this holds, the reads in the loop need no check of their own.
    if (directory + 12 + tableCount * 16 > size) Fail(path, "is truncated: its table directory is cut off");
    bool hasCmap = false, hasHead = false, hasHhea = false, hasHmtx = false, hasOutlines = false;
    bool hasGlyf = false, hasLoca = false;
    for (size_t i = 0; i < tableCount; ++i) {
        const size_t record = directory + 12 + i * 16;
        const uint32_t tag = Read32(bytes, record);
        // Offsets count from the start of the file, even in a collection. 64 bits keep the sum
        // below from wrapping: 0xFFFFFFF0 + 0x20 would be 0x10 in 32 bits and pass.
        const uint64_t offset = Read32(bytes, record + 8);
        const uint64_t length = Read32(bytes, record + 12);
        if (offset + length > size) Fail(path, "is truncated: a table lies past its end");
        hasCmap |= tag == Tag("cmap");
        hasHead |= tag == Tag("head");
        hasHhea |= tag == Tag("hhea");
        hasHmtx |= tag == Tag("hmtx");
        hasGlyf |= tag == Tag("glyf");
        hasLoca |= tag == Tag("loca");
        hasOutlines |= tag == Tag("CFF ");
    }
    // Outlines come either as a CFF table or as glyf with loca, which holds each glyph's position
    // in glyf; one of that pair alone is not enough.
    hasOutlines |= hasGlyf && hasLoca;
    if (!(hasCmap && hasHead && hasHhea && hasHmtx && hasOutlines))
        Fail(path, "is not a usable TrueType font: it lacks a table of character maps, metrics or outlines");
}

// stb_truetype allocated the pixels, so they go back through its own function rather than delete.
struct FreeField {
    void operator()(unsigned char* pixels) const { stbtt_FreeSDF(pixels, nullptr); }
};

// One glyph's field, kept until every glyph is placed, because the bitmap cannot be sized before
// that.
struct Rasterised {
    std::unique_ptr<unsigned char, FreeField> pixels;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
};

}  // namespace

GlFontAtlas::GlFontAtlas(const std::string& fontPath) {
    const std::vector<unsigned char> bytes = ReadFile(fontPath);
    CheckTableDirectory(bytes, fontPath);
    // Keeps a pointer into `bytes` instead of a copy, so the bytes must outlive every stbtt call
    // below.
    stbtt_fontinfo font;
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || stbtt_InitFont(&font, bytes.data(), offset) == 0)
        Fail(fontPath, "is not a TrueType font stb_truetype can read");

    int glyphIndices[kGlyphCount] = {};
    present.assign(kGlyphCount, false);
    for (int i = 0; i < kGlyphCount; ++i) {
        glyphIndices[i] =
            stbtt_FindGlyphIndex(&font, static_cast<int>(TextCharacters::AtSlot(static_cast<size_t>(i))));
        // Index 0 is the font's missing-glyph entry, so it counts as not covered.
        present[static_cast<size_t>(i)] = glyphIndices[i] != 0;
    }
    // Must follow the loop above, as Has reads `present`.
    if (!Has(kFallbackCodepoint))
        Fail(fontPath, std::string("has no glyph for '") + static_cast<char>(kFallbackCodepoint) + "'");

    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
    // The difference is divided by here and in stb's scale. With ascent 1500 and descent -500 it
    // is 2000, giving 0.75 and -0.25 lines, and a scale of 64 / 2000 = 0.032 pixels per font unit.
    if (ascent - descent <= 0) Fail(fontPath, "has no line height (ascent and descent coincide)");
    const float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(kLineHeightPixels));
    const float pixelsToLines = 1.0f / static_cast<float>(kLineHeightPixels);
    ascentLines = static_cast<float>(ascent) / static_cast<float>(ascent - descent);
    descentLines = static_cast<float>(descent) / static_cast<float>(ascent - descent);

    // Rasterise, then pack on shelves from the bottom of the bitmap up.
    std::vector<Rasterised> fields(kGlyphCount);
    glyphs.resize(kGlyphCount);
    int penX = kGap, shelfY = kGap, shelfHeight = 0;
    for (int i = 0; i < kGlyphCount; ++i) {
        if (!present[static_cast<size_t>(i)]) continue;
        Rasterised& r = fields[static_cast<size_t>(i)];
        Glyph& glyph = glyphs[static_cast<size_t>(i)];
        int advance = 0, leftBearing = 0;
        stbtt_GetGlyphHMetrics(&font, glyphIndices[i], &advance, &leftBearing);
        glyph.advance = static_cast<float>(advance) * scale * pixelsToLines;
        // The bitmap grows by 8 pixels on each side. The value changes by 128 / 8 = 16 per pixel:
        // 64 at four pixels outside the outline, 0 at eight.
        r.pixels.reset(stbtt_GetGlyphSDF(&font, scale, glyphIndices[i], kFieldPixels, kEdgeValue,
                                         static_cast<float>(kEdgeValue) / kFieldPixels, &r.width, &r.height,
                                         &r.xOffset, &r.yOffset));
        // A glyph without an outline, such as the space, stops here with its advance already set
        // and takes no room.
        if (!r.pixels || r.width <= 0 || r.height <= 0) continue;
        // With the pen at 980, a glyph 40 wide just fits (980 + 40 + 4 = 1024); one 41 wide starts
        // a new shelf above the tallest glyph of this one.
        if (penX + r.width + kGap > kWidth) {
            penX = kGap;
            shelfY += shelfHeight + kGap;
            shelfHeight = 0;
        }
        glyph.hasInk = true;
        glyph.pixels = Rect(static_cast<float>(penX), static_cast<float>(shelfY), static_cast<float>(r.width),
                            static_cast<float>(r.height));
        // stb's offsets put the bitmap's top-left corner relative to the pen, y down.
        glyph.quad =
            Rect(static_cast<float>(r.xOffset) * pixelsToLines,
                 -static_cast<float>(r.yOffset + r.height) * pixelsToLines,
                 static_cast<float>(r.width) * pixelsToLines, static_cast<float>(r.height) * pixelsToLines);
        penX += r.width + kGap;
        shelfHeight = std::max(shelfHeight, r.height);
    }
    // Rounds up to a multiple of four: 79 becomes 80.
    bitmapHeight = (shelfY + shelfHeight + kGap + 3) / 4 * 4;

    // Zero is the value far outside an outline, so the gaps read as empty.
    field.assign(static_cast<size_t>(kWidth) * static_cast<size_t>(bitmapHeight), 0);
    for (int i = 0; i < kGlyphCount; ++i) {
        const Rasterised& r = fields[static_cast<size_t>(i)];
        const Glyph& glyph = glyphs[static_cast<size_t>(i)];
        if (!glyph.hasInk) continue;
        const int x = static_cast<int>(glyph.pixels.x);
        // With y = 4 and a height of 60, stb's row 0 lands on bitmap row 63 and its row 59 on row
        // 4.
        const int y = static_cast<int>(glyph.pixels.y);
        // stb's rows run top-down; the bitmap's bottom-up.
        for (int row = 0; row < r.height; ++row)
            std::memcpy(&field[static_cast<size_t>(y + r.height - 1 - row) * kWidth + static_cast<size_t>(x)],
                        r.pixels.get() + static_cast<size_t>(row) * static_cast<size_t>(r.width),
                        static_cast<size_t>(r.width));
    }

    kerning.assign(static_cast<size_t>(kGlyphCount) * kGlyphCount, 0.0f);
    // Both are table offsets, zero when the font lacks the table; without either, all pairs stay
    // at zero.
    if (font.kern != 0 || font.gpos != 0)
        for (int a = 0; a < kGlyphCount; ++a)
            for (int b = 0; b < kGlyphCount; ++b)
                if (present[static_cast<size_t>(a)] && present[static_cast<size_t>(b)])
                    kerning[static_cast<size_t>(a * kGlyphCount + b)] =
                        static_cast<float>(
                            stbtt_GetGlyphKernAdvance(&font, glyphIndices[a], glyphIndices[b])) *
                        scale * pixelsToLines;
}

const GlFontAtlas::Glyph& GlFontAtlas::Find(const char32_t codepoint) const {
    const char32_t shown = Has(codepoint) ? codepoint : kFallbackCodepoint;
    return glyphs[static_cast<size_t>(TextCharacters::Slot(shown))];
}

// Substitutes exactly as Find does, so the spacing belongs to the glyphs drawn.
float GlFontAtlas::Kerning(const char32_t left, const char32_t right) const {
    const char32_t a = Has(left) ? left : kFallbackCodepoint;
    const char32_t b = Has(right) ? right : kFallbackCodepoint;
    return kerning[static_cast<size_t>(TextCharacters::Slot(a)) * kGlyphCount +
                   static_cast<size_t>(TextCharacters::Slot(b))];
}

std::string GlFontAtlas::InstalledFontPath() {
    constexpr const char* kFileName = "DejaVuSans-Bold.ttf";
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path copied = program.parent_path().parent_path() / "assets" / kFileName;
    // A failed readlink leaves `program` empty and the path relative, so the error is tested
    // before the file. For /b/app/game the path is /b/assets. The system path is returned
    // unchecked; the constructor reports it if it cannot be opened.
    if (!error && std::filesystem::exists(copied, error)) return copied.string();
    return std::string("/usr/share/fonts/truetype/dejavu/") + kFileName;
}

}  // namespace wb
