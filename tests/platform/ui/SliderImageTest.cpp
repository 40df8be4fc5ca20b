/*
 * Checks how a slider turns its value into the rectangle of its fill, and which part of an image a
 * fill amount leaves visible. The slider tests use a real canvas: they change value, bounds or
 * direction and read the fill's screen rectangle. The image tests need no scene; they set the fill
 * fields of a lone Image and ask for its cut rectangle or whether a point is covered, in
 * coordinates from 0 to 1 with the origin at the lower left.
 */
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"

namespace wb::test {
namespace {

// A 400×40 bar at (100,100) whose fill spans it.
class UiSlider : public UiFixture {
protected:
    UiSlider() : slider(UiFactory::CreateSlider(root(), "HpSlider", Color::black(), Color::red())) {
        // With a width of 400, the horizontal fill is 400 times the normalised value, so a quarter
        // is 100 pixels.
        Place(RectOf(slider), Rect(100, 100, 400, 40));
    }
    Slider& slider;
};

TEST_F(UiSlider, ValueIsClampedAndTheFillFollowsIt) {
    struct Case {
        float min;
        float max;
        bool whole;
        float set;
        float expectedValue;
        float expectedNormalized;
    };
    const Case cases[] = {
        {0, 1, false, 0.75f, 0.75f, 0.75f},
        {0, 1, false, 1.5f, 1.0f, 1.0f},
        {0, 1, false, -0.2f, 0.0f, 0.0f},
        {50, 150, false, 75, 75, 0.25f},
        {0, 10, true, 3.6f, 4, 0.4f},
        {2, 2, false, 5, 2, 0.0f},  // no range: the fill is empty rather than a division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        // Bounds and rounding must be set before the value, because SetValue clamps against them:
        // 75 under the bounds 0..1 of an earlier case would become 1.
        slider.minValue = c.min;
        slider.maxValue = c.max;
        slider.wholeNumbers = c.whole;
        slider.SetValue(c.set);
        EXPECT_NEAR(slider.value(), c.expectedValue, 1e-5f);
        EXPECT_NEAR(slider.normalizedValue(), c.expectedNormalized, 1e-5f);
        // For 75 in 50..150 the normalised value is (75 - 50) / (150 - 50) = 0.25, a fill 100
        // wide. With whole numbers, 3.6 becomes 4 of 10, so 160 wide.
        ExpectRectNear(slider.fillRect->ScreenRect(), Rect(100, 100, 400 * c.expectedNormalized, 40));
    }
}

TEST_F(UiSlider, EveryDirectionGrowsFromItsStart) {
    struct Case {
        Slider::Direction direction;
        Rect expected;
    };
    // A quarter of the bar is 100 wide or 10 high. Fills that start at the far edge move their
    // corner instead: 500 - 100 = 400 from the right, 140 - 10 = 130 from the top.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, {100, 100, 100, 40}},
        {Slider::Direction::RightToLeft, {400, 100, 100, 40}},
        {Slider::Direction::BottomToTop, {100, 100, 400, 10}},
        {Slider::Direction::TopToBottom, {100, 130, 400, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // Back to the whole bar first, so that a cut left on the other axis by the previous
        // direction does not shrink this rectangle.
        slider.fillRect->StretchToParent();
        slider.direction = c.direction;
        // From the second case on the value is already 0.25, so SetValue has to lay out the fill
        // even when the value does not change.
        slider.SetValue(0.25f);
        ExpectRectNear(slider.fillRect->ScreenRect(), c.expected);
    }
}

TEST_F(UiSlider, BoundsChangedLaterAreShownByTheNextFrame) {
    slider.SetValue(1.0f);
    slider.maxValue = 4.0f;
    // The fill is read only after this step, which is what brings it into line with the new bound:
    // 1 in 0..4 is a quarter, 100 of 400 pixels.
    engine.Step(kFrame);
    EXPECT_NEAR(slider.normalizedValue(), 0.25f, 1e-5f);
    ExpectRectNear(slider.fillRect->ScreenRect(), Rect(100, 100, 100, 40));
}

TEST(UiImage, HorizontalAndVerticalFillsCutTheSquareFromTheirOrigin) {
    struct Case {
        Image::Type type;
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expected;
    };
    using T = Image::Type;
    using M = Image::FillMethod;
    // Origin 1 measures from the far edge, so 0.3 starts at 1 - 0.3 = 0.7. Amounts are clamped to
    // 0..1: 1.7 shows the whole image and -1 leaves zero width at full height.
    const Case cases[] = {
        {T::Filled, M::Horizontal, 0, 0.3f, {0, 0, 0.3f, 1}},
        {T::Filled, M::Horizontal, 1, 0.3f, {0.7f, 0, 0.3f, 1}},
        {T::Filled, M::Vertical, 0, 0.6f, {0, 0, 1, 0.6f}},
        {T::Filled, M::Vertical, 1, 0.6f, {0, 0.4f, 1, 0.6f}},
        {T::Filled, M::Horizontal, 0, 1.7f, {0, 0, 1, 1}},
        {T::Filled, M::Horizontal, 0, -1.0f, {0, 0, 0, 1}},
        {T::Simple, M::Horizontal, 0, 0.3f, {0, 0, 1, 1}},  // only a filled image is cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount);
        Image image;
        image.type = c.type;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        // Tighter than the default tolerance of 0.001, which is meant for pixels; here the whole
        // image is one unit wide.
        ExpectRectNear(image.FillUvRect(), c.expected, 1e-5f);
    }
}

TEST(UiImage, RadialFillSweepsFromItsOriginInItsDirection) {
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        Vector2 uv;
        bool covered;
    };
    // Points near the middle of each side, a quarter turn apart as seen from the centre. An amount
    // of 0.3 therefore just passes the first neighbour at 0.25, while 0.45 and 0.55 lie on either
    // side of the opposite point at 0.5.
    const Vector2 bottom{0.5f, 0.1f}, left{0.1f, 0.5f}, top{0.5f, 0.9f}, right{0.9f, 0.5f};
    // clang-format off
    const Case cases[] = {
        {0, true,  0.3f,  left,   true},   // clockwise from the bottom reaches the left first
        {0, true,  0.3f,  right,  false},
        {0, false, 0.3f,  right,  true},   // counter-clockwise reaches the right first
        {0, false, 0.3f,  left,   false},
        {0, true,  0.55f, top,    true},
        {0, true,  0.45f, top,    false},
        {2, true,  0.3f,  right,  true},   // from the top, clockwise, the right comes first
        {1, false, 0.3f,  top,    true},   // from the right, counter-clockwise, the top comes first
        {3, true,  0.01f, bottom, false},
        {0, true,  0.0f,  bottom, false},
        {0, true,  1.0f,  right,  true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " cw " << c.clockwise << " amount "
                                        << c.amount << " at " << c.uv.x << "," << c.uv.y);
        Image image;
        image.type = Image::Type::Filled;
        image.fillMethod = Image::FillMethod::Radial360;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        // At amount 0 even a point exactly on the starting direction is not covered.
        EXPECT_EQ(image.FillCovers(c.uv), c.covered);
    }
}

}  // namespace
}  // namespace wb::test
