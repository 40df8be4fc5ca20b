/*
 * Drives the settings panel through the real game scene with a simulated Escape key and simulated
 * application pauses, then reads back the panel's active flag and the time scale. Each test owns a
 * fresh engine, loads the scene and runs ten frames before it acts. Input and pauses are set
 * between frames, and the panel is checked after at least one more frame has run.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

// Press and release get a frame each, so the key is seen down and then up, and the next press
// counts as a new one.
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
    EXPECT_TRUE(game.gm().hud->settingsPanel->activeSelf());
    EXPECT_EQ(game.engine.time().timeScale, 0.0f);
    // Held down, it acts once.
    game.engine.input().PressKey(Key::Escape);
    game.Frames(5);
    game.engine.input().ReleaseKey(Key::Escape);
    EXPECT_FALSE(game.gm().hud->settingsPanel->activeSelf());
    EXPECT_EQ(game.engine.time().timeScale, 1.0f);
}

TEST(RunSettingsShortcut, DoesNothingOnceTheRunIsOver) {
    test::GameSceneFixture game;
    game.Load();
    game.Frames(10);
    // Only the flag is set, with no ending played out, so the time scale is still 1 and a change
    // would have to come from the key.
    game.gm().isGameFinish = true;
    TapEscape(game);
    EXPECT_FALSE(game.gm().hud->settingsPanel->activeSelf());
    EXPECT_EQ(game.engine.time().timeScale, 1.0f);
}

TEST(RunSettingsShortcut, LeavingTheGameOpensTheSettingsPanelAndComingBackKeepsItOpen) {
    test::GameSceneFixture game;
    game.Load();
    game.Frames(10);
    // A finger is down through one frame, so the pause below has something to release.
    game.engine.input().PressPointer(1, {100.0f, 100.0f});
    game.Frame();
    // Hidden and shown again before the next frame (the page draws nothing while hidden): both arrive.
    game.engine.SetApplicationPaused(true);
    EXPECT_TRUE(game.engine.input().pointers().empty()) << "held fingers are let go at once";
    game.engine.SetApplicationPaused(false);
    game.Frame();
    EXPECT_TRUE(game.gm().hud->settingsPanel->activeSelf());
    EXPECT_EQ(game.engine.time().timeScale, 0.0f);
    game.Frames(30);
    EXPECT_TRUE(game.gm().hud->settingsPanel->activeSelf()) << "only the player closes it";
    // Leaving again with the panel open must not toggle it shut.
    game.engine.SetApplicationPaused(true);
    game.Frame();
    EXPECT_TRUE(game.gm().hud->settingsPanel->activeSelf());
}

TEST(RunSettingsShortcut, LeavingAFinishedRunOpensNothing) {
    test::GameSceneFixture game;
    game.Load();
    game.Frames(10);
    game.gm().isGameFinish = true;
    game.engine.SetApplicationPaused(true);
    game.Frame();
    EXPECT_FALSE(game.gm().hud->settingsPanel->activeSelf());
}

}  // namespace
}  // namespace wb
