#pragma once

#include <string_view>

#include "backends/gl/GlFontAtlas.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace wb {

// Places a label's glyphs in its rectangle, in the rectangle's own units: the font size is the line
// height, `\n` starts a new line `lineSpacing` line heights lower, and the alignment puts the block of
// lines in the rectangle (upper, middle or lower; each line left, centred or right). Lines wider than the
// rectangle are not wrapped; they run past its sides. Text is UTF-8; characters outside the atlas show as
// its fallback glyph. Nothing here allocates, so a label can be laid out every frame.
class GlTextLayout {
public:
    // Calls emit(glyph, quad) for every glyph with ink, quad in the rectangle's units.
    template <class Emit>
    static void Place(const GlFontAtlas& font, std::string_view text, const Rect& rect, float fontSize,
                      TextAnchor alignment, float lineSpacing, Emit&& emit);

    // Width of the text up to its first line break, in line heights.
    static float LineWidth(const GlFontAtlas& font, std::string_view text);
    static int LineCount(std::string_view text);
    // Decodes the code point at `at` and moves past it; a malformed sequence reads as U+FFFD, one byte.
    static char32_t NextCodepoint(std::string_view text, size_t& at);
};

template <class Emit>
void GlTextLayout::Place(const GlFontAtlas& font, const std::string_view text, const Rect& rect,
                         const float fontSize, const TextAnchor alignment, const float lineSpacing,
                         Emit&& emit) {
    if (text.empty() || fontSize <= 0.0f) return;
    const Vector2 anchor = AnchorFraction(alignment);
    const float lineStep = fontSize * lineSpacing;
    const float blockHeight = fontSize + lineStep * static_cast<float>(LineCount(text) - 1);
    const float top = rect.y + blockHeight + (rect.height - blockHeight) * anchor.y;
    float baseline = top - font.ascent() * fontSize;
    size_t at = 0;
    while (at <= text.size()) {
        const std::string_view line = text.substr(at);
        float penX = rect.x + (rect.width - LineWidth(font, line) * fontSize) * anchor.x;
        char32_t previous = 0;
        while (at < text.size() && text[at] != '\n') {
            const char32_t codepoint = NextCodepoint(text, at);
            if (codepoint == U'\r') continue;
            if (previous != 0) penX += font.Kerning(previous, codepoint) * fontSize;
            const GlFontAtlas::Glyph& glyph = font.Find(codepoint);
            if (glyph.hasInk)
                emit(glyph, Rect(penX + glyph.quad.x * fontSize, baseline + glyph.quad.y * fontSize,
                                 glyph.quad.width * fontSize, glyph.quad.height * fontSize));
            penX += glyph.advance * fontSize;
            previous = codepoint;
        }
        ++at;  // past the line break (or the end)
        baseline -= lineStep;
    }
}

}  // namespace wb
