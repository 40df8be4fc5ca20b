#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Affine2.h"

namespace wb {

// A 3D affine map, p' = xAxis·p.x + yAxis·p.y + zAxis·p.z + origin: a 4×3 matrix kept as its four
// columns. It puts a world-space canvas's plane into the scene; a renderer makes its 4×4 model matrix from
// the columns (xAxis, 0), (yAxis, 0), (zAxis, 0), (origin, 1).
struct Affine3 {
    Vector3 xAxis = Vector3::right();
    Vector3 yAxis = Vector3::up();
    Vector3 zAxis = Vector3::forward();
    Vector3 origin;

    static constexpr Affine3 identity() { return {}; }

    constexpr Vector3 Apply(Vector3 p) const { return xAxis * p.x + yAxis * p.y + zAxis * p.z + origin; }
    // A point of the map's z = 0 plane, where UI elements lie.
    constexpr Vector3 Apply(Vector2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    constexpr Vector3 ApplyVector(Vector3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }

    // The map that applies the plane map `inner` first (it moves points within the z = 0 plane and keeps
    // z), then this.
    constexpr Affine3 operator*(const Affine2& inner) const {
        return {xAxis * inner.a + yAxis * inner.b, xAxis * inner.c + yAxis * inner.d, zAxis,
                Apply(Vector2(inner.tx, inner.ty))};
    }
};

}  // namespace wb
