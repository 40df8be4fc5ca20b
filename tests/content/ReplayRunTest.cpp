/*
 * Records runs of the game scene with app::LastRunRecorder and checks that the text it hands over
 * plays again to the same end. One test records a scripted run, then feeds the replay to a second
 * game with another seed and compares the runner's line and a hash of the end state. The others
 * check when a run is handed over and how the game's part of a replay is read back. Each recorded
 * frame keeps one order: the game, then the RunTracker, then the recorder, which is given the
 * tracker.
 */
#include <gtest/gtest.h>

// The programs' recorder of the last run, shared by the desktop, the page and the headless runner.
#include "../../app/common/Replays.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "content/RunTracker.h"
#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/random/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerStats.h"
#include "run/SceneNames.h"
#include "skills/SkillBarUI.h"
#include "skills/SkillManager.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

using test::GameSceneFixture;

// The exact bits of where the hero and every live enemy stand, the hero's health and the generator.
uint64_t EndState(GameSceneFixture& game) {
    // Each value is mixed in by XOR and a multiplication that wraps at 64 bits, so the order
    // counts: the same enemies listed in another order give another hash.
    uint64_t hash = 1469598103934665603ull;
    const auto add = [&hash](const float value) {
        uint32_t bits = 0;
        // Copying the bits compares floats without tolerance; even 0.0 and -0.0 come out
        // different.
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    };
    const Vector3 hero = game.hero().transform().position();
    add(hero.x);
    add(hero.z);
    add(game.hero().playerStats->hp);
    for (const EnemyController* enemy : game.gm().enemies) {
        add(enemy->transform().position().x);
        add(enemy->transform().position().z);
    }
    // Drawing a number moves the generator on, so call this once, after the last frame. The draw
    // shows whether both runs left the generator in the same place.
    hash = (hash ^ game.engine.random().NextUInt()) * 1099511628211ull;
    return hash;
}

struct Ending {
    std::string line;
    uint64_t state = 0;
    int taps = 0;
};

// A thumb circling the stick over frames of jittered length, and a finger that taps the first entry of each
// skill menu where it is drawn: down in one frame, up in the next.
Ending PlayScripted(GameSceneFixture& game, RunTracker& run, app::LastRunRecorder& lastRun,
                    const float seconds) {
    // A generator apart from the engine's, so that drawing frame lengths does not disturb the
    // game's own random numbers.
    Random jitter(31);
    Input& input = game.engine.input();
    Ending ending;
    bool fingerDown = false;
    Vector2 tapAt;
    for (int frame = 0; game.engine.time().time < seconds && !run.isOver(); ++frame) {
        // The angle grows by 0.02 radians a frame, so a full circle takes about 314 frames.
        input.SetAxis({std::cos(frame * 0.02f), std::sin(frame * 0.02f)});
        // The release comes first, so a finger pressed in one frame goes up in the next, and no
        // new press can fall in that frame.
        if (fingerDown) {
            input.ReleasePointer(1, tapAt);
            fingerDown = false;
        } else if (const SkillManager* menu = SkillManager::skillManager;
                   menu != nullptr && menu->IsMenuOpen() && !menu->offers.empty()) {
            const UiPlacement entry = RectTransform::PlacementOf(menu->offers.front()->button->gameObject());
            if (entry.screenBounds().width > 0.0f) {
                tapAt = entry.screenBounds().center();
                input.PressPointer(1, tapAt);
                fingerDown = true;
                ++ending.taps;
            }
        }
        // With value() at 0 a frame lasts 1/60 s; at 0.5 it lasts 1.4/60 s, about 0.023 s.
        game.Frame((1.0f + 0.8f * jitter.value()) / 60.0f);
        run.AfterFrame();
        lastRun.AfterFrame(run);
    }
    lastRun.Stop(run);
    ending.line = run.Line().dump();
    ending.state = EndState(game);
    return ending;
}

TEST(ContentReplay, ARecordedRunPlaysAgainToTheSameLineAndEndState) {
    GameSceneFixture recorded(9);
    recorded.StoreLevel(2);
    std::string kept;
    int keeps = 0;
    app::LastRunRecorder lastRun(recorded.engine, "{\"platform\":\"test\"}", [&](const std::string& text) {
        kept = text;
        ++keeps;
    });
    recorded.engine.AddFrameListener(lastRun);
    RunTracker recordedRun(recorded.engine, false);
    recorded.Load();
    const Ending expected = PlayScripted(recorded, recordedRun, lastRun, 40.0f);
    EXPECT_EQ(keeps, 1) << "kept once, when the program stops during the run";
    ASSERT_GT(expected.taps, 0) << "the run reached a skill menu";
    EXPECT_NE(expected.line.find("\"skills\":{\""), std::string::npos)
        << "a tap chose a skill: " << expected.line;

    Replay replay;
    std::string error;
    ASSERT_TRUE(ReplayText::Read(kept, "run", replay, error)) << error;
    EXPECT_EQ(replay.game, "{\"platform\":\"test\"}");

    // Another seed and an empty store: the replay brings the generator and the record (level 2) back.
    GameSceneFixture played(12345);
    // Both restores run before Load, just as the recording had its seed and stored level in place
    // before its own.
    InputPlayer::RestoreStore(replay, played.engine.store());
    InputPlayer::RestoreStart(replay, played.engine);
    RunTracker playedRun(played.engine, false);
    InputPlayer player(replay);
    played.engine.AddFrameListener(player);
    played.Load();
    while (!player.finished() && !playedRun.isOver()) {
        // One second is not a length from the recording; the end states can match only if the
        // player puts the replay's own frame lengths in its place.
        played.Frame(1.0f);
        playedRun.AfterFrame();
    }
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(playedRun.Line().dump(), expected.line);
    EXPECT_EQ(replay.end, expected.line);
    EXPECT_EQ(EndState(played), expected.state);
}

TEST(ContentReplay, TheLastRunIsKeptWhenItEndsAndEachRunStartsANewReplay) {
    // A hero standing still on level 10 falls within two minutes; the lose panel's restart starts a second
    // run.
    GameSceneFixture game(3);
    game.StoreLevel(10);
    std::vector<std::string> kept;
    app::LastRunRecorder lastRun(game.engine, "{}", [&](const std::string& text) { kept.push_back(text); });
    game.engine.AddFrameListener(lastRun);
    RunTracker run(game.engine, false);
    const auto frame = [&] {
        game.Frame();
        run.AfterFrame();
        lastRun.AfterFrame(run);
    };
    game.Load();
    int frames = 0;
    // At most 60 * 120 = 7200 frames, two minutes at 60 a second. The count includes the frame in
    // which the run ended, so it equals the length of the first replay.
    for (; frames < 60 * 120 && !run.isOver(); ++frames) frame();
    ASSERT_TRUE(run.isOver());
    ASSERT_EQ(kept.size(), 1u);
    Replay first;
    std::string error;
    ASSERT_TRUE(ReplayText::Read(kept[0], "first", first, error)) << error;
    EXPECT_EQ(first.frames.size(), static_cast<size_t>(frames));
    EXPECT_NE(first.end.find("\"result\":\"lost\""), std::string::npos) << first.end;

    // The restart button, tapped once it has popped in: the frames until then are not the run's.
    const GameObject* restart = game.Find("LoseRestartButton");
    ASSERT_NE(restart, nullptr);
    for (int i = 0; i < 180 && RectTransform::PlacementOf(*restart).screenBounds().width <= 0.0f; ++i)
        frame();
    const Vector2 centre = RectTransform::PlacementOf(*restart).screenBounds().center();
    game.engine.input().PressPointer(1, centre);
    frame();
    game.engine.input().ReleasePointer(1, centre);
    frame();
    EXPECT_EQ(kept.size(), 1u) << "the frames after the end are not kept";
    for (int i = 0; i < 10; ++i) frame();
    // The second run is still going, so Stop is what hands it over.
    lastRun.Stop(run);
    ASSERT_EQ(kept.size(), 2u);
    Replay second;
    ASSERT_TRUE(ReplayText::Read(kept[1], "second", second, error)) << error;
    EXPECT_EQ(second.frames.size(), 10u) << "from the frame after the one whose end loaded the scene again";
    // The comma ends the number: without it 100 frames would match too.
    EXPECT_NE(second.end.find("\"frames\":10,"), std::string::npos) << second.end;
}

TEST(ContentReplay, TheGamesPartOfAReplayReadsBackOrIsRefused) {
    app::ReplayGame game;
    game.platform = "headless";
    game.scene.isAdScene = true;
    game.scene.stressEnemies = 40;
    game.hand = HandGestures::handType::CloseAfterTime;
    game.pick = SkillPick::Best;
    // 4294967295 is the largest value 32 bits can hold; the last case below uses one more and must
    // be refused.
    game.pickRandom = {1, 2, 3, 4294967295u};
    std::string error;
    const std::optional<app::ReplayGame> read = app::ReplayGame::FromJson(game.ToJson(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->ToJson(), game.ToJson());

    struct Case {
        const char* json;
        const char* error;
    };
    // Each text breaks one thing: the unknown pick comes with a valid pickRandom, so the complaint
    // has to be about pick, while a known pick without its four numbers is refused for those.
    for (const Case c :
         {Case{"[]", "expected game's members as an object"},
          Case{"{\"adScene\":1}", "expected game's adScene as true or false"},
          Case{"{\"stressEnemies\":-1}", "expected game's stressEnemies"},
          Case{"{\"hand\":4}", "expected game's hand as a mode from 0 to 3"},
          Case{"{\"pick\":\"worst\",\"pickRandom\":[1,2,3,4]}", "expected game's pick"},
          Case{"{\"pick\":\"first\"}", "expected game's pickRandom"},
          Case{"{\"pick\":\"first\",\"pickRandom\":[1,2,3,4294967296]}", "expected game's pickRandom"}}) {
        SCOPED_TRACE(c.json);
        EXPECT_FALSE(app::ReplayGame::FromJson(c.json, error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    EXPECT_TRUE(app::ReplayGame::FromJson("{\"newer\":true}", error))
        << "members of a newer game are passed over";
}

}  // namespace
}  // namespace wb
