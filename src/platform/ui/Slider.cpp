/*
 * Keeps a value within two bounds and shows it through the fill's anchors: SetValue constrains and
 * stores it, then UpdateVisuals applies its fraction, and Awake and LateUpdate send the stored
 * value down the same path again.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace wb {

float Slider::Constrain(float value) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = Mathf::Clamp(value, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    currentValue = Constrain(value);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    // Reversed bounds work too: with minValue 10, maxValue 0 and a value of 4 this gives -6 / -10
    // = 0.6.
    return Mathf::Clamp01((currentValue - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(fraction)));
}

void Slider::Awake() { SetValue(currentValue); }

// Bounds narrowed later cut the stored value for good: 80 becomes 50 once maxValue drops to 50,
// and raising maxValue again does not bring 80 back.
void Slider::LateUpdate() { SetValue(currentValue); }

void Slider::UpdateVisuals() {
    if (!fillRect) return;
    const float n = normalizedValue();
    switch (direction) {
        case Direction::LeftToRight:
            fillRect->anchorMin.x = 0.0f;
            fillRect->anchorMax.x = n;
            break;
        case Direction::RightToLeft:
            fillRect->anchorMin.x = 1.0f - n;
            fillRect->anchorMax.x = 1.0f;
            break;
        case Direction::BottomToTop:
            fillRect->anchorMin.y = 0.0f;
            fillRect->anchorMax.y = n;
            break;
        case Direction::TopToBottom:
            fillRect->anchorMin.y = 1.0f - n;
            fillRect->anchorMax.y = 1.0f;
            break;
    }
}

}  // namespace wb
