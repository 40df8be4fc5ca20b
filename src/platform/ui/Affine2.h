#pragma once

#include <algorithm>

#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

namespace wb {

// A 2D affine map, x' = a·x + c·y + tx and y' = b·x + d·y + ty. It carries an element from its canvas's
// layout space to screen pixels, so the local scales and turns of every ancestor compose into one map.
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static constexpr Affine2 identity() { return {}; }
    static constexpr Affine2 Scale(float s) { return {s, 0.0f, 0.0f, s, 0.0f, 0.0f}; }

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float determinant() const { return a * d - b * c; }

    // The map that applies `inner` first, then this.
    constexpr Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // False for a singular map (an element scaled to zero on an axis), which hides everything under it.
    bool TryInvert(Affine2& inverse) const {
        const float det = determinant();
        if (det == 0.0f) return false;
        const float inv = 1.0f / det;
        inverse.a = d * inv;
        inverse.b = -b * inv;
        inverse.c = -c * inv;
        inverse.d = a * inv;
        inverse.tx = -(inverse.a * tx + inverse.c * ty);
        inverse.ty = -(inverse.b * tx + inverse.d * ty);
        return true;
    }

    // Axis-aligned bounds of the mapped rectangle.
    Rect Bounds(const Rect& r) const {
        const Vector2 p0 = Apply(r.min());
        const Vector2 p1 = Apply({r.xMax(), r.y});
        const Vector2 p2 = Apply(r.max());
        const Vector2 p3 = Apply({r.x, r.yMax()});
        const Vector2 lo(std::min({p0.x, p1.x, p2.x, p3.x}), std::min({p0.y, p1.y, p2.y, p3.y}));
        const Vector2 hi(std::max({p0.x, p1.x, p2.x, p3.x}), std::max({p0.y, p1.y, p2.y, p3.y}));
        return Rect::MinMax(lo, hi);
    }
};

}  // namespace wb
