#pragma once

#include "platform/core/Component.h"

namespace wb {

class RectTransform;

// A bar showing a value between two bounds (the hero's health, a boss's health): the fill child's
// anchors follow the value along the slider's direction. Display only; it takes no pointers.
class Slider : public Component {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // A child stretched over the bar's fill area; its anchors along the direction are driven.
    RectTransform* fillRect = nullptr;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    float value() const { return currentValue; }
    // Clamped to the bounds (rounded with wholeNumbers); the fill follows at once.
    void SetValue(float value);
    // The value as a fraction of the bounds, 0..1 (0 when the bounds coincide).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void Awake() override;
    // Picks up bounds changed since the last SetValue.
    void LateUpdate() override;

private:
    float Constrain(float value) const;
    void UpdateVisuals();

    float currentValue = 0.0f;
};

}  // namespace wb
