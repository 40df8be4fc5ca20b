/*
 * Scores how far apart two colours lie in lightness by linearising their channels, weighting them
 * into one luminance each and dividing.
 */
#include "platform/ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace wb {

float RelativeLuminance(const Color color) {
    const auto linear = [](const float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float ContrastRatio(const Color a, const Color b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    // Sorting by max and min makes argument order irrelevant.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace wb
