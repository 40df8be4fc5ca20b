/*
 * Checks how a run starts, how it ends and what it leaves behind in the store, the HUD, the
 * analytics reports, the audio and the loaded scene. A test usually stores a PlayerData record,
 * calls StartRun to build a run from it, then calls GameManager methods directly and moves time on
 * with Frame or RunFor. The record has to be stored before StartRun, because the level and the
 * money multiplier come from it. What an ending does at once is checked right after the call, and
 * what comes later shortly before and after it is due.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "run/RunTestScene.h"

namespace wb {
namespace {

using test::RunFixture;

class RunGameManager : public RunFixture {
protected:
    // A run of stored level 3 with the multiplier of two bought upgrades and 40 coins picked up.
    void StartLevel3With40Coins() {
        // The wallet of 500 is kept apart from the 40 coins, so saved totals tell what was added:
        // 540 is the coins alone, 900 the coins and the win bonus.
        Store(PlayerData({30, 1}, {1.2f, 3}, {50, 1}, 500, 3));
        StartRun();
        stats().money = 40;
    }
};

TEST_F(RunGameManager, CreationSetsFrameRateAndUnpauses) {
    engine.time().timeScale = 0.0f;
    StartRun();
    EXPECT_EQ(engine.time().targetFrameRate, 60);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_EQ(GameManager::gm, engine.activeScene()->FindObjectOfType<GameManager>());
}

TEST_F(RunGameManager, FreshStoreStartsLevelOneWithTheGameSceneDefaultRecord) {
    StartRun();
    EXPECT_EQ(gm().level, 1);
    EXPECT_EQ(stats().hp, 30.0f);
    EXPECT_EQ(stats().bulletDamage, 50.0f);
    EXPECT_EQ(stats().moneyMultiple, 1.0f);
    const PlayerData stored = Stored();
    EXPECT_EQ(stored.playerMoney, 950);
    EXPECT_EQ(stored.playerLevel, 1);
}

TEST_F(RunGameManager, WinPaysTheBonusRaisesTheLevelAndOpensThePanelLater) {
    StartLevel3With40Coins();
    hero().rb->velocity = {3.0f, 0.0f, 4.0f};
    hero().anim->SetBool("isRunning", true);

    gm().Win();
    EXPECT_TRUE(gm().isGameFinish);
    EXPECT_TRUE(lm().dontSpawn);
    EXPECT_EQ(hero().rb->velocity.sqrMagnitude(), 0.0f);
    EXPECT_FALSE(hero().anim->GetBool("isRunning"));
    EXPECT_TRUE(hero().playerAttack->dontAttack);
    // 3 × 100 × 1.2 = 360 on top of the 40 picked up.
    EXPECT_EQ(stats().money, 400);
    // The level goes up only after the bonus is worked out: with level 4 the bonus would be 480
    // and the money 520.
    EXPECT_EQ(gm().level, 4);
    EXPECT_EQ(gm().hud->moneyCountText->text, "400");
    EXPECT_EQ(gm().hud->killCountText->text, "0");
    EXPECT_FALSE(gm().hud->inGamePanel->activeSelf());
    EXPECT_EQ(Stored().playerMoney, 900);
    EXPECT_EQ(Stored().playerLevel, 4);
    EXPECT_TRUE(gm().hud->killedBossText->activeSelf());
    // The banner is active at scale zero because it grows into view; it stands at 1.2 by 0.55 s.
    EXPECT_EQ(gm().hud->killedBossText->transform().localScale().x, 0.0f);

    RunFor(0.55f);
    EXPECT_NEAR(gm().hud->killedBossText->transform().localScale().y, 1.2f, 1e-5f);
    // 0.55 + 0.85 puts the clock at 1.4 s with the panel still closed, and 0.15 more opens it, so
    // it is due between 1.4 and 1.55 s. The completion report comes in the same span, not with the
    // call to Win.
    RunFor(0.85f);
    EXPECT_FALSE(gm().hud->winPanel->activeSelf());
    EXPECT_EQ(ReportKinds().back(), AnalyticsKind::LevelStarted);
    RunFor(0.15f);
    EXPECT_TRUE(gm().hud->winPanel->activeSelf());
    EXPECT_FALSE(gm().hud->killedBossText->activeSelf());
    EXPECT_EQ(ReportKinds(),
              (std::vector<AnalyticsKind>{AnalyticsKind::LevelStarted, AnalyticsKind::LevelCompleted}));
}

TEST_F(RunGameManager, LossSavesTheMoneyAndKeepsTheLevel) {
    StartLevel3With40Coins();
    gm().Lose();
    EXPECT_FALSE(gm().hud->inGamePanel->activeSelf());
    // 500 + 40: a loss adds the coins without a bonus, and the 1.2 multiplier is not applied to
    // them here.
    EXPECT_EQ(Stored().playerMoney, 540);
    EXPECT_EQ(Stored().playerLevel, 3);
    EXPECT_EQ(gm().level, 3);

    RunFor(2.9f);
    EXPECT_FALSE(gm().hud->losePanel->activeSelf());
    EXPECT_EQ(ReportKinds().back(), AnalyticsKind::LevelStarted);
    RunFor(0.15f);
    EXPECT_TRUE(gm().hud->losePanel->activeSelf());
    EXPECT_EQ(ReportKinds(),
              (std::vector<AnalyticsKind>{AnalyticsKind::LevelStarted, AnalyticsKind::LevelFailed}));
}

TEST_F(RunGameManager, AdSceneShowsNoBannerAndSavesNothingAtALoss) {
    options.isAdScene = true;
    StartLevel3With40Coins();
    // Comparing the whole text shows any rewrite of the record, and taking it after the start
    // leaves out whatever the start wrote.
    const std::string before = store().GetString("PlayerData");
    gm().Lose();
    RunFor(3.1f);
    EXPECT_TRUE(gm().hud->losePanel->activeSelf());
    EXPECT_EQ(store().GetString("PlayerData"), before);

    engine.scenes().LoadScene("GameScene");
    Frame();
    gm().Win();
    EXPECT_FALSE(gm().hud->killedBossText->activeSelf());
    RunFor(1.6f);
    EXPECT_TRUE(gm().hud->winPanel->activeSelf());
    EXPECT_FALSE(gm().hud->killedBossText->activeSelf());
    // A win is saved in an ad scene too; its hero keeps the authored multiplier (1 here).
    EXPECT_EQ(Stored().playerLevel, 4);
}

TEST_F(RunGameManager, OnlyTheFirstEndOfTheRunCounts) {
    struct Case {
        const char* name;
        std::vector<bool> wins;  // the calls in order: true Win, false Lose
        AnalyticsKind report;
        int storedLevel;
        int storedMoney;
    };
    const Case cases[] = {
        {"win then lose", {true, false}, AnalyticsKind::LevelCompleted, 4, 900},
        {"lose then win", {false, true}, AnalyticsKind::LevelFailed, 3, 540},
        {"win twice", {true, true}, AnalyticsKind::LevelCompleted, 4, 900},
        {"lose twice", {false, false}, AnalyticsKind::LevelFailed, 3, 540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().DeleteAll();
        StartLevel3With40Coins();
        // Reports pile up over the cases, so the count is taken after the start and only the
        // growth is checked.
        const size_t reportsBefore = reports->size();
        for (size_t i = 0; i < c.wins.size(); ++i) {
            if (c.wins[i])
                gm().Win();
            else
                gm().Lose();
            // The second call comes 0.5 s after the first, while the first ending still waits to
            // open its panel.
            if (i == 0) RunFor(0.5f);
        }
        // Counted from the second call, 3.5 s outlasts even the slower ending, whose panel opens
        // at about 3 s, so a second panel or report would have shown by now.
        RunFor(3.5f);
        ASSERT_EQ(reports->size(), reportsBefore + 1);
        EXPECT_EQ(reports->back().kind, c.report);
        EXPECT_EQ(gm().hud->winPanel->activeSelf(), c.report == AnalyticsKind::LevelCompleted);
        EXPECT_EQ(gm().hud->losePanel->activeSelf(), c.report == AnalyticsKind::LevelFailed);
        EXPECT_EQ(Stored().playerLevel, c.storedLevel);
        EXPECT_EQ(Stored().playerMoney, c.storedMoney);
    }
}

TEST_F(RunGameManager, StoredWalletSaturatesInsteadOfWrapping) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        // Ten below the top of int: the 40 coins alone pass it by 30, and a win adds a bonus of
        // 200 on top.
        Store(PlayerData({30, 1}, {1.0f, 1}, {50, 1}, INT_MAX - 10, 2));
        StartRun();
        stats().money = 40;
        if (win)
            gm().Win();
        else
            gm().Lose();
        EXPECT_EQ(Stored().playerMoney, INT_MAX);
    }
}

TEST_F(RunGameManager, AWinAtTheHighestStoredLevelsPaysASaturatedBonusAndKeepsTheLevel) {
    // stored is the level in the record, money the run's money after the win and next the level
    // saved. Level 10,000,000 still pays exactly 1,000,000,000; level 21,474,837 would pay
    // 2,147,483,700, which is 53 above INT_MAX, so the payment stops at the limit.
    struct Case {
        int stored;
        int money;
        int next;
    };
    // Level × 100 passes the int range above level 21,474,836, and level + 1 at its top.
    for (const Case c : {Case{10000000, 1000000000, 10000001}, Case{21474837, INT_MAX, 21474838},
                         Case{INT_MAX, INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(c.stored);
        Store(PlayerData({30, 1}, {1.0f, 1}, {50, 1}, 0, c.stored));
        StartRun();
        gm().Win();
        EXPECT_EQ(stats().money, c.money);
        EXPECT_EQ(Stored().playerLevel, c.next);
    }
}

TEST_F(RunGameManager, SettingsPanelPausesTheRunAndItsEndSequence) {
    StartRun();
    gm().Lose();
    gm().OpenSettingsPanel();
    EXPECT_TRUE(gm().hud->settingsPanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    // With the time scale at zero the wait for the lose panel stands still, so ten seconds of
    // frames do not use up its 3 s.
    RunFor(10.0f);
    EXPECT_FALSE(gm().hud->losePanel->activeSelf());

    gm().CloseSettingsPanel();
    EXPECT_FALSE(gm().hud->settingsPanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    RunFor(3.1f);
    EXPECT_TRUE(gm().hud->losePanel->activeSelf());

    // A scene loaded while paused starts unpaused.
    gm().OpenSettingsPanel();
    gm().RestartLevel();
    EXPECT_EQ(engine.time().timeScale, 1.0f);
}

TEST_F(RunGameManager, SoundSettingIsStoredAtOnceAndAppliedAtTheNextStart) {
    StartRun();
    EXPECT_FALSE(engine.audio().paused());
    EXPECT_EQ(store().GetInt("Muted", -1), 0);
    EXPECT_TRUE(gm().hud->soundOn->activeSelf());
    EXPECT_FALSE(gm().hud->soundOff->activeSelf());

    gm().SoundButton();
    EXPECT_EQ(store().GetInt("Muted", -1), 1);
    EXPECT_TRUE(engine.audio().paused());
    EXPECT_FALSE(gm().hud->soundOn->activeSelf());
    EXPECT_TRUE(gm().hud->soundOff->activeSelf());

    engine.audio().SetPaused(false);  // as a fresh start of the program would be
    gm().RestartLevel();
    Frame();
    EXPECT_TRUE(engine.audio().paused());
    EXPECT_FALSE(gm().hud->soundOn->activeSelf());
    EXPECT_TRUE(gm().hud->soundOff->activeSelf());

    gm().SoundButton();
    EXPECT_EQ(store().GetInt("Muted", -1), 0);
    EXPECT_FALSE(engine.audio().paused());
}

TEST_F(RunGameManager, RestartAfterAWinPlaysTheNextLevelAfterALossTheSame) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        Store(PlayerData({30, 1}, {1.0f, 1}, {50, 1}, 0, 5));
        StartRun();
        engine.activeScene()->CreateGameObject("left behind");
        if (win)
            gm().Win();
        else
            gm().Lose();
        // The restart comes right after the end of the run, without waiting for its panel, so the
        // next level must already be in the store by then.
        gm().RestartLevel();
        Frame();
        EXPECT_EQ(engine.activeScene()->Find("left behind"), nullptr) << "the scene is built afresh";
        EXPECT_EQ(engine.activeScene()->name(), "GameScene");
        EXPECT_EQ(gm().level, win ? 6 : 5);
        EXPECT_FALSE(gm().isGameFinish);
    }
}

TEST_F(RunGameManager, HomeGoesToTheMenuOrReplaysWhileThereIsNone) {
    StartRun();
    engine.activeScene()->CreateGameObject("left behind");
    gm().HomeButton();
    Frame();
    ASSERT_NE(engine.activeScene(), nullptr);
    EXPECT_EQ(engine.activeScene()->name(), "GameScene");
    EXPECT_EQ(engine.activeScene()->Find("left behind"), nullptr) << "replayed while there is no menu";
    EXPECT_NE(GameManager::gm, nullptr);

    engine.scenes().Register("Menu", [](Scene&) {});
    gm().HomeButton();
    // No frame is run first: the scene has changed by the time HomeButton returns. The empty menu
    // scene has no manager, so gm must be null and not point at the one that went with the old
    // scene.
    EXPECT_EQ(engine.activeScene()->name(), "Menu");
    EXPECT_EQ(GameManager::gm, nullptr);
}

}  // namespace
}  // namespace wb
