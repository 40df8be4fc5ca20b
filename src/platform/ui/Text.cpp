#include "platform/ui/Text.h"

#include <cmath>

namespace wb {

namespace {

// Relative luminance of a colour as the web's contrast rules define it (sRGB channels linearised).
float RelativeLuminance(const Color color) {
    const auto linear = [](const float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

}  // namespace

Color Text::DrawnOutlineColor(const Color textColor) const {
    if (outlineColor.a > 0.0f) return outlineColor.WithAlpha(outlineColor.a * textColor.a);
    // Contrast with black is (L + 0.05) / 0.05, with white 1.05 / (L + 0.05): they meet at L ≈ 0.179.
    const bool lightText = RelativeLuminance(textColor) > 0.179f;
    const Color rim = lightText ? Color::black() : Color::white();
    return rim.WithAlpha(textColor.a);
}

}  // namespace wb
