#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace wb {

class ContentValue;

// The first run's hint: the hand over the lower half of the screen with a line that says what to do.
struct FirstRunHintContent {
    std::string text;
    int fontSize = 60;
    Color textColor = Color::white();
    // Heights of the line and of the hand from the screen's centre, in reference units (negative: below).
    float textY = 0.0f;
    float handY = 0.0f;
    // Presses after which the hand goes (the line stays until the first drag).
    int closingClick = 1;
    // The hand sways this far to each side and back over `swaySeconds`, showing the drag; never with
    // reduced motion.
    float swayDistance = 0.0f;
    float swaySeconds = 1.0f;
};

struct HitVibrationContent {
    int milliseconds = 40;
    // A burst of hits buzzes once: nothing pulses more than three times a second.
    float minSecondsBetween = 0.35f;
};

// A material whose colour carries meaning, and its colours in the colour-blind palette; its normal colours
// are the ones authored with the effect itself.
struct PaletteColour {
    std::string material;
    Color color = Color::white();
    std::optional<Color> emission;
};

struct AccessContent {
    FirstRunHintContent firstRunHint;
    HitVibrationContent hitVibration;
    std::vector<PaletteColour> colourBlindPalette;
};

// Reads and checks content/access.json.
AccessContent ReadAccessContent(const ContentValue& root);

}  // namespace wb
