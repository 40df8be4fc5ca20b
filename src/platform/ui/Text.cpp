/*
 * Works out the rim colour for a given text colour, from the set outline or else by contrast.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Contrast.h"

namespace wb {

Color Text::DrawnOutlineColor(const Color textColor) const {
    // Alphas multiply: a 0.5 rim on 0.5 text draws at 0.25.
    if (outlineColor.a > 0.0f) return outlineColor.WithAlpha(outlineColor.a * textColor.a);
    const Color rim =
        ContrastRatio(textColor, Color::black()) >= ContrastRatio(textColor, Color::white()) ? Color::black()
                                                                                              : Color::white();
    return rim.WithAlpha(textColor.a);
}

}  // namespace wb
