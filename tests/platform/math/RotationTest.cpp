#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/math/Quaternion.h"
#include "support/Expectations.h"

namespace wb {
namespace {

using test::ExpectNear;

// Rotations are checked tighter than the shared default.
constexpr float kTolerance = 1e-5f;

struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

class EulerRotation : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRotation, MapsVectorsByTheGameConventions) {
    const EulerCase& c = GetParam();
    ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    MathRotation, EulerRotation,
    ::testing::Values(
        // Positive yaw turns +z toward +x.
        EulerCase{{0, 90, 0}, {0, 0, 1}, {1, 0, 0}}, EulerCase{{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        EulerCase{{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}}, EulerCase{{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},
        // Positive pitch tips the forward axis down; positive roll turns +x toward +y.
        EulerCase{{90, 0, 0}, {0, 0, 1}, {0, -1, 0}}, EulerCase{{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        // z first, then x, then y: roll 90 sends +x to +y, pitch 90 sends +y to +z, yaw 90 sends +z to +x.
        EulerCase{{90, 90, 90}, {1, 0, 0}, {1, 0, 0}}, EulerCase{{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
        EulerCase{{0, 45, 0}, {0, 0, 1}, {0.70710678f, 0, 0.70710678f}}));

TEST(MathRotation, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    for (const Case& c :
         {Case{{0, 90, 0}, {0, 90, 0}}, Case{{0, -90, 0}, {0, 270, 0}}, Case{{30, 45, 60}, {30, 45, 60}},
          Case{{-30, 200, 10}, {330, 200, 10}}, Case{{180, 0, 0}, {0, 180, 180}}}) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        ExpectNear(e, c.out, 1e-3f);
        // Whatever the triple, it must rebuild the same rotation.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(e), Quaternion::Euler(c.in)), 0.0f, 1e-2f);
    }
}

TEST(MathRotation, LookRotationPointsForwardAlongTheDirection) {
    struct Case {
        Vector3 forward;
        float expectedYaw;
    };
    for (const Case& c :
         {Case{{1, 0, 0}, 90}, Case{{0, 0, -1}, 180}, Case{{-1, 0, 0}, 270}, Case{{1, 0, 1}, 45}}) {
        const Quaternion q = Quaternion::LookRotation(c.forward);
        ExpectNear(q * Vector3::forward(), c.forward.normalized(), kTolerance);
        ExpectNear(q * Vector3::up(), Vector3::up(), kTolerance);
        EXPECT_NEAR(q.eulerAngles().y, c.expectedYaw, 1e-3f);
    }
}

TEST(MathRotation, FlatLookRotationIsTheGeneralOneAtEveryHeading) {
    // A flat direction with world up takes a half-angle closed form; it must be the rotation the general
    // path builds (a tiny height sends a direction that way) up to rounding, at every heading including
    // straight back, where one of its two forms would divide by nearly zero, and for short and long ones.
    const Vector3 up = Vector3::up();
    const auto general = [up](const Vector3 f) {
        return Quaternion::LookRotation(f + Vector3(0, 1e-30f, 0), up);
    };
    for (int step = 0; step < 72; ++step) {
        const float yaw = static_cast<float>(step) * 5.0f;
        const Vector3 heading = Quaternion::Euler(0, yaw, 0) * Vector3::forward();
        for (const float length : {2e-5f, 1.0f, 37.5f, 4000.0f}) {
            const Vector3 f{heading.x * length, 0.0f, heading.z * length};
            const Quaternion flat = Quaternion::LookRotation(f, up);
            EXPECT_NEAR(Quaternion::Dot(flat, flat), 1.0f, 1e-6f) << yaw << " " << length;
            EXPECT_NEAR(Quaternion::Angle(flat, general(f)), 0.0f, 2e-2f) << yaw << " " << length;
            ExpectNear(flat * Vector3::forward(), heading, kTolerance);
        }
    }
    for (const Vector3 back : {Vector3(0, 0, -1), Vector3(-1e-7f, 0, -1), Vector3(1e-7f, 0, -1)})
        ExpectNear(Quaternion::LookRotation(back, up) * Vector3::forward(), back.normalized(), kTolerance);
    // Too short to have a direction, as the general path: no turn.
    EXPECT_EQ(Quaternion::LookRotation({1e-6f, 0, 0}, up), Quaternion::identity());
}

TEST(MathRotation, LookRotationEdgeCases) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Looking straight up or down keeps +x as the right axis.
    for (const Vector3 f : {Vector3::up(), Vector3::down()}) {
        const Quaternion q = Quaternion::LookRotation(f);
        ExpectNear(q * Vector3::forward(), f, kTolerance);
        ExpectNear(q * Vector3::right(), Vector3::right(), kTolerance);
    }
    // A tilted direction keeps the up axis as close to world up as it can.
    const Quaternion tilted = Quaternion::LookRotation({0, 1, 1});
    EXPECT_NEAR(tilted.eulerAngles().x, 315.0f, 1e-3f);
}

TEST(MathRotation, SlerpClampsItsFractionAndTakesTheShortArc) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().y, 0.0f, 1e-3f) << "through 0, not 180";
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, -1.0f), a), 0.0f, 1e-2f);
    const Quaternion quarter = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.25f);
    EXPECT_NEAR(quarter.eulerAngles().y, 22.5f, 1e-3f);
}

// The slerp takes its weights from a series for most turns and from acos and sines for the widest: on
// both sides of the switch, about tilted axes too, the result is the exact slerp's to float rounding.
TEST(MathRotation, SlerpIsTheExactArcOnBothSidesOfTheSeries) {
    struct Case {
        Vector3 axis;
        float degrees;
    };
    const Quaternion from = Quaternion::Euler(20, 35, -10);
    // The series serves turns of up to 51.7 degrees (half-turn cosine 0.9).
    for (const Case& c : {Case{{0, 1, 0}, 10.0f}, Case{{0, 1, 0}, 30.0f}, Case{{1, 1, 0}, 51.5f},
                          Case{{0, 1, 0}, 52.0f}, Case{{0, 1, 1}, 90.0f}, Case{{1, 0, 0}, 179.0f}}) {
        const Quaternion to = from * Quaternion::AngleAxis(c.degrees, c.axis);
        // Past both ends as an overshooting tween eases.
        for (const float t : {-0.2f, 0.0f, 0.1f, 0.37f, 0.5f, 0.9f, 1.0f, 1.3f}) {
            // Reference in double: from turned by t of the whole turn about the same axis.
            const double half = c.degrees * t * 3.14159265358979323846 / 360.0;
            const Vector3 n = c.axis.normalized();
            const double s = std::sin(half);
            const double qx = n.x * s, qy = n.y * s, qz = n.z * s, qw = std::cos(half);
            const double ex = from.w * qx + from.x * qw + from.y * qz - from.z * qy;
            const double ey = from.w * qy + from.y * qw + from.z * qx - from.x * qz;
            const double ez = from.w * qz + from.z * qw + from.x * qy - from.y * qx;
            const double ew = from.w * qw - from.x * qx - from.y * qy - from.z * qz;
            const Quaternion got = Quaternion::SlerpUnclamped(from, to, t);
            for (const auto& [g, e] : {std::pair{got.x, ex}, std::pair{got.y, ey}, std::pair{got.z, ez},
                                       std::pair{got.w, ew}})
                EXPECT_NEAR(g, e, 1e-6) << c.degrees << " degrees, t " << t;
        }
    }
}

TEST(MathRotation, AngleAxisAndInverse) {
    const Quaternion q = Quaternion::AngleAxis(90, Vector3::up());
    ExpectNear(q * Vector3::forward(), Vector3::right(), kTolerance);
    ExpectNear(Quaternion::Inverse(q) * Vector3::right(), Vector3::forward(), kTolerance);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(720, Vector3::up())), 0.0f,
                1e-2f);
}

// The three single-axis turns multiplied in the general way, as Euler once computed them.
Quaternion EulerByProducts(const Vector3 degrees) {
    return Quaternion::AngleAxis(degrees.y, Vector3::up()) *
           Quaternion::AngleAxis(degrees.x, Vector3::right()) *
           Quaternion::AngleAxis(degrees.z, Vector3::forward());
}

std::array<uint32_t, 4> BitsOf(const Quaternion q) {
    std::array<uint32_t, 4> bits{};
    std::memcpy(bits.data(), &q, sizeof bits);
    return bits;
}

TEST(MathRotation, EulerGivesTheBitsOfTheThreeTurnsMultipliedOut) {
    // The poses call Euler per limb and frame; its closed form must not move the simulation by one bit,
    // signs of zeros included (single axes, -0 angles, half and whole turns, and mixes of all three).
    const Vector3 cases[] = {{0, 0, 0},
                             {-0.0f, 0, 0},
                             {0, -0.0f, 0},
                             {0, 0, -0.0f},
                             {-0.0f, -0.0f, -0.0f},
                             {30, 0, 0},
                             {-30, 0, 0},
                             {0, 30, 0},
                             {0, -30, 0},
                             {0, 0, 30},
                             {0, 0, -30},
                             {0, 359.6f, 0},
                             {0, 0, -203.0f},
                             {0, -285.4f, 0},
                             {246.2f, 0, 0},
                             {180, 0, 0},
                             {0, 180, 0},
                             {0, 0, -180},
                             {360, 360, 360},
                             {90, 90, 90},
                             {-0.0f, 0, 188.1f},
                             {20, 0, -10},
                             {-16, 0, 5},
                             {165, -35, 0},
                             {1e-30f, -1e-30f, 0},
                             {12.5f, 271.0f, -88.0f},
                             {-400, 123.4f, 0.001f}};
    for (const Vector3 degrees : cases) {
        const Quaternion fast = Quaternion::Euler(degrees);
        const Quaternion general = EulerByProducts(degrees);
        EXPECT_EQ(BitsOf(fast), BitsOf(general)) << degrees.x << ", " << degrees.y << ", " << degrees.z;
        // And the same turn by value, should the bits ever be let go.
        EXPECT_NEAR(Quaternion::Angle(fast, general), 0.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace wb
