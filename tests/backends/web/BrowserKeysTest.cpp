/*
 * Checks that the browser's KeyboardEvent code strings map to the game's keys, and that other text
 * gives an empty result.
 */
#include "backends/web/BrowserKeys.h"

#include <gtest/gtest.h>

namespace wb {
namespace {

// Codes follow the physical position and not the layout: KeyW is the same place on an AZERTY
// keyboard, where it types Z.
TEST(BackendsBrowserKeys, KeyboardEventCodesNameThePlaceOfTheKey) {
    struct Case {
        const char* code;
        std::optional<Key> key;
    };
    const Case cases[] = {
        {"KeyW", Key::W},
        {"KeyA", Key::A},
        {"KeyZ", Key::Z},
        {"Digit0", Key::Alpha0},
        {"Digit9", Key::Alpha9},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"Escape", Key::Escape},
        {"Space", Key::Space},
        {"Enter", Key::Enter},
        {"NumpadEnter", Key::Enter},
        // Not read by the game, or not a code at all.
        {"Numpad5", std::nullopt},
        {"F1", std::nullopt},
        {"Key", std::nullopt},
        {"KeyWW", std::nullopt},
        {"Keyw", std::nullopt},
        {"Digit", std::nullopt},
        {"DigitX", std::nullopt},
        {"", std::nullopt},
        {"w", std::nullopt},
    };
    // A prefix alone, two letters after it or a lower-case letter must not match.
    for (const Case& c : cases) EXPECT_EQ(KeyFromBrowserCode(c.code), c.key) << '"' << c.code << '"';
}

}  // namespace
}  // namespace wb
