#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "platform/core/DevicePreferences.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "run/RunHud.h"
#include "world/ObjectPool.h"

namespace wb::test {
namespace {

// From the menu into a run, as a player does: PLAY, then frames until the run has started.
void Play(MenuFixture& game) {
    ASSERT_TRUE(game.Tap("PlayButton"));
    for (int frame = 0; frame < 10 && game.scene().name() != kGameSceneName; ++frame) game.Frame();
    ASSERT_EQ(game.scene().name(), kGameSceneName);
    game.Frame();
}

// A hero of a high level standing still is lost within seconds; returns when its panel's buttons show.
void LoseTheRun(MenuFixture& game) {
    ASSERT_TRUE(game.engine.RunUntil([&] { return GameManager::gm->hud->losePanel->activeSelf(); }, 120.0f));
    game.RunFor(1.0f);
}

// The page hands the kept replay to the player from the end panel; a desktop, which keeps it as a file in
// the data folder, shows no such button.
TEST(SceneFlow, TheEndPanelOffersTheReplayWhereTheDeviceCanSaveIt) {
    for (const bool canSave : {true, false}) {
        SCOPED_TRACE(canSave);
        MenuFixture game;
        int offers = 0;
        if (canSave) game.engine.device().offerReplay = [&offers] { ++offers; };
        PlayerData record = DefaultPlayerRecord(0);
        record.playerLevel = 40;
        WritePlayerRecord(game.engine.store(), record);
        game.Load();
        Play(game);
        LoseTheRun(game);
        const GameObject* button = game.Find("LoseReplayButton");
        EXPECT_EQ(button != nullptr && button->activeInHierarchy(), canSave);
        if (canSave) {
            ASSERT_TRUE(game.Tap("LoseReplayButton"));
            EXPECT_EQ(offers, 1);
        }
    }
}

TEST(SceneFlow, MenuThenRunThenHomeBringsTheMenuBackWithTheRunsMoney) {
    MenuFixture game;
    PlayerData record = DefaultPlayerRecord(100);
    record.playerLevel = 40;
    WritePlayerRecord(game.engine.store(), record);
    game.Load();
    Play(game);
    EXPECT_EQ(GameManager::gm->level, 40);
    PlayerController::playerController->playerStats->SetMoney(60, false);
    LoseTheRun(game);
    // A paused run still goes home unpaused.
    GameManager::gm->OpenSettingsPanel();
    ASSERT_TRUE(game.Tap("LoseHomeButton"));
    game.Frame();
    ASSERT_EQ(game.scene().name(), kMenuSceneName);
    EXPECT_EQ(game.engine.time().timeScale, 1.0f);
    // Nothing of the run survives the change but the store.
    EXPECT_EQ(GameManager::gm, nullptr);
    EXPECT_EQ(LevelManager::levelManager, nullptr);
    EXPECT_EQ(PlayerController::playerController, nullptr);
    EXPECT_EQ(ObjectPool::SharedInstance, nullptr);
    EXPECT_GE(game.menu().wallet(), 160);
    EXPECT_EQ(game.TextOf("MenuMoneyText"), std::to_string(game.Stored().playerMoney));
    EXPECT_EQ(game.TextOf("MenuLevelText"), "LEVEL 40");
}

TEST(SceneFlow, TryAgainReplaysTheRunAndNextLevelPlaysTheNextOne) {
    MenuFixture game;
    PlayerData record = DefaultPlayerRecord(0);
    record.playerLevel = 40;
    WritePlayerRecord(game.engine.store(), record);
    game.Load();
    Play(game);
    LoseTheRun(game);
    const int loads = game.engine.scenes().loadCount();
    ASSERT_TRUE(game.Tap("LoseRestartButton"));
    game.Frame();
    EXPECT_EQ(game.engine.scenes().loadCount(), loads + 1);
    EXPECT_EQ(game.scene().name(), kGameSceneName);
    EXPECT_FALSE(GameManager::gm->isGameFinish);
    EXPECT_EQ(GameManager::gm->level, 40);

    GameManager::gm->Win();
    ASSERT_TRUE(game.engine.RunUntil([&] { return GameManager::gm->hud->winPanel->activeSelf(); }, 10.0f));
    game.RunFor(2.0f);
    ASSERT_TRUE(game.Tap("WinRestartButton"));
    game.Frame();
    EXPECT_EQ(GameManager::gm->level, 41);
}

}  // namespace
}  // namespace wb::test
