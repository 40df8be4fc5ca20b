#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/ui/Affine3.h"
#include "platform/ui/Canvas.h"
#include "support/Expectations.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

// The bar over the hero of the real game scene, steered as a player holds a key: the camera lags the hero,
// so it is never straight behind it, and the bar must still lie square to the camera's image, its long edge
// level on the screen.
TEST(PlayerHealthBar, StaysSquareToTheCameraWhileTheCameraLagsTheHero) {
    for (const Vector2 stick : {Vector2(1.0f, 0.0f), Vector2(-0.6f, 0.8f), Vector2(0.7f, -0.7f)}) {
        SCOPED_TRACE(std::to_string(stick.x) + ", " + std::to_string(stick.y));
        test::GameSceneFixture game;
        game.Load();
        game.Frame();
        const Transform& camera = Camera::main(game.scene())->transform();
        const Canvas& bar = *game.hero().hpCanvas->GetComponent<Canvas>();
        const Vector3 startOffset = camera.position() - game.hero().transform().position();

        game.engine.input().SetAxis(stick);
        for (int frame = 0; frame < 60; ++frame) {
            game.Frame();
            const Affine3 plane = bar.worldMatrix();
            test::ExpectNear(plane.xAxis.normalized(), camera.right(), 1e-3f);
            test::ExpectNear(plane.yAxis.normalized(), camera.up(), 1e-3f);
            test::ExpectNear(plane.zAxis.normalized(), camera.forward(), 1e-3f);
            if (testing::Test::HasFailure()) return;
        }
        // The camera really was off its resting place behind the hero.
        const Vector3 offset = camera.position() - game.hero().transform().position();
        EXPECT_GT((offset - startOffset).magnitude(), 1.0f);
    }
}

}  // namespace
}  // namespace wb
