/*
 * Checks screen effects by comparing whole pictures of one running scene. Each test plays the
 * seeded game for 60 frames, draws it, changes a single value and draws again, so a difference can
 * be put down to that value. Drawing does not advance the game; only running frames does, which is
 * why two draws in a row can be required to match byte for byte.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backends/gl/GlSceneSuite.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// The real game scene a second in, drawn off-screen: what the effects add to the picture.
class FeelRender : public test::GlSceneSuite<kWidth, kHeight> {
protected:
    test::GlTestContext& context = *sharedContext;
    test::GameSceneFixture game{7};

    void Play(const int frames) {
        // The screen takes the size of the render target before the scene loads, so game and
        // picture agree on dimensions.
        game.engine.screen().width = kWidth;
        game.engine.screen().height = kHeight;
        game.Load();
        game.Frames(frames);
    }

    std::vector<uint8_t> Draw() {
        sharedRenderer->Render(game.scene(), kWidth, kHeight);
        return context.ReadAll();
    }

    // The share of red in the pixels of a column `x` over the middle half of the image.
    static float RedShare(const std::vector<uint8_t>& pixels, const int x) {
        long red = 0;
        long all = 0;
        // Rows 120 to 359 of 480, which leaves out the top and bottom quarters.
        for (int y = kHeight / 4; y < kHeight * 3 / 4; ++y) {
            const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4u;
            red += pixels[i];
            all += pixels[i] + pixels[i + 1] + pixels[i + 2];
        }
        // Neutral grey gives about 0.33, pure red 1; an all-black column has no sum to divide by
        // and counts as 0.
        return all > 0 ? static_cast<float>(red) / static_cast<float>(all) : 0.0f;
    }
};

TEST_F(FeelRender, LowHealthReddensTheEdgesOfTheScreenAndNotItsMiddle) {
    if (!context.ok()) GTEST_SKIP() << "no display";
    Play(60);
    const std::vector<uint8_t> healthy = Draw();
    game.hero().playerStats->hp = 0.1f * game.hero().startHp;
    // The new health reaches the picture only through the game's own update, so frames must run
    // before the second draw.
    game.Frames(2);
    const std::vector<uint8_t> low = Draw();
    // The columns one pixel in from the left and right borders, 1 and 268.
    for (const int x : {1, kWidth - 2}) {
        SCOPED_TRACE(x);
        EXPECT_LT(RedShare(healthy, x), 0.4f) << "the ground is green";
        EXPECT_GT(RedShare(low, x), RedShare(healthy, x) + 0.15f) << "the edge is red";
    }
    EXPECT_NEAR(RedShare(low, kWidth / 2 + 40), RedShare(healthy, kWidth / 2 + 40), 0.05f)
        << "the middle stays as it was";
}

TEST_F(FeelRender, TheViewOffsetMovesThePictureAndNotTheCamera) {
    if (!context.ok()) GTEST_SKIP() << "no display";
    Play(60);
    Camera& camera = *Camera::main(game.scene());
    const std::vector<uint8_t> still = Draw();
    // This comparison must hold first: if two unchanged draws differed, the inequality below would
    // prove nothing about the offset.
    EXPECT_EQ(Draw(), still) << "the same frame draws the same picture";
    const Vector3 position = camera.transform().position();
    camera.viewOffset = {0.4f, 0.3f, 0.0f};
    const std::vector<uint8_t> shaken = Draw();
    EXPECT_NE(shaken, still);
    EXPECT_EQ(camera.transform().position(), position);
    camera.viewOffset = Vector3::zero();
    EXPECT_EQ(Draw(), still) << "back at rest, the picture is back";
}

}  // namespace
}  // namespace wb
