/*
 * Keeps the latest frame times in a ring that Update overwrites one slot at a time, and shows the
 * frame count divided by their sum.
 */
#include "devtools/FPSDisplay.h"

#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace wb {

void FPSDisplay::Awake() { fpsText = gameObject().GetComponent<Text>(); }

float FPSDisplay::CalculateFPS() const {
    float sum = 0.0f;
    for (const float seconds : frameDeltaTimeArray) sum += seconds;
    // Fifty frames of 0.02 s add up to 1 s and give 50.
    return sum > 0.0f ? static_cast<float>(kFrameCount) / sum : 0.0f;
}

void FPSDisplay::Update() {
    frameDeltaTimeArray[static_cast<size_t>(lastFrameIndex)] = time().deltaTime;
    lastFrameIndex = (lastFrameIndex + 1) % kFrameCount;
    if (fpsText == nullptr) return;
    // Halves go to the even neighbour (the default rounding mode).
    const std::string shown = std::to_string(static_cast<long long>(std::nearbyint(CalculateFPS())));
    // Assigns only a changed number, leaving the label alone otherwise.
    if (fpsText->text != shown) fpsText->text = shown;
}

}  // namespace wb
