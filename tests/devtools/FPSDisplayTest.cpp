#include "devtools/FPSDisplay.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "support/TestScene.h"

namespace wb {
namespace {

struct FpsLabel : ::testing::Test {
    test::TestScene world;
    Text* label = nullptr;
    FPSDisplay* fps = nullptr;

    FpsLabel() {
        Canvas& canvas = UiFactory::CreateCanvas(*world.scene);
        label = &UiFactory::CreateText(canvas.rectTransform(), "FPS");
        fps = &label->gameObject().AddComponent<FPSDisplay>();
    }
};

TEST_F(FpsLabel, ShowsTheRateOverTheLastFiftyFrames) {
    EXPECT_EQ(fps->fpsText, label);
    // The empty slots count as 0 at first, so the label starts high.
    world.Frames(10, 1.0f / 60.0f);
    EXPECT_EQ(label->text, "300");
    world.Frames(40, 1.0f / 60.0f);
    EXPECT_EQ(label->text, "60");
    // The window moves on: fifty frames later only the new rate counts.
    world.Frames(50, 1.0f / 30.0f);
    EXPECT_EQ(label->text, "30");
}

TEST_F(FpsLabel, ShowsZeroWhileEveryStoredFrameTimeIsZero) {
    world.engine.time().timeScale = 0.0f;
    world.Frames(3);
    EXPECT_FLOAT_EQ(fps->CalculateFPS(), 0.0f);
    EXPECT_EQ(label->text, "0");
    world.Frames(60);
    EXPECT_EQ(label->text, "0");
}

TEST_F(FpsLabel, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float sum;
        const char* shown;
    };
    // 50 / sum: 12.5 → 12, 2.5 → 2, 0.5 → 0; 16.7 → 17, not cut off.
    for (const Case c : {Case{4.0f, "12"}, Case{20.0f, "2"}, Case{100.0f, "0"}, Case{3.0f, "17"}}) {
        fps->frameDeltaTimeArray.fill(0.0f);
        fps->frameDeltaTimeArray[0] = c.sum;
        // The next frame stores its own time in slot lastFrameIndex; keep slot 0 by starting at 1.
        fps->lastFrameIndex = 1;
        world.engine.time().timeScale = 0.0f;
        world.Frame();
        EXPECT_EQ(label->text, c.shown) << "sum " << c.sum;
    }
}

}  // namespace
}  // namespace wb
