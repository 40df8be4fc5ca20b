#pragma once

#include <array>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace wb {

// Unit quaternion. Conventions of the game: positive rotation about y turns +z toward +x; Euler angles are
// degrees applied about z, then x, then y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation whose forward axis is `forward` and whose up axis is as close to `up` as it can be.
    // A zero forward gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // Spherical interpolation along the shorter arc; t is clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two orientations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);

    // Euler angles in degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation.
    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        // v' = v + 2w(u×v) + 2u×(u×v), u the vector part.
        const Vector3 u(x, y, z);
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    constexpr bool operator==(const Quaternion&) const = default;

private:
    // A turn about the vertical alone, looking along a flat, non-zero `forward`.
    static Quaternion FlatLook(Vector3 forward, float length);
    // Any other direction or up: through the rotation matrix of the three axes.
    static Quaternion GeneralLookRotation(Vector3 forward, Vector3 up);
    // Below this cosine of half the turn the slerp takes acos and sines; above, the series of ArcWeight.
    static constexpr float kSeriesCosine = 0.9f;
    static double ArcWeight(double t, double xm1);
};

// The calls of every frame (an enemy's turn toward the hero, a renormalised rotation) are defined here,
// and always inlined (the compiler's own measure keeps the slerp apart): the same arithmetic, without
// passing quaternions through memory.

[[gnu::always_inline]] inline Quaternion Quaternion::normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

// The half-angle form of the rotation the general path builds, with two roots where that takes four and
// fourteen divisions. Of tan(yaw / 2) = x / (length + z) = (length - z) / x it takes the form whose
// denominator is not small.
[[gnu::always_inline]] inline Quaternion Quaternion::FlatLook(const Vector3 forward, const float length) {
    if (forward.z >= 0.0f) {
        const float along = length + forward.z;
        const float scale = 1.0f / std::sqrt(2.0f * length * along);
        return {0.0f, forward.x * scale, 0.0f, along * scale};
    }
    const float against = length - forward.z;
    const float scale = 1.0f / std::sqrt(2.0f * length * against);
    return {0.0f, against * scale, 0.0f, forward.x * scale};
}

[[gnu::always_inline]] inline Quaternion Quaternion::LookRotation(const Vector3 forward, const Vector3 up) {
    if (forward.y == 0.0f && up == Vector3::up()) {
        const float length = forward.magnitude();
        return length > Vector3::kNormalizeEpsilon ? FlatLook(forward, length) : identity();
    }
    return GeneralLookRotation(forward, up);
}

// sin(t a) / sin a for cos a = x, as t (1 + b1 (1 + b2 (1 + ... b6))) with b_i = (t² - i²)(x - 1) / (i (2i + 1)):
// within 2e-10 of the exact weight for x >= kSeriesCosine and t in -2..3 (far below a float's step), with
// only multiplications and additions.
[[gnu::always_inline]] inline double Quaternion::ArcWeight(const double t, const double xm1) {
    constexpr int kTerms = 6;
    struct Term {
        double u;  // 1 / (i (2i + 1))
        double v;  // i / (2i + 1)
    };
    constexpr auto kSeries = [] {
        std::array<Term, kTerms> terms{};
        for (int i = 1; i <= kTerms; ++i) terms[i - 1] = {1.0 / (i * (2.0 * i + 1.0)), i / (2.0 * i + 1.0)};
        return terms;
    }();
    const double t2 = t * t;
    double product = 1.0;
    for (int i = kTerms - 1; i >= 0; --i) product = 1.0 + (kSeries[i].u * t2 - kSeries[i].v) * xm1 * product;
    return t * product;
}

[[gnu::always_inline]] inline Quaternion Quaternion::SlerpUnclamped(const Quaternion a, Quaternion b,
                                                                    const float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {  // take the shorter arc
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1.0f - t;
    float wb = t;
    if (cosine >= kSeriesCosine && cosine < 0.9995f) {
        // Turns of up to fifty degrees, nearly all of those of play wider than the lerp's: the weights
        // from the series, no acos nor sines.
        const double xm1 = static_cast<double>(cosine) - 1.0;
        wa = static_cast<float>(ArcWeight(1.0 - static_cast<double>(t), xm1));
        wb = static_cast<float>(ArcWeight(static_cast<double>(t), xm1));
    } else if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / sine;
        wb = std::sin(t * angle) / sine;
    }
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .normalized();
}

[[gnu::always_inline]] inline Quaternion Quaternion::Slerp(const Quaternion a, const Quaternion b,
                                                           const float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

}  // namespace wb
