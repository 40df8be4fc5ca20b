#pragma once

#include <array>

#include "platform/core/Component.h"

namespace wb {

class Text;

// Shows the frame rate, averaged over the last 50 frames, in the text label on its object.
class FPSDisplay : public Component {
public:
    static constexpr int kFrameCount = 50;

    int lastFrameIndex = 0;
    // Game time of the last frames: 0 while the game is paused.
    std::array<float, kFrameCount> frameDeltaTimeArray{};
    Text* fpsText = nullptr;

    // Frames per second over the stored frame times; 0 while they add up to nothing (a paused game), where
    // a division would give no number.
    float CalculateFPS() const;

    void Awake() override;
    void Update() override;
};

}  // namespace wb
