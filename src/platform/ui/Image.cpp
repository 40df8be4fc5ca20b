#include "platform/ui/Image.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace wb {

float Image::clampedFillAmount() const { return Mathf::Clamp01(fillAmount); }

Rect Image::FillUvRect() const {
    if (type != Type::Filled) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float f = clampedFillAmount();
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return fillOrigin == 1 ? Rect(1.0f - f, 0.0f, f, 1.0f) : Rect(0.0f, 0.0f, f, 1.0f);
        case FillMethod::Vertical:
            return fillOrigin == 1 ? Rect(0.0f, 1.0f - f, 1.0f, f) : Rect(0.0f, 0.0f, 1.0f, f);
        case FillMethod::Radial360: break;
    }
    return {0.0f, 0.0f, 1.0f, 1.0f};
}

bool Image::FillCovers(Vector2 uv) const {
    if (type != Type::Filled) return true;
    const float f = clampedFillAmount();
    if (fillMethod != FillMethod::Radial360) {
        const Rect cut = FillUvRect();
        // Closed at the far edge so a full bar covers its whole square.
        return uv.x >= cut.x && uv.x <= cut.xMax() && uv.y >= cut.y && uv.y <= cut.yMax() && f > 0.0f;
    }
    if (f <= 0.0f) return false;
    if (f >= 1.0f) return true;
    // The sweep starts pointing from the centre toward the origin edge and turns by f × 360 degrees.
    constexpr float kOriginAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kOriginAngles[Mathf::Clamp(fillOrigin, 0, 3)];
    const float angle = std::atan2(uv.y - 0.5f, uv.x - 0.5f) * Mathf::Rad2Deg;
    const float swept = Mathf::Repeat360(fillClockwise ? start - angle : angle - start);
    return swept <= f * 360.0f;
}

}  // namespace wb
