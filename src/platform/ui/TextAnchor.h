#pragma once

#include "platform/math/Vector2.h"

namespace wb {

// Where text sits in its rectangle, or where a layout group gathers its children.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor as a point of the unit square: x 0 left, 0.5 centre, 1 right; y 0 lower, 0.5 middle, 1 upper.
constexpr Vector2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace wb
