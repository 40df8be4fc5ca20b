#include "backends/gl/GlFontAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/gl/GlTextLayout.h"
#include "menu/MenuFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCharacters.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

std::vector<char> FontBytes() {
    // A font that cannot be opened gives an empty vector here, which the caller's size check
    // reports.
    std::ifstream in(GlFontAtlas::InstalledFontPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One atlas for the suite: rasterising it is the slow part.
const GlFontAtlas& Font() {
    // Built on the first call, so a run that never asks for it skips the cost.
    static const GlFontAtlas atlas(GlFontAtlas::InstalledFontPath());
    return atlas;
}

// The font the web game embeds: the build cuts it down to the characters of the game's texts.
const GlFontAtlas& GameFont() {
    static const GlFontAtlas atlas(
        (std::filesystem::path(GlFontAtlas::InstalledFontPath()).parent_path() / "DejaVuSans-Bold-game.ttf")
            .string());
    return atlas;
}

std::string WriteFile(const std::string& name, const std::vector<char>& bytes) {
    const std::string path = ::testing::TempDir() + "wingbound-font-" + name;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the path is handed to the atlas.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A player can point the game at a wrong or damaged file: each must be a clear error naming the file,
// never a crash inside the rasteriser (which trusts the offsets it reads).
TEST(GlFontAtlas, UnusableFontFilesThrowNamingTheFile) {
    const std::vector<char> font = FontBytes();
    // Guards the slices below, which take the first 40 and 4000 bytes.
    ASSERT_GT(font.size(), 10000u);
    // A real font whose first table claims to reach far past the end of the file.
    std::vector<char> lyingDirectory(font.begin(), font.end());
    // A TrueType file opens with a 12-byte header, then 16-byte table records whose last four
    // bytes are the length. Bytes 24 to 27 are thus the first table's length, which becomes
    // 0x7F7F7F7F, about 2.1 billion.
    for (int i = 0; i < 4; ++i) lyingDirectory[static_cast<size_t>(12 + 12 + i)] = static_cast<char>(0x7F);
    struct Case {
        const char* name;
        std::vector<char> bytes;
        const char* problem;
    };
    // Each entry gets past the checks before its own: the text is 15 bytes, longer than the
    // header, so it fails on its signature. Forty bytes end inside the second table record, while
    // 4000 leave room for the directory but not for the tables.
    const std::vector<Case> cases = {
        {"empty.ttf", {}, "too short"},
        {"text.ttf",
         {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', ' ', 'f', 'i', 'l', 'e'},
         "not a TrueType"},
        {"directory-cut.ttf", std::vector<char>(font.begin(), font.begin() + 40), "truncated"},
        {"tables-cut.ttf", std::vector<char>(font.begin(), font.begin() + 4000), "truncated"},
        {"lying-directory.ttf", lyingDirectory, "truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(c.name, c.bytes);
        try {
            // Construction alone does the loading, so the next line is reached only if nothing was
            // thrown.
            GlFontAtlas atlas(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }

    const std::string missing = ::testing::TempDir() + "no-such-folder/DejaVuSans-Bold.ttf";
    try {
        GlFontAtlas atlas(missing);
        ADD_FAILURE() << "no error for a missing file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("cannot be opened"), std::string::npos) << error.what();
    }
}

TEST(GlFontAtlas, GlyphsArePackedApartAndUpright) {
    const GlFontAtlas& font = Font();
    EXPECT_NEAR(font.ascent() - font.descent(), 1.0f, 1e-5f);
    std::vector<Rect> placed;
    // Every character the atlas holds, the space (the first) aside, is in the whole font with ink.
    for (size_t slot = 1; slot < TextCharacters::kCount; ++slot) {
        const char32_t c = TextCharacters::AtSlot(slot);
        const GlFontAtlas::Glyph& glyph = font.Find(c);
        ASSERT_TRUE(glyph.hasInk) << "U+" << std::hex << static_cast<int>(c);
        ASSERT_TRUE(font.Has(c)) << "U+" << std::hex << static_cast<int>(c);
        const Rect& r = glyph.pixels;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= font.width() && r.yMax() <= font.height())
            << "U+" << std::hex << static_cast<int>(c);
        for (const Rect& other : placed)
            EXPECT_FALSE(r.x < other.xMax() && other.x < r.xMax() && r.y < other.yMax() && other.y < r.yMax())
                << "U+" << std::hex << static_cast<int>(c) << " overlaps another glyph";
        placed.push_back(r);
    }
    EXPECT_FALSE(font.Find(U' ').hasInk);
    EXPECT_GT(font.Find(U' ').advance, 0.0f);

    // "L" has its foot at the bottom: the bitmap's rows must run bottom-up like the texture's.
    const GlFontAtlas::Glyph& ell = font.Find(U'L');
    const auto fieldAt = [&](const float x, const float y) {
        return font
            .distances()[static_cast<size_t>(y) * static_cast<size_t>(font.width()) + static_cast<size_t>(x)];
    };
    const float margin = GlFontAtlas::kFieldPixels + 3.0f;
    EXPECT_GT(fieldAt(ell.pixels.center().x + 4.0f, ell.pixels.y + margin), GlFontAtlas::kEdgeValue);
    EXPECT_LT(fieldAt(ell.pixels.xMax() - margin, ell.pixels.yMax() - margin), GlFontAtlas::kEdgeValue);
}

// The cut-down font must draw what it keeps exactly as the whole font does: same outlines, advances and
// kerning, so the page looks like the desktop game.
TEST(GlFontAtlas, TheGameFontDrawsTheGlyphsItKeepsAsTheWholeFontDoes) {
    const GlFontAtlas& whole = Font();
    const GlFontAtlas& game = GameFont();
    EXPECT_FLOAT_EQ(game.ascent(), whole.ascent());
    EXPECT_FLOAT_EQ(game.descent(), whole.descent());
    std::vector<char32_t> kept;
    for (size_t slot = 0; slot < TextCharacters::kCount; ++slot)
        if (game.Has(TextCharacters::AtSlot(slot))) kept.push_back(TextCharacters::AtSlot(slot));
    // The menu's arrow is in the texts, so the cut-down font keeps it.
    EXPECT_TRUE(game.Has(U'\u2192'));
    ASSERT_GT(kept.size(), 60u);
    const auto fieldOf = [](const GlFontAtlas& font, const Rect& r) {
        std::vector<uint8_t> pixels;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                pixels.push_back(font.distances()[static_cast<size_t>(y * font.width() + x)]);
        return pixels;
    };
    for (const char32_t c : kept) {
        SCOPED_TRACE(static_cast<int>(c));
        const GlFontAtlas::Glyph& a = game.Find(c);
        const GlFontAtlas::Glyph& b = whole.Find(c);
        EXPECT_FLOAT_EQ(a.advance, b.advance);
        EXPECT_EQ(a.hasInk, b.hasInk);
        EXPECT_FLOAT_EQ(a.quad.x, b.quad.x);
        EXPECT_FLOAT_EQ(a.quad.y, b.quad.y);
        EXPECT_FLOAT_EQ(a.quad.width, b.quad.width);
        EXPECT_FLOAT_EQ(a.quad.height, b.quad.height);
        EXPECT_EQ(fieldOf(game, a.pixels), fieldOf(whole, b.pixels));
        for (const char32_t next : kept) EXPECT_FLOAT_EQ(game.Kerning(c, next), whole.Kerning(c, next));
    }
    // What it left out draws as the fallback, as any character outside the atlas does.
    for (size_t slot = 0; slot < TextCharacters::kCount; ++slot)
        if (const char32_t c = TextCharacters::AtSlot(slot); !game.Has(c)) {
            EXPECT_EQ(&game.Find(c), &game.Find(GlFontAtlas::kFallbackCodepoint));
        }
}

// Every text the game puts on screen, in play, on each panel and in the menu, draws from the cut-down font
// with its own glyphs: a label with a character the build left out would show '?' on the page alone.
TEST(GlFontAtlas, TheGameFontHasEveryCharacterOfTheGameTexts) {
    const GlFontAtlas& font = GameFont();
    test::GameSceneFixture game{7};
    game.engine.screen().width = 1170;
    game.engine.screen().height = 2532;
    game.Load();
    std::set<std::string> texts;
    std::vector<Text*> labels;
    const auto collect = [&] {
        game.scene().CollectObjectsOfType(labels, true);
        for (const Text* label : labels) texts.insert(label->text);
    };
    for (int second = 0; second < 20; ++second) {
        game.Frames(60);
        collect();
    }
    RunHud& hud = *game.gm().hud;
    hud.ShowSettingsPanel(true);
    hud.ShowSound(true);
    collect();
    hud.ShowSettingsPanel(false);
    hud.ShowRunResult(
        {.kills = 1234567890, .money = 2147483647, .seconds = 86399.0f, .stage = 5, .stages = 5});
    hud.ShowWinPanel();
    game.Frames(120);
    collect();
    hud.ShowLosePanel();
    game.Frames(120);
    collect();
    // The menu, with a purchase celebrated, the reset question asked and the run loading behind it.
    test::MenuFixture menu;
    menu.StoreWallet(1234567890);
    menu.Load();
    const auto collectMenu = [&] {
        menu.scene().CollectObjectsOfType(labels, true);
        for (const Text* label : labels) texts.insert(label->text);
    };
    menu.Tap("DamageBuyButton");
    menu.RunFor(0.5f);
    collectMenu();
    menu.RunFor(3.0f);
    menu.Tap("ResetButton");
    menu.Frame();
    collectMenu();
    menu.Tap("ResetCancelButton");
    menu.Tap("PlayButton");
    menu.Frame();
    collectMenu();
    ASSERT_GT(texts.size(), 5u);
    for (const std::string& text : texts) {
        size_t at = 0;
        while (at < text.size()) {
            const char32_t c = GlTextLayout::NextCodepoint(text, at);
            if (c != U'\n') {
                EXPECT_TRUE(font.Has(c)) << "'" << text << "' has U+" << std::hex << static_cast<int>(c);
            }
        }
    }
}

TEST(GlTextLayout, DecodesUtf8OneCodePointAtATime) {
    struct Case {
        const char* text;
        char32_t codepoint;
        size_t length;
    };
    // `length` is the number of bytes consumed: C3 A9 gives 3 × 64 + 0x29 = 0xE9 from two. A
    // broken sequence gives up only its first byte, so a following "A" is still read. The literals
    // are split because "A" would otherwise be taken as another hex digit.
    const Case cases[] = {
        {"A", U'A', 1},
        {"\xC3\xA9", 0xE9, 2},        // é
        {"\xE2\x82\xAC", 0x20AC, 3},  // €
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xFF"
         "A",
         0xFFFD, 1},              // not a lead byte
        {"\xE2\x82", 0xFFFD, 1},  // cut short
        {"\xC3"
         "A",
         0xFFFD, 1},                  // lead without its continuation
        {"\xC0\xAF", 0xFFFD, 2},      // overlong '/'
        {"\xED\xA0\x80", 0xFFFD, 3},  // a surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        size_t at = 0;
        EXPECT_EQ(GlTextLayout::NextCodepoint(c.text, at), c.codepoint);
        EXPECT_EQ(at, c.length);
    }
}

TEST(GlTextLayout, CharactersOutsideTheAtlasShowAsOneFallbackGlyphEach) {
    const GlFontAtlas& font = Font();
    std::vector<const GlFontAtlas::Glyph*> drawn;
    // Six bytes but three code points (é, tab, €), so decoding byte by byte would draw too many
    // glyphs. Addresses can be compared because Find returns references into the shared atlas.
    GlTextLayout::Place(font, "\xC3\xA9\t\xE2\x82\xAC", Rect(0, 0, 500, 100), 50.0f, TextAnchor::MiddleLeft,
                        1.0f, [&](const GlFontAtlas::Glyph& glyph, const Rect&) { drawn.push_back(&glyph); });
    ASSERT_EQ(drawn.size(), 3u);
    for (const GlFontAtlas::Glyph* glyph : drawn)
        EXPECT_EQ(glyph, &font.Find(GlFontAtlas::kFallbackCodepoint));
}

TEST(GlTextLayout, KerningTightensPairsThatNeedIt) {
    const GlFontAtlas& font = Font();
    EXPECT_LT(GlTextLayout::LineWidth(font, "AV"),
              GlTextLayout::LineWidth(font, "A") + GlTextLayout::LineWidth(font, "V") - 0.01f);
    // Only the first line is measured; the wider "WWWW" after the break must not count.
    EXPECT_FLOAT_EQ(GlTextLayout::LineWidth(font, "AV\nWWWW"), GlTextLayout::LineWidth(font, "AV"));
}

}  // namespace
}  // namespace wb
