#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

void TapEscape(test::GameSceneFixture& game) {
    game.engine.input().PressKey(Key::Escape);
    game.Frame();
    game.engine.input().ReleaseKey(Key::Escape);
    game.Frame();
}

TEST(RunSettingsShortcut, EscapeOpensThenClosesTheSettingsPanel) {
    test::GameSceneFixture game;
    game.Load();
    game.Frames(10);
    TapEscape(game);
    EXPECT_TRUE(game.gm().settingsPanel->activeSelf());
    EXPECT_EQ(game.engine.time().timeScale, 0.0f);
    // Held down, it acts once.
    game.engine.input().PressKey(Key::Escape);
    game.Frames(5);
    game.engine.input().ReleaseKey(Key::Escape);
    EXPECT_FALSE(game.gm().settingsPanel->activeSelf());
    EXPECT_EQ(game.engine.time().timeScale, 1.0f);
}

TEST(RunSettingsShortcut, DoesNothingOnceTheRunIsOver) {
    test::GameSceneFixture game;
    game.Load();
    game.Frames(10);
    game.gm().isGameFinish = true;
    TapEscape(game);
    EXPECT_FALSE(game.gm().settingsPanel->activeSelf());
    EXPECT_EQ(game.engine.time().timeScale, 1.0f);
}

}  // namespace
}  // namespace wb
