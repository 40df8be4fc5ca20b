/*
 * Checks wb::Evaluate, which maps a progress t to an eased value, in three ways that cover for
 * each other. A table pins single points of the curves, a second test demands exact ends and
 * clamping for the whole list of eases, and a third compares the in, out and in-out curves of a
 * family with one another between the ends.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

using wb::Ease;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the published curves, so a wrong constant or a swapped half shows.
TEST(TweenEase, MatchesTheStandardCurvesAtChosenPoints) {
    // Most in-out entries at 0.25 are half the in curve at 0.5: InOutQuad gives 0.25 / 2 = 0.125,
    // and 0.75 mirrors it as 1 - 0.125 = 0.875. Back and elastic break this pattern, since their
    // in-out curves use constants of their own: half of InBack's -0.0876975 is about -0.0438, but
    // InOutBack expects -0.09968184.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::Unset, 0.5f, 0.75f},  // no ease set plays as out-quad
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.06698730f},
        {Ease::InBack, 0.5f, -0.0876975f},  // the dip below 0 before it sets off
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.09968184f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.01196944f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(wb::Evaluate(c.ease, c.t), c.expected, 2e-6f)
            << "ease " << static_cast<int>(c.ease) << " at t = " << c.t;
}

constexpr Ease kAllEases[] = {
    Ease::Unset,     Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,
    Ease::OutQuart,  Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,
    Ease::OutExpo,   Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,
    Ease::OutBack,   Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,
    Ease::OutBounce, Ease::InOutBounce,
};
// The list is kept by hand, and only eases in it get the end checks below; adding or dropping one
// means changing this count too.
static_assert(std::size(kAllEases) == 32, "Unset and the 31 curves");

TEST(TweenEase, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const Ease ease : kAllEases) {
        // Exact equality is deliberate. The plain exponential 2^(10(t - 1)) gives 1/1024 at t = 0,
        // not 0, so a curve that relies on its formula alone at the ends fails here.
        EXPECT_EQ(wb::Evaluate(ease, 0.0f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(wb::Evaluate(ease, 1.0f), 1.0f) << static_cast<int>(ease);
        // Outside 0..1 the progress is clamped.
        EXPECT_EQ(wb::Evaluate(ease, -0.5f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(wb::Evaluate(ease, 1.5f), 1.0f) << static_cast<int>(ease);
    }
}

struct Family {
    Ease in;
    Ease out;
    Ease inOut;
};

// The out curve is the in curve turned half a turn, and every in-out curve is point-symmetric about
// (0.5, 0.5). Checked over the whole range, these catch a wrong formula in any half of any family.
TEST(TweenEase, OutMirrorsInAndInOutIsSymmetric) {
    // Linear and Unset are left out because they have no in, out and in-out forms to compare.
    const Family families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const Family& f : families) {
        // Steps of 1/40 from 0.025 to 0.975; the ends are left to the exact test above.
        for (int i = 1; i < 40; ++i) {
            const float t = static_cast<float>(i) / 40.0f;
            // With the bounce values from the table, OutBounce at 0.5 is 0.765625 = 1 - 0.234375,
            // where 0.234375 is InBounce at 0.5.
            EXPECT_NEAR(wb::Evaluate(f.out, t), 1.0f - wb::Evaluate(f.in, 1.0f - t), 2e-5f)
                << static_cast<int>(f.out) << " at " << t;
            EXPECT_NEAR(wb::Evaluate(f.inOut, t) + wb::Evaluate(f.inOut, 1.0f - t), 1.0f, 2e-5f)
                << static_cast<int>(f.inOut) << " at " << t;
        }
        // The loop meets the middle at i = 20, but its sum there only holds the value to within
        // 1e-5 of 0.5; this check is ten times tighter.
        EXPECT_NEAR(wb::Evaluate(f.inOut, 0.5f), 0.5f, 1e-6f) << static_cast<int>(f.inOut);
    }
}

}  // namespace
