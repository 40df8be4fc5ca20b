/*
 * Plays the seeded game scene, draws it into an off-screen picture and looks for things at the
 * places where the game says they are. World positions go through the main camera and interface
 * elements through a freshly built draw list, and both end as pixel coordinates into the last
 * picture read back. Lit objects are matched by chroma, interface parts by channel values or
 * brightness. A test must therefore play first, then draw, and only then sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "backends/gl/GlSceneSuite.h"
#include "content/Content.h"
#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A colour's hue and saturation without its brightness: lighting and shading scale a flat colour, so the
// share of each channel survives them.
struct Chroma {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    static Chroma Of(const float r, const float g, const float b) {
        // The floor keeps black from dividing by zero; it comes out as three zeros, which is far
        // from the chroma of a real colour.
        const float sum = std::max(r + g + b, 1e-3f);
        return {r / sum, g / sum, b / sum};
    }
    static Chroma Of(const Color c) { return Of(c.r, c.g, c.b); }
    // Bytes and unit floats can be compared because the sum divides the scale out: pixel (200,
    // 100, 100) and colour (1, 0.5, 0.5) both give (0.5, 0.25, 0.25).
    static Chroma Of(const test::GlPixel p) {
        return Of(static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b));
    }
    // The sum of the three share differences: 0 for the same chroma, 2 between pure red and pure
    // green.
    float DistanceTo(const Chroma o) const {
        return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b);
    }
};

// The real game scene, seeded, played for a few seconds and drawn once off-screen at phone size.
class GameSceneRender : public test::GlSceneSuite<kWidth, kHeight> {
protected:
    test::GlTestContext& context = *sharedContext;
    test::GameSceneFixture game{7};
    // Holds the picture of the latest draw. It is empty until then and does not follow later
    // frames, so sampling needs a draw after the last frame played.
    std::vector<uint8_t> pixels;

    void Play(const int frames) {
        // Set before loading and equal to the render target, so that screen points and interface
        // rectangles can be used directly as pixel positions.
        game.engine.screen().width = kWidth;
        game.engine.screen().height = kHeight;
        game.Load();
        game.Frames(frames);
    }

    void Draw() {
        sharedRenderer->Render(game.scene(), kWidth, kHeight);
        pixels = context.ReadAll();
    }

    test::GlPixel At(const int x, const int y) const {
        // Four bytes per pixel, row after row: (10, 2) starts at (2 * 540 + 10) * 4 = 4360.
        // Coordinates are not checked here, so callers must stay inside the picture.
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4u;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    // How many pixels of the square of half-size `reach` around (x, y) have a chroma within `tolerance` of
    // `colour`'s.
    int CountNear(const int x, const int y, const int reach, const Color colour,
                  const float tolerance) const {
        const Chroma want = Chroma::Of(colour);
        int count = 0;
        // The square is cut at the picture's borders, so a point near or beyond an edge tests
        // fewer pixels, or none, instead of reading out of range.
        for (int py = std::max(0, y - reach); py <= std::min(kHeight - 1, y + reach); ++py)
            for (int px = std::max(0, x - reach); px <= std::min(kWidth - 1, x + reach); ++px)
                count += Chroma::Of(At(px, py)).DistanceTo(want) < tolerance ? 1 : 0;
        return count;
    }

    // The result's x and y are pixels; its z tells whether the point lies in front of the camera,
    // which callers must check when that is not certain.
    Vector3 OnScreen(const Vector3 world) const {
        return Camera::main(game.scene())->WorldToScreenPoint(world);
    }

    // The screen rectangle of the interface element named `name`.
    Rect ScreenRectOf(const std::string& name) {
        // Rebuilt on every call, so the rectangle reflects the interface as it stands now. The
        // first drawn item with the name wins.
        drawList.Build(*game.scene().FindObjectOfType<EventSystem>());
        for (const UiDrawList::Item& item : drawList.items())
            if (item.graphic->gameObject().name == name) return item.screenRect;
        // Records a failure without ending the test; the caller goes on with an empty rectangle.
        ADD_FAILURE() << name << " is not drawn";
        return {};
    }

    const Content& content() const { return test::GameSceneFixture::SharedContent(); }

private:
    UiDrawList drawList;
};

TEST_F(GameSceneRender, DrawsTheHeroTheEnemiesTheGroundAndTheInterfaceWhereTheyAre) {
    if (!context.ok()) GTEST_SKIP() << "no display";
    Play(240);
    Draw();

    {
        SCOPED_TRACE("the hero in its body colour where it stands");
        // Raised from the hero's position by 0.8 so that the sampled square is centred on the body
        // rather than on the ground point.
        const Vector3 hero = OnScreen(game.hero().transform().position() + Vector3(0.0f, 0.8f, 0.0f));
        EXPECT_GT(CountNear(static_cast<int>(hero.x), static_cast<int>(hero.y), 20, content().hero.bodyColor,
                            0.12f),
                  40);
    }
    {
        SCOPED_TRACE("every enemy on screen in its kind's colour");
        int onScreen = 0;
        int seen = 0;
        for (const EnemyController* enemy : game.gm().enemies) {
            const Vector3 p = OnScreen(enemy->transform().position() + Vector3(0.0f, 0.6f, 0.0f));
            // Clear of the edges and of the interface rows at the top.
            if (p.z <= 0.0f || p.x < 30 || p.x > kWidth - 30 || p.y < 30 || p.y > kHeight - 260) continue;
            ++onScreen;
            // The enemy's pool index leads to its pool entry, that entry's kind to the model, and
            // the model to the expected body colour.
            const std::string& kind = content().pools.enemies[static_cast<size_t>(enemy->poolIndex)].kind;
            const Color body = content().FindEnemyKind(kind)->model.body;
            // More than 20 matches among the 45 * 45 = 2025 pixels are enough, which leaves room
            // for other parts and shading.
            seen += CountNear(static_cast<int>(p.x), static_cast<int>(p.y), 22, body, 0.12f) > 20 ? 1 : 0;
        }
        // Without this, a run with no enemy in view would pass the next check as 0 == 0.
        ASSERT_GE(onScreen, 2) << "the seeded run should have enemies in view";
        EXPECT_EQ(seen, onScreen);
    }
    {
        SCOPED_TRACE("the ground in the theme colour between the actors");
        const Color ground = content().groundThemes.front().groundColor;
        // A reach of 60 gives a square of 121 * 121 pixels, and more than half of them, 7320, must
        // show the ground.
        EXPECT_GT(CountNear(kWidth / 2, kHeight / 4, 60, ground, 0.1f), 121 * 121 / 2);
    }
    {
        SCOPED_TRACE("the quota bar, the coin icon and the settings button at the top");
        const Rect bar = ScreenRectOf("QuotaBarBack");
        const test::GlPixel back =
            At(static_cast<int>(bar.x + bar.width * 0.9f), static_cast<int>(bar.y + 4));
        EXPECT_LT(back.Brightness(), 200) << "the bar's dark back over the ground";
        const Rect coin = ScreenRectOf("CoinIcon");
        const test::GlPixel gold =
            At(static_cast<int>(coin.x + coin.width * 0.2f), static_cast<int>(coin.y + coin.height * 0.5f));
        EXPECT_GT(gold.r, 180);
        EXPECT_GT(gold.g, 120);
        EXPECT_LT(gold.b, 100);
        const Rect settings = ScreenRectOf("SettingsButton");
        int white = 0;
        for (int y = static_cast<int>(settings.y); y < static_cast<int>(settings.y + settings.height); ++y)
            for (int x = static_cast<int>(settings.x); x < static_cast<int>(settings.x + settings.width); ++x)
                white += At(x, y).Brightness() > 700 ? 1 : 0;
        // The icon need not fill its button: bright pixels on more than a fifth of the rectangle
        // suffice.
        EXPECT_GT(white, static_cast<int>(settings.width * settings.height / 5));
    }
}

TEST_F(GameSceneRender, DrawsTheJoystickWhereThePressLands) {
    if (!context.ok()) GTEST_SKIP() << "no display";
    Play(30);
    const Vector2 press{140.0f, 260.0f};
    game.engine.input().PressPointer(0, press);
    // The press gets a frame of its own before the pointer moves, so the base is placed at the
    // press point and the later move shifts only the knob.
    game.Frame();
    game.engine.input().MovePointer(0, press + Vector2(60.0f, 0.0f));
    game.Frame();
    // Drawn while the pointer is still held, 60 pixels right of the press, at (200, 260).
    Draw();
    const Rect base = ScreenRectOf("Background");
    EXPECT_NEAR(base.x + base.width / 2, press.x, 2.0f);
    EXPECT_NEAR(base.y + base.height / 2, press.y, 2.0f);
    // The knob has followed the finger: bright where it is, above the ground.
    EXPECT_GT(At(static_cast<int>(press.x + 60.0f), static_cast<int>(press.y)).Brightness(), 600);
}

}  // namespace
}  // namespace wb
