/*
 * Recognises a browser key code by its shape first, a prefix plus one character for letters and
 * digits, then by its whole name, and gives nullopt for anything else.
 */
#include "backends/web/BrowserKeys.h"

namespace wb {

std::optional<Key> KeyFromBrowserCode(const std::string_view code) {
    constexpr std::string_view kLetter = "Key";
    constexpr std::string_view kDigit = "Digit";
    // The exact length keeps out longer codes with the same prefix. "KeyW" gives 'W' - 'A' = 22,
    // so Key's letters must stay consecutive.
    if (code.size() == kLetter.size() + 1 && code.substr(0, kLetter.size()) == kLetter) {
        const char letter = code.back();
        if (letter >= 'A' && letter <= 'Z')
            return static_cast<Key>(static_cast<int>(Key::A) + (letter - 'A'));
    }
    if (code.size() == kDigit.size() + 1 && code.substr(0, kDigit.size()) == kDigit) {
        const char digit = code.back();
        if (digit >= '0' && digit <= '9')
            return static_cast<Key>(static_cast<int>(Key::Alpha0) + (digit - '0'));
    }
    if (code == "ArrowUp") return Key::Up;
    if (code == "ArrowDown") return Key::Down;
    if (code == "ArrowLeft") return Key::Left;
    if (code == "ArrowRight") return Key::Right;
    if (code == "Escape") return Key::Escape;
    if (code == "Space") return Key::Space;
    if (code == "Enter" || code == "NumpadEnter") return Key::Enter;
    return std::nullopt;
}

}  // namespace wb
