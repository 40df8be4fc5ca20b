#pragma once

#include <algorithm>

#include "platform/ui/Rect.h"

namespace wb {

// How far each edge of the screen is covered by the device (a notch, rounded corners, a home bar), in
// screen pixels. The scene draws under these strips; the interface keeps out of them.
struct SafeArea {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;

    // The uncovered part of a `width` × `height` screen (origin bottom left, y up). Insets are clamped to
    // the screen; two that would cross leave an empty rectangle on the first one's edge.
    Rect Inside(const float width, const float height) const {
        const float x0 = std::clamp(left, 0.0f, width);
        const float x1 = std::max(x0, width - std::clamp(right, 0.0f, width));
        const float y0 = std::clamp(bottom, 0.0f, height);
        const float y1 = std::max(y0, height - std::clamp(top, 0.0f, height));
        return Rect::MinMax({x0, y0}, {x1, y1});
    }
    bool operator==(const SafeArea&) const = default;
};

}  // namespace wb
