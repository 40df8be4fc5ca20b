#include "platform/math/Quaternion.h"

#include <cmath>

namespace wb {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n.IsApproximatelyZero()) return identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

namespace {

struct HalfTurn {
    float sine = 0.0f;
    float cosine = 1.0f;
};

// Sine and cosine of half the angle, as AngleAxis takes them; a zero angle needs no sines.
HalfTurn HalfTurnOf(const float degrees) {
    if (degrees == 0.0f) return {0.0f, 1.0f};
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    return {std::sin(half), std::cos(half)};
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Applied about z first, then x, then y: q = qy * qx * qz, multiplied out. Each factor turns about one
    // axis, so of the general products only these terms are not zero, and the result is bit for bit that
    // of the three AngleAxis products: the other terms only ever added zeros, which the sums with +0 below
    // stand for (they make a -0 a +0, as those did).
    const HalfTurn p = HalfTurnOf(x);
    const HalfTurn h = HalfTurnOf(y);
    const HalfTurn r = HalfTurnOf(z);
    const float ax = h.cosine * p.sine;
    const float ay = h.sine * p.cosine;
    const float az = -(h.sine * p.sine);
    const float aw = h.cosine * p.cosine;
    return {ax * r.cosine + ay * r.sine + 0.0f, ay * r.cosine - ax * r.sine + 0.0f,
            aw * r.sine + az * r.cosine + 0.0f, aw * r.cosine - az * r.sine};
}

namespace {

Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // Rotation matrix with the axes as columns, converted the usual way (Shepperd's method).
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

Quaternion Quaternion::GeneralLookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.IsApproximatelyZero()) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.IsApproximatelyZero()) {
        // Looking along `up` itself: keep +x as the right axis, as a pure pitch of 90 degrees would.
        const Vector3 alternativeUp =
            std::fabs(f.y) > 0.5f ? Vector3(0.0f, 0.0f, f.y > 0.0f ? -1.0f : 1.0f) : Vector3::up();
        r = Vector3::Cross(alternativeUp, f).normalized();
    }
    const Vector3 u = Vector3::Cross(f, r);
    return FromAxes(r, u, f);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = std::fabs(Dot(a, b));
    return d >= 1.0f - 1e-6f ? 0.0f : std::acos(std::fmin(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // Matrix of q = qy * qx * qz: m12 = -sin(pitch), m10 = cos(pitch) sin(roll), m11 = cos(pitch) cos(roll).
    // atan2 keeps the pitch exact near ±90 degrees, where asin(-m12) loses a fiftieth of a degree.
    const float m12 = 2.0f * (y * z - w * x);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const float pitch = std::atan2(-m12, cosPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (cosPitch > 1e-6f) {
        const float m02 = 2.0f * (x * z + w * y);
        const float m22 = 1.0f - 2.0f * (x * x + y * y);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        const float m20 = 2.0f * (x * z - w * y);
        const float m00 = 1.0f - 2.0f * (y * y + z * z);
        yaw = std::atan2(-m20, m00);
    }
    return {Mathf::Repeat360(pitch * Mathf::Rad2Deg), Mathf::Repeat360(yaw * Mathf::Rad2Deg),
            Mathf::Repeat360(roll * Mathf::Rad2Deg)};
}

}  // namespace wb
