/*
 * Two-float vector arithmetic passed and returned by value; only the compound assignments change
 * the vector they are called on.
 */
#pragma once

#include <cmath>

namespace wb {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A length of 1e-5 or less gives the zero vector, so rounding noise is not blown up into a
    // direction.
    Vector2 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    // Same direction, length at most maxLength.
    Vector2 ClampMagnitude(float maxLength) const {
        // (3, 4) with maxLength 1 has length 5 and becomes (0.6, 0.8), while (0.3, 0.4) comes back
        // unchanged. The test against 0 keeps a zero vector from being divided by its own length
        // even if maxLength is negative.
        const float m = magnitude();
        return m > maxLength && m > 0.0f ? Vector2(x * maxLength / m, y * maxLength / m) : *this;
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares both floats exactly, so results reached by different arithmetic may differ in the
    // last bit.
    constexpr bool operator==(const Vector2&) const = default;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace wb
