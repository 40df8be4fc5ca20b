#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/RunTracker.h"
#include "content/SkillPicker.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "platform/random/Random.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/GameManager.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

using test::GameSceneFixture;

// One frame as the apps play it: the engine's frame, then the tracker hears of it.
void Frame(GameSceneFixture& game, RunTracker& run) {
    game.Frame();
    run.AfterFrame();
}

// Plays on until the tracker sees an end panel, at most ten seconds.
bool PlayToTheEnd(GameSceneFixture& game, RunTracker& run) {
    for (int frame = 0; frame < 600 && !run.isOver(); ++frame) Frame(game, run);
    return run.isOver();
}

// A finger taps the named button where it is drawn, once it has popped in: down in one frame, up in the
// next.
void Tap(GameSceneFixture& game, RunTracker& run, const std::string& name) {
    const GameObject* button = game.Find(name);
    ASSERT_NE(button, nullptr) << name;
    for (int frame = 0; frame < 180 && RectTransform::PlacementOf(*button).screenBounds().width <= 0.0f;
         ++frame)
        Frame(game, run);
    const Vector2 centre = RectTransform::PlacementOf(*button).screenBounds().center();
    game.engine.input().PressPointer(1, centre);
    Frame(game, run);
    game.engine.input().ReleasePointer(1, centre);
    Frame(game, run);
}

TEST(ContentRunTracker, ARestartFromAnEndPanelStartsAFreshRunInTheLine) {
    struct Case {
        const char* button;
        bool won;
        // The record's level after the first run: a win raises it.
        int nextLevel;
    };
    for (const Case c : {Case{"LoseRestartButton", false, 3}, Case{"WinRestartButton", true, 4}}) {
        SCOPED_TRACE(c.button);
        GameSceneFixture game;
        game.StoreLevel(3);
        RunTracker run(game.engine, false);
        game.Load();
        for (int frame = 0; frame < 30; ++frame) Frame(game, run);
        game.hero().playerStats->SetMoney(40, false);
        if (c.won) {
            game.gm().Win();
        } else {
            game.gm().Lose();
        }
        ASSERT_TRUE(PlayToTheEnd(game, run));
        const nlohmann::ordered_json first = run.Line();
        EXPECT_EQ(first["result"], c.won ? "won" : "lost");
        EXPECT_EQ(first["level"], 3);
        EXPECT_GT(first["money"].get<int>(), 0);

        Tap(game, run, c.button);
        const nlohmann::ordered_json fresh = run.Line();
        EXPECT_EQ(fresh["result"], "running");
        EXPECT_EQ(fresh["level"], c.nextLevel);
        EXPECT_EQ(fresh["frames"], 0);
        EXPECT_EQ(fresh["seconds"], 0.0);
        EXPECT_EQ(fresh["kills"], 0);
        EXPECT_EQ(fresh["money"], 0);
        Frame(game, run);
        EXPECT_EQ(run.Line()["frames"], 1);
        EXPECT_FALSE(game.gm().isGameFinish);

        // The second run earns nothing: measured against the wallet the first one left, it banked nothing.
        game.gm().Lose();
        ASSERT_TRUE(PlayToTheEnd(game, run));
        const nlohmann::ordered_json second = run.Line();
        EXPECT_EQ(second["result"], "lost");
        EXPECT_EQ(second["level"], c.nextLevel);
        EXPECT_EQ(second["money"], 0);
        // Three seconds from the loss to its panel, counted from the restart.
        EXPECT_NEAR(second["seconds"].get<double>(), 3.0 + 1.0 / 60.0, 0.05);
    }
}

// A run lost to the crowd names the kind that dealt the killing hit, as the content names it, and only a
// lost run carries the name.
TEST(ContentRunTracker, ALostRunNamesTheEnemyKindThatDealtTheKillingHit) {
    struct Case {
        int level;
        uint64_t seed;
    };
    for (const Case c : {Case{3, 3}, Case{6, 5}, Case{9, 2}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GameSceneFixture game(c.seed);
        game.StoreLevel(c.level);
        RunTracker run(game.engine, false);
        game.Load();
        Frame(game, run);
        EXPECT_FALSE(run.Line().contains("endedBy")) << "a run still going names nothing";
        // The hero stands still with half a hit point left: the first hit that lands ends the run.
        game.hero().playerStats->hp = 0.5f;
        Random picks(c.seed);
        for (int frame = 0; frame < 60 * 60 && !run.isOver(); ++frame) {
            Frame(game, run);
            PickSkill(SkillPick::First, picks);
        }
        ASSERT_TRUE(run.isOver()) << run.Line().dump();
        const nlohmann::ordered_json line = run.Line();
        ASSERT_EQ(line["result"], "lost");
        ASSERT_TRUE(line["endedBy"].is_string()) << line.dump();
        const std::string endedBy = line["endedBy"];
        EXPECT_EQ(endedBy, game.hero().lastHitBy);
        EXPECT_NE(GameSceneFixture::SharedContent().FindEnemyKind(endedBy), nullptr) << endedBy;
    }
}

TEST(ContentRunTracker, AWonRunNamesNothingEvenAfterHits) {
    GameSceneFixture game;
    RunTracker run(game.engine, false);
    game.Load();
    for (int frame = 0; frame < 30; ++frame) Frame(game, run);
    game.hero().GetDamage(1.0f, "Ball");
    game.gm().Win();
    ASSERT_TRUE(PlayToTheEnd(game, run));
    const nlohmann::ordered_json line = run.Line();
    EXPECT_EQ(line["result"], "won");
    EXPECT_FALSE(line.contains("endedBy"));
}

}  // namespace
}  // namespace wb
