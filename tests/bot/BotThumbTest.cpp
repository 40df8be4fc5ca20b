/*
 * Steps MoveStick one frame at a time, feeding each result back in as the next stick, and holds it
 * to the turn and length rates in BotSkill. Long runs check the limits and the arrival, a reversal
 * is timed in frames, and a stick starting from zero is checked for its first step alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bot/BotSkill.h"
#include "bot/BotThumb.h"

namespace wb {
namespace {

// The cross product over the dot product gives the angle, 0 to pi after fabs, whatever the lengths
// of the two vectors.
float AngleBetween(const Vector2 a, const Vector2 b) {
    return std::fabs(std::atan2(a.x * b.y - a.y * b.x, Vector2::Dot(a, b)));
}

TEST(BotThumb, TurnsAndPushesNoFasterThanAThumb) {
    const BotSkill skill;
    struct Case {
        const char* what;
        Vector2 stick;
        Vector2 wanted;
    };
    const Case cases[] = {
        {"a right angle", {1.0f, 0.0f}, {0.0f, 1.0f}},
        {"a reversal", {0.0f, 1.0f}, {0.0f, -1.0f}},
        {"a slight bend the other way", {0.0f, 1.0f}, {-0.2f, 1.0f}},
        {"half stick to full", {0.5f, 0.0f}, {0.0f, -1.0f}},
        {"letting go", {0.0f, 1.0f}, {0.0f, 0.0f}},
    };
    for (const float seconds : {1.0f / 60.0f, 1.0f / 30.0f, 0.1f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " in frames of " << seconds << " s");
            Vector2 stick = c.stick;
            for (int frame = 0; frame < 120; ++frame) {
                const Vector2 next = MoveStick(stick, c.wanted, seconds, skill);
                // A stick of almost no length has no meaningful direction, so the turn limit is
                // skipped there, as when letting go.
                if (next.magnitude() > 1e-4f && stick.magnitude() > 1e-4f) {
                    ASSERT_LE(AngleBetween(stick, next), skill.turnRadiansPerSecond * seconds + 1e-5f);
                }
                ASSERT_LE(std::fabs(next.magnitude() - stick.magnitude()),
                          skill.stickLengthPerSecond * seconds + 1e-5f);
                stick = next;
            }
            // And it gets there in the end.
            EXPECT_NEAR(stick.x, c.wanted.x / std::fmax(1.0f, c.wanted.magnitude()), 1e-4f);
            // A wanted stick longer than 1 should settle at length 1: {-0.2, 1} is about 1.02
            // long, so y ends near 0.98.
            EXPECT_NEAR(stick.y, c.wanted.y / std::fmax(1.0f, c.wanted.magnitude()), 1e-4f);
        }
    }
}

TEST(BotThumb, AReversalTakesHalfATurnAtTheTurnRate) {
    const BotSkill skill;
    constexpr float kFrame = 1.0f / 60.0f;
    Vector2 stick{0.0f, 1.0f};
    int frames = 0;
    // The frame cap ends the loop even if the stick never comes round.
    while (stick.y > -0.9999f && frames < 600) {
        stick = MoveStick(stick, {0.0f, -1.0f}, kFrame, skill);
        ++frames;
    }
    // For example, 10 radians a second would give 3.14159 / 0.16667 = 18.85, so 18 to 20 frames
    // would pass.
    const int least = static_cast<int>(std::floor(3.14159265f / (skill.turnRadiansPerSecond * kFrame)));
    EXPECT_GE(frames, least);
    EXPECT_LE(frames, least + 2);
}

TEST(BotThumb, AStickAtRestTakesTheWantedDirectionAtOnce) {
    const BotSkill skill;
    constexpr float kFrame = 1.0f / 60.0f;
    const Vector2 first = MoveStick(Vector2::zero(), {-3.0f, 4.0f}, kFrame, skill);
    EXPECT_NEAR(first.magnitude(), skill.stickLengthPerSecond * kFrame, 1e-5f);
    EXPECT_NEAR(first.normalized().x, -0.6f, 1e-5f);
    EXPECT_NEAR(first.normalized().y, 0.8f, 1e-5f);
    EXPECT_EQ(MoveStick(Vector2::zero(), Vector2::zero(), kFrame, skill), Vector2::zero());
}

}  // namespace
}  // namespace wb
