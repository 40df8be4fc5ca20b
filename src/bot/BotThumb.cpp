/*
 * Moves a stick one time step toward a wanted vector by treating length and direction apart, each
 * with its own rate limit. A reversal therefore swings round instead of sliding back through the
 * centre.
 */
#include "bot/BotThumb.h"

#include <algorithm>
#include <cmath>

#include "bot/BotSkill.h"

namespace wb {

namespace {

// Below this length the stick counts as at rest and has no direction.
constexpr float kRestLength = 1e-4f;

Vector2 Rotated(const Vector2 v, const float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Toward(const float from, const float to, const float most) {
    return from < to ? std::min(to, from + most) : std::max(to, from - most);
}

}  // namespace

Vector2 MoveStick(const Vector2 stick, const Vector2 wanted, const float seconds, const BotSkill& skill) {
    const float have = stick.magnitude();
    const float want = std::min(wanted.magnitude(), 1.0f);
    const float length = Toward(have, want, skill.stickLengthPerSecond * seconds);
    if (length < kRestLength) return Vector2::zero();
    if (have < kRestLength) return wanted.normalized() * length;
    const Vector2 facing = stick / have;
    // A released stick has no wanted direction to divide out, so it keeps its facing while it
    // shortens.
    if (want < kRestLength) return facing * length;

    const Vector2 goal = wanted / wanted.magnitude();
    const float cross = facing.x * goal.y - facing.y * goal.x;
    // Signed angle from -pi to pi, so the stick turns the shorter way; at 10 rad/s a 0.02 s step
    // turns at most 0.2 rad.
    const float angle = std::atan2(cross, Vector2::Dot(facing, goal));
    const float most = skill.turnRadiansPerSecond * seconds;
    const float turn = std::clamp(angle, -most, most);
    return Rotated(facing, turn) * length;
}

}  // namespace wb
