/*
 * Checks how the canvas derives its scale from the screen size and how that scale carries over to
 * the rectangles under it. Each test replaces engine.screen() and reads the canvas at once,
 * without a Step, so the scale must follow the current screen rather than a value kept from an
 * earlier frame.
 */
#include <cmath>

#include "platform/ui/UiFixture.h"

namespace wb::test {
namespace {

using UiCanvas = UiFixture;

struct ScaleCase {
    const char* name;
    int width;
    int height;
    float match;
    float expected;
};

// The expected factor is (width/1080)^(1-match) × (height/1920)^match. For 1080×3840 at 0.75 the
// ratios are 1 and 2, which gives 2^0.75, about 1.68.
TEST_F(UiCanvas, ScaleFactorBlendsWidthAndHeightRatios) {
    const ScaleCase cases[] = {
        {"reference size", 1080, 1920, 0.5f, 1.0f},
        {"half size", 540, 960, 0.5f, 0.5f},
        {"double size", 2160, 3840, 0.5f, 2.0f},
        // Ratios 16/9 and 9/16: their geometric mean is 1, their arithmetic mean would not be.
        {"landscape, blended", 1920, 1080, 0.5f, 1.0f},
        {"landscape, match width", 1920, 1080, 0.0f, 1920.0f / 1080.0f},
        {"landscape, match height", 1920, 1080, 1.0f, 1080.0f / 1920.0f},
        {"tall phone, blended", 1170, 2532, 0.5f, std::sqrt(1170.0f / 1080.0f * 2532.0f / 1920.0f)},
        {"tall phone, match width", 1080, 2400, 0.0f, 1.0f},
        {"tall phone, match height", 1080, 2400, 1.0f, 1.25f},
        {"three quarters toward height", 1080, 3840, 0.75f, std::pow(2.0f, 0.75f)},
        {"minimised window", 0, 0, 0.5f, 1.0f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine.screen() = Screen{c.width, c.height, 3.0f};
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
        // A 0×0 window falls back to scale 1, so size times scale has no screen size to match
        // there.
        if (c.width > 0) {
            EXPECT_NEAR(canvas->size().x * c.expected, static_cast<float>(c.width), 1e-2f);
            EXPECT_NEAR(canvas->size().y * c.expected, static_cast<float>(c.height), 1e-2f);
            // Whatever the scale, the canvas spans the screen in pixels.
            ExpectRectNear(root().ScreenRect(),
                           Rect(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)), 1e-2f);
        }
    }
}

TEST_F(UiCanvas, ReferenceUnitsBecomePixelsThroughTheScale) {
    engine.screen() = Screen{1170, 2532, 3.0f};
    // About 1.195, the square root of 1.083 × 1.319, so the 300-unit bar is about 358.6 pixels
    // wide.
    const float scale = canvas->scaleFactor();
    Image& bar = ImageAt(root(), "Bar", Rect(100, 200, 300, 40));
    ExpectRectNear(bar.rectTransform().ScreenRect(), Rect(100 * scale, 200 * scale, 300 * scale, 40 * scale));
    // A top-right badge stays in the top-right corner on any screen.
    RectTransform& badge = UiFactory::CreateRect(root(), "Badge");
    // With anchors and pivot both at (1,1), the badge's own top-right corner is pinned to that of
    // the canvas, and its size grows only down and to the left.
    badge.SetAnchors(Vector2::one(), Vector2::one());
    badge.pivot = Vector2::one();
    badge.sizeDelta = {50, 50};
    const Rect r = badge.ScreenRect();
    EXPECT_NEAR(r.xMax(), 1170.0f, 1e-2f);
    EXPECT_NEAR(r.yMax(), 2532.0f, 1e-2f);
    EXPECT_NEAR(r.width, 50 * scale, 1e-3f);
}

}  // namespace
}  // namespace wb::test
