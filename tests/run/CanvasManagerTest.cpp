/*
 * Runs the real game scene and watches its lose and win screens frame by frame. EndScreens loads
 * the scene and plays a second of it, then each test opens a screen directly or loses the run
 * through the game manager. The authored alpha and sizes are the end state that the animations
 * must come back to, even when a screen is opened twice.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerStats.h"
#include "run/CanvasManager.h"
#include "support/GameSceneFixture.h"

namespace wb::test {
namespace {

// The real game scene's end screens, a second into a run.
struct EndScreens {
    GameSceneFixture game;
    EndScreens() {
        game.Load();
        game.Frames(60);
    }
    CanvasManager& screens() const { return *game.gm().hud->endScreens; }
    float Scale(const GameObject* object) const { return object->transform().localScale().x; }
};

TEST(CanvasManager, TheLoseScreenFadesInFromTransparentAndPopsItsPartsBackToTheirSize) {
    EndScreens end;
    CanvasManager& screens = end.screens();
    // Taken before opening, because opening sets the alpha to zero and the fade has to end at this
    // value.
    const float alpha = screens.loseBGImage->color.a;
    ASSERT_GT(alpha, 0.5f);
    screens.OpenLoseScreen();
    EXPECT_TRUE(screens.loseCanvas->activeSelf());
    EXPECT_FALSE(screens.ingameCanvas->activeSelf());
    EXPECT_EQ(screens.loseBGImage->color.a, 0.0f) << "transparent where it is first drawn";
    EXPECT_EQ(end.Scale(screens.loseButton), 0.0f);
    EXPECT_EQ(end.Scale(screens.loseText), 0.0f);
    end.game.Frames(6);
    // A second open while it animates changes nothing.
    screens.OpenLoseScreen();
    // With the 6 frames before it, this makes one second from the first open. A second open that
    // started over would have put the parts back to scale 0.
    end.game.Frames(54);
    EXPECT_FLOAT_EQ(screens.loseBGImage->color.a, alpha);
    EXPECT_FLOAT_EQ(end.Scale(screens.loseText), 1.0f);
    // Only near 1, as the pulse may already have begun.
    EXPECT_NEAR(end.Scale(screens.loseButton), 1.0f, 0.02f);
    // Then the buttons pulse, never below their size nor far above it.
    for (int frame = 0; frame < 300; ++frame) {
        end.game.Frame();
        const float scale = end.Scale(screens.loseButton);
        ASSERT_TRUE(scale > 0.85f && scale < 1.11f) << scale << " at frame " << frame;
    }
}

TEST(CanvasManager, AWinScreenOpenedAgainMidwayEndsAsTheFirstWouldHave) {
    EndScreens end;
    CanvasManager& screens = end.screens();
    const float alpha = screens.winBGImage->color.a;
    screens.OpenWinCanvas(250);
    end.game.Frames(20);
    ASSERT_LT(end.Scale(screens.winButton), 1.0f) << "still animating";
    screens.OpenWinCanvas(250);
    // Unlike the lose screen, the win screen does start its fade over when opened again.
    EXPECT_EQ(screens.winBGImage->color.a, 0.0f);
    // An ordered set: its size is the number of distinct values seen, and its first element the
    // smallest.
    std::set<int> shown;
    for (int frame = 0; frame < 180; ++frame) {
        end.game.Frame();
        // std::stoi throws on text that does not start with a number, so an empty score would fail
        // the test too.
        shown.insert(std::stoi(screens.endGameScoreText->text));
    }
    // Compared with the alpha from before the first open; a reopen that took the half-faded value
    // as its goal would end too low.
    EXPECT_FLOAT_EQ(screens.winBGImage->color.a, alpha);
    EXPECT_FLOAT_EQ(end.Scale(screens.winText), 1.0f);
    EXPECT_FLOAT_EQ(end.Scale(&screens.endGameText->gameObject()), 1.0f);
    EXPECT_FLOAT_EQ(end.Scale(screens.winButton), 1.0f) << "never left at scale 0";
    EXPECT_EQ(screens.endGameScoreText->text, "250");
    EXPECT_GT(shown.size(), 30u) << "counted up through whole numbers";
    EXPECT_EQ(*shown.begin(), 0);
}

TEST(CanvasManager, ALostRunShowsItsKillsCoinsTimeAndStage) {
    EndScreens end;
    // With the second played by the constructor, the run is 120 frames old when it is lost.
    end.game.Frames(60);
    end.game.hero().deadEnemyCount = 7;
    end.game.hero().playerStats->money = 35;
    end.game.gm().Lose();
    // Gives the lose panel time to appear. The time shown must still be that of the loss, although
    // 200 more frames have passed.
    end.game.Frames(200);
    ASSERT_TRUE(end.game.gm().hud->losePanel->activeSelf());
    const CanvasManager::ResultTexts& lose = end.screens().loseResult;
    EXPECT_EQ(lose.kills->text, "7");
    EXPECT_EQ(lose.money->text, "35");
    // Lost two seconds, less a frame, into the run.
    EXPECT_EQ(lose.time->text, "0:01");
    EXPECT_EQ(lose.stage->text, "1/" + std::to_string(end.game.levels().stageMaxCount));
}

}  // namespace
}  // namespace wb::test
