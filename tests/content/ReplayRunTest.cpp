#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "content/RunTracker.h"
#include "enemies/EnemyController.h"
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

// Begins the recording as the game scene is about to be built, as the programs do.
class BeginAtTheRun : public FrameListener {
public:
    BeginAtTheRun(InputRecorder& recorder, Engine& engine) : recorder(recorder), engine(engine) {}
    void BeforeSceneSwitch(const int buildIndex) override {
        if (buildIndex == engine.scenes().BuildIndexOf(kGameSceneName)) recorder.Begin("{}");
    }

private:
    InputRecorder& recorder;
    Engine& engine;
};

// The exact bits of where the hero and every live enemy stand, the hero's health and the generator.
uint64_t EndState(GameSceneFixture& game) {
    uint64_t hash = 1469598103934665603ull;
    const auto add = [&hash](const float value) {
        uint32_t bits = 0;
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
Ending PlayScripted(GameSceneFixture& game, RunTracker& run, const float seconds) {
    Random jitter(31);
    Input& input = game.engine.input();
    Ending ending;
    bool fingerDown = false;
    Vector2 tapAt;
    for (int frame = 0; game.engine.time().time < seconds && !run.isOver(); ++frame) {
        input.SetAxis({std::cos(frame * 0.02f), std::sin(frame * 0.02f)});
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
        game.Frame((1.0f + 0.8f * jitter.value()) / 60.0f);
        run.AfterFrame();
    }
    ending.line = run.Line().dump();
    ending.state = EndState(game);
    return ending;
}

TEST(ContentReplay, ARecordedRunPlaysAgainToTheSameLineAndEndState) {
    GameSceneFixture recorded(9);
    recorded.StoreLevel(2);
    InputRecorder recorder(recorded.engine);
    BeginAtTheRun begin(recorder, recorded.engine);
    recorded.engine.AddFrameListener(begin);
    recorded.engine.AddFrameListener(recorder);
    RunTracker recordedRun(recorded.engine, false);
    recorded.Load();
    const Ending expected = PlayScripted(recorded, recordedRun, 40.0f);
    recorder.Finish(expected.line);
    ASSERT_GT(expected.taps, 0) << "the run reached a skill menu";
    EXPECT_NE(expected.line.find("\"skills\":{\""), std::string::npos)
        << "a tap chose a skill: " << expected.line;

    Replay replay;
    std::string error;
    ASSERT_TRUE(ReplayText::Read(recorder.text(), "run", replay, error)) << error;

    // Another seed and an empty store: the replay brings the generator and the record (level 2) back.
    GameSceneFixture played(12345);
    InputPlayer::RestoreStore(replay, played.engine.store());
    InputPlayer::RestoreStart(replay, played.engine);
    RunTracker playedRun(played.engine, false);
    InputPlayer player(replay);
    played.engine.AddFrameListener(player);
    played.Load();
    while (!player.finished() && !playedRun.isOver()) {
        played.Frame(1.0f);
        playedRun.AfterFrame();
    }
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(playedRun.Line().dump(), expected.line);
    EXPECT_EQ(replay.end, expected.line);
    EXPECT_EQ(EndState(played), expected.state);
}

}  // namespace
}  // namespace wb
