/*
 * Vector arithmetic for positions, directions and scales, passed by value and changed in place
 * only by the compound assignments. Length tests work on the squared length where they can and
 * take a root only when the length itself is needed. normalized() returns either a unit vector or
 * exact zero, so a caller can normalise first and then use IsApproximatelyZero() to detect a
 * missing direction.
 */
#pragma once

#include <cmath>

#include "platform/math/Mathf.h"

namespace wb {

// Three floats with y up; the ground is the x/z plane.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction; a vector of length 1e-5 or less normalises to zero.
    Vector3 normalized() const {
        const float m = magnitude();
        return m > kNormalizeEpsilon ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    // Testing the squared length needs no root, which also lets this be constexpr.
    constexpr bool IsApproximatelyZero() const { return sqrMagnitude() < kZeroSqrEpsilon; }
    // The same vector with its height dropped.
    constexpr Vector3 Flat() const { return {x, 0.0f, z}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Cross(up(), forward()) is right(), and swapping
    // them gives left(). Parallel vectors give zero, so there is no perpendicular to normalise.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Distance in the ground plane, height ignored.
    static float FlatDistance(Vector3 a, Vector3 b) {
        // From (0, 5, 0) to (3, 9, 4) the differences are 3 and 4, so the result is 5.
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return std::sqrt(dx * dx + dz * dz);
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // With t = 1.5 the result lies half the distance beyond b, where Lerp would stop at b.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Moves current toward target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 delta = target - current;
        const float distance = delta.magnitude();
        // The test for zero matters when maxDistanceDelta is negative: equal points would
        // otherwise divide zero by zero. A step of 1 from the origin toward (3, 0, 4) has distance
        // 5 and lands on (0.6, 0, 0.8).
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        return current + delta / distance * maxDistanceDelta;
    }
    // Angle in degrees in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        // Dividing by both lengths means the inputs need not be unit vectors.
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can carry the quotient just past 1 for parallel vectors, and acos would then
        // return NaN.
        const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * Mathf::Rad2Deg;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        // A zero vector returns at the first test, so the division never sees a zero length. (0,
        // 0, 10) with maxLength 4 gives (0, 0, 4).
        const float sqr = v.sqrMagnitude();
        if (sqr <= maxLength * maxLength) return v;
        return v / std::sqrt(sqr) * maxLength;
    }

    // The next constant is the square of this one; change them together so that both tests keep
    // the same cutoff length.
    static constexpr float kNormalizeEpsilon = 1e-5f;
    static constexpr float kZeroSqrEpsilon = 1e-10f;
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace wb
