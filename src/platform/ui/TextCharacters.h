#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wb {

// The characters the interface can draw as themselves: printable ASCII and the few others the game's texts
// use. The renderer's font atlas holds exactly these (anything else shows as '?'), the content loader
// accepts menu texts made of them, and the web page's cut-down font keeps those its texts use.
struct TextCharacters {
    static constexpr char32_t kFirstAscii = 0x20;
    static constexpr char32_t kLastAscii = 0x7E;
    static constexpr size_t kAsciiCount = kLastAscii - kFirstAscii + 1;
    // U+2192 RIGHTWARDS ARROW: "Damage 50 → 55", a value now and after the next purchase.
    static constexpr std::array<char32_t, 1> kBeyondAscii = {U'\u2192'};
    static constexpr size_t kCount = kAsciiCount + kBeyondAscii.size();
    static constexpr char32_t kReplacement = 0xFFFD;

    // Where the character sits in [0, kCount): ASCII first, in order, then kBeyondAscii; -1 when it is
    // not drawn.
    static constexpr int Slot(const char32_t codepoint) {
        if (codepoint >= kFirstAscii && codepoint <= kLastAscii)
            return static_cast<int>(codepoint - kFirstAscii);
        for (size_t i = 0; i < kBeyondAscii.size(); ++i)
            if (kBeyondAscii[i] == codepoint) return static_cast<int>(kAsciiCount + i);
        return -1;
    }
    static constexpr char32_t AtSlot(const size_t slot) {
        return slot < kAsciiCount ? kFirstAscii + static_cast<char32_t>(slot)
                                  : kBeyondAscii[slot - kAsciiCount];
    }

    // Decodes the UTF-8 code point at `at` and moves past it; a malformed sequence (overlong, surrogate,
    // cut short) reads as U+FFFD and moves one byte.
    static constexpr char32_t Next(const std::string_view text, size_t& at) {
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
            ++at;
            return kReplacement;
        }
        if (at + static_cast<size_t>(length) > text.size()) {
            ++at;
            return kReplacement;
        }
        for (int i = 1; i < length; ++i) {
            const unsigned char next = byte(at + static_cast<size_t>(i));
            if ((next & 0xC0) != 0x80) {
                ++at;
                return kReplacement;
            }
            value = value << 6 | (next & 0x3Fu);
        }
        at += static_cast<size_t>(length);
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kReplacement;
        return value;
    }
};

}  // namespace wb
