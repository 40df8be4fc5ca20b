/*
 * Measures text for Place, which turns the line count into the block's height and each line's
 * width into its starting pen position.
 */
#include "backends/gl/GlTextLayout.h"

#include "platform/ui/TextCharacters.h"

namespace wb {

float GlTextLayout::LineWidth(const GlFontAtlas& font, const std::string_view text) {
    float width = 0.0f;
    char32_t previous = 0;
    size_t at = 0;
    while (at < text.size() && text[at] != '\n') {
        const char32_t codepoint = NextCodepoint(text, at);
        // NextCodepoint has already advanced `at`, so skipping cannot stall the loop. Place skips
        // it too; the two must step alike or centred and right-aligned lines shift.
        if (codepoint == U'\r') continue;
        if (previous != 0) width += font.Kerning(previous, codepoint);
        width += font.Find(codepoint).advance;
        previous = codepoint;
    }
    return width;
}

int GlTextLayout::LineCount(const std::string_view text) {
    // A trailing break counts: "a\n" gives 2, empty text 1.
    int lines = 1;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

char32_t GlTextLayout::NextCodepoint(const std::string_view text, size_t& at) {
    return TextCharacters::Next(text, at);
}

}  // namespace wb
