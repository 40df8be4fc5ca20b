/*
 * Measures lines and decodes UTF-8 for the Place template in the header. LineWidth and Place walk
 * the text with the same decoding, carriage return and kerning rules, so alignment agrees with
 * where glyphs land; change both loops together.
 */
#include "backends/gl/GlTextLayout.h"

namespace wb {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(const unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

float GlTextLayout::LineWidth(const GlFontAtlas& font, const std::string_view text) {
    float width = 0.0f;
    char32_t previous = 0;
    size_t at = 0;
    while (at < text.size() && text[at] != '\n') {
        const char32_t codepoint = NextCodepoint(text, at);
        // Skipped before `previous` changes, so kerning sees the characters on either side as
        // neighbours.
        if (codepoint == U'\r') continue;
        if (previous != 0) width += font.Kerning(previous, codepoint);
        width += font.Find(codepoint).advance;
        previous = codepoint;
    }
    return width;
}

// Empty text counts as one line and "a\n" as two, matching the passes of Place's loop.
int GlTextLayout::LineCount(const std::string_view text) {
    int lines = 1;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

// Needs `at` inside the text. Every path advances it, so callers' loops end.
char32_t GlTextLayout::NextCodepoint(const std::string_view text, size_t& at) {
    const auto byte = [&](const size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // Sequence length, the lead byte's payload and the smallest value the length may carry.
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
        least = 0x10000;
    } else {
        // Stray continuation bytes and leads from 0xF8 up land here.
        ++at;
        return kReplacement;
    }
    if (at + static_cast<size_t>(length) > text.size()) {
        ++at;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<size_t>(i));
        if (!IsContinuation(next)) {
            // Skips just the lead, so a line break that cut the sequence short is still read.
            ++at;
            return kReplacement;
        }
        // E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = value << 6 | (next & 0x3Fu);
    }
    at += static_cast<size_t>(length);
    // Overlong forms and surrogates are malformed too.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kReplacement;
    return value;
}

}  // namespace wb
