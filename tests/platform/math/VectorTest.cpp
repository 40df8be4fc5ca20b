/*
 * Pins down the edge behaviour of the vector and angle helpers with small tables of inputs and
 * expected results. The cases sit close to thresholds and degenerate inputs, such as tiny or zero
 * vectors, steps past the target and angles across 0, where a changed constant or a missing guard
 * would show first.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace wb {
namespace {

TEST(MathVector, NormalisingATinyVectorGivesZero) {
    struct Case {
        Vector3 v;
        Vector3 expected;
    };
    // The cut-off lies between the first and third rows: length 1e-5 still collapses to zero,
    // while 2e-5 is scaled up to a full unit vector.
    for (const Case& c : {Case{{1e-5f, 0, 0}, {0, 0, 0}}, Case{{0, 0, 0}, {0, 0, 0}},
                          Case{{2e-5f, 0, 0}, {1, 0, 0}}, Case{{3, 0, 4}, {0.6f, 0, 0.8f}}}) {
        const Vector3 n = c.v.normalized();
        EXPECT_NEAR(n.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(n.y, c.expected.y, 1e-6f);
        EXPECT_NEAR(n.z, c.expected.z, 1e-6f);
    }
}

TEST(MathVector, ApproximatelyZeroBelowSquaredLengthOneTenBillionth) {
    // 0.99e-5 squared is about 0.98e-10, just below the limit of 1e-10, and 1.01e-5 squared is
    // about 1.02e-10, just above it.
    EXPECT_TRUE(Vector3(0.99e-5f, 0, 0).IsApproximatelyZero());
    EXPECT_FALSE(Vector3(1.01e-5f, 0, 0).IsApproximatelyZero());
    EXPECT_TRUE(Vector3::zero().IsApproximatelyZero());
}

TEST(MathVector, AngleBetweenVectors) {
    struct Case {
        Vector3 a;
        Vector3 b;
        float degrees;
    };
    // A zero or tiny vector has no usable direction, so the angle must be 0 instead of NaN, even
    // for the two perpendicular vectors of length 1e-8.
    for (const Case& c : {Case{{0, 0, 1}, {1, 0, 0}, 90}, Case{{0, 0, 1}, {0, 0, -3}, 180},
                          Case{{0, 0, 1}, {1, 0, 1}, 45}, Case{{0, 0, 1}, {0, 0, 0}, 0},
                          Case{{1e-8f, 0, 0}, {0, 0, 1e-8f}, 0}, Case{{2, 0, 0}, {5, 0, 0}, 0}}) {
        EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-3f);
    }
}

TEST(MathVector, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 5.0f), Vector3(1, 0, 0));
    const Vector3 partial = Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 2.5f);
    EXPECT_NEAR(partial.z, 2.5f, 1e-6f);
    Vector3 p{0, 0, 0};
    // The distance is 5, so steps of 0.3 arrive on the 17th call. The other 83 must stay put, and
    // the exact comparison requires landing on the target itself, without rounding drift.
    for (int i = 0; i < 100; ++i) p = Vector3::MoveTowards(p, {3, 0, 4}, 0.3f);
    EXPECT_EQ(p, Vector3(3, 0, 4));
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 10.0f), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, -2.0f, 0.5f), 0.5f);
}

TEST(MathVector, FlatDistanceIgnoresHeight) {
    EXPECT_FLOAT_EQ(Vector3::FlatDistance({0, 100, 0}, {3, -5, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({0, 0, 0}, {0, 3, 4}), 5.0f);
}

TEST(MathVector, CrossFollowsRightOfUpAndForward) {
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    // (3, 4) has length 5 and is divided by it. (0.3, 0.4) has length 0.5, below the limit, so it
    // must come back unchanged.
    EXPECT_EQ(Vector2(3, 4).ClampMagnitude(1.0f), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2(0.3f, 0.4f).ClampMagnitude(1.0f), Vector2(0.3f, 0.4f));
}

TEST(MathAngles, DeltaAngleAndRepeat) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::Repeat360(-90), 270);
    EXPECT_FLOAT_EQ(Mathf::Repeat360(720), 0);
}

}  // namespace
}  // namespace wb
