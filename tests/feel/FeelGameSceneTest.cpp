/*
 * Plays the real game scene with and without the effects and checks that they never change the
 * run. Play records what one seeded run leaves behind: the tracker's lines, the camera's transform
 * and how many frames showed an effect. A run without effects is the reference, and the runs with
 * them must match its lines and positions exactly. The other tests set the hero's health directly
 * and read the low-health warning from HeroHealthWatch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/RunTracker.h"
#include "content/SkillPicker.h"
#include "feel/DamageNumbers.h"
#include "feel/FeelManager.h"
#include "feel/HeroHealthWatch.h"
#include "feel/KillPops.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/storage/KeyValueStore.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/AccessSettings.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

using test::GameSceneFixture;

// Called before Load in this file, so the scene starts with the setting already in the store.
void StoreReducedMotion(GameSceneFixture& game, const bool reducedMotion) {
    AccessSettings settings;
    settings.reducedMotion = reducedMotion;
    WriteAccessSettings(game.engine.store(), settings);
}

// What a seeded run of the third level leaves behind, as the runner prints it and as the effects showed it.
struct Played {
    std::vector<std::string> lines;
    std::vector<Vector3> cameraPositions;
    // The counters only prove that the effects were at work; they differ between runs by design
    // and are not compared with the bare run.
    int framesWithNumbers = 0;
    int framesWithPops = 0;
    int framesShaken = 0;
};

// Twenty-five seconds with the stick turning once round every ten seconds and the first entry taken on every
// skill menu, as the determinism run plays.
Played Play(const bool feel, const bool reducedMotion) {
    // The seed is the same for each call, so two runs can differ only through the feel switch and
    // the stored setting.
    GameSceneFixture game(11, {.feel = feel});
    game.StoreLevel(3);
    StoreReducedMotion(game, reducedMotion);
    RunTracker run(game.engine, false);
    game.Load();
    Played played;
    Random picks;
    for (int frame = 0; frame < 60 * 25; ++frame) {
        // A full turn is 6.2831853 radians: at 2.5 seconds the angle is a quarter turn and the
        // stick points along (0, 1).
        const float angle = static_cast<float>(game.engine.time().time) * 6.2831853f / 10.0f;
        game.engine.input().SetAxis({std::cos(angle), std::sin(angle)});
        // The hero loses a little health now and then, the same in every run, so its hits shake the view.
        if (frame % 300 == 299) game.hero().playerStats->hp -= 1.0f;
        game.Frame();
        run.AfterFrame();
        PickSkill(SkillPick::First, picks);
        const Camera* camera = Camera::main(game.scene());
        played.cameraPositions.push_back(camera->transform().position());
        if (camera->viewOffset != Vector3::zero()) ++played.framesShaken;
        // One line per 60 frames, so the 1500 frames leave 25 lines to compare.
        if (frame % 60 == 59) played.lines.push_back(run.Line().dump());
        // Without the effects there is no manager and both counts stay 0. The shake above is read
        // from the camera, which exists either way.
        if (const FeelManager* effects = FeelManager::feel) {
            if (effects->numbers->liveCount() > 0) ++played.framesWithNumbers;
            if (effects->pops->liveCount() > 0) ++played.framesWithPops;
        }
    }
    return played;
}

TEST(FeelGameScene, TheSameSeedPlaysTheSameRunWithTheEffectsOnOffOrCalm) {
    const Played bare = Play(false, false);
    // Two runs without lines would compare equal and prove nothing.
    ASSERT_FALSE(bare.lines.empty());
    EXPECT_EQ(bare.framesShaken, 0);
    struct Case {
        const char* what;
        bool reducedMotion;
        bool shakes;
    };
    for (const Case c : {Case{"effects on", false, true}, Case{"effects on, reduced motion", true, false}}) {
        SCOPED_TRACE(c.what);
        const Played felt = Play(true, c.reducedMotion);
        EXPECT_EQ(felt.lines, bare.lines) << "the runner's line";
        EXPECT_EQ(felt.cameraPositions, bare.cameraPositions)
            << "the camera's transform, which the game reads";
        EXPECT_GT(felt.framesWithNumbers, 0) << "the hits showed their damage";
        EXPECT_GT(felt.framesWithPops, 0) << "the kills popped";
        EXPECT_EQ(felt.framesShaken > 0, c.shakes);
    }
}

TEST(FeelGameScene, TheRedEdgeShowsBelowThirtyPercentOfTheHerosHealthAndTheHeartBeats) {
    struct Case {
        float share;
        bool low;
    };
    // 0.31 and 0.29 lie just either side of the threshold, so a limit that is off by a little more
    // than a hundredth fails here. Each share gets a fresh game, so the heartbeat count starts
    // anew.
    for (const Case c :
         {Case{1.0f, false}, Case{0.5f, false}, Case{0.31f, false}, Case{0.29f, true}, Case{0.05f, true}}) {
        SCOPED_TRACE(c.share);
        GameSceneFixture game;
        game.Load();
        game.Frame();
        const HeroHealthWatch* watch = game.scene().FindObjectOfType<HeroHealthWatch>();
        ASSERT_NE(watch, nullptr);
        EXPECT_FALSE(watch->edgeShown()) << "a fresh run is at full health";
        game.hero().playerStats->hp = c.share * game.hero().startHp;
        game.Frames(3);
        EXPECT_EQ(watch->edgeShown(), c.low);
        EXPECT_EQ(watch->heartbeats() > 0, c.low);
        EXPECT_EQ(watch->edgeAlpha() > 0.0f, c.low);
        // Healed above the line, the warning stops.
        game.hero().playerStats->hp = game.hero().startHp;
        game.Frames(2);
        EXPECT_FALSE(watch->edgeShown());
    }
}

TEST(FeelGameScene, TheLowHealthPulseIsCalmerWithReducedMotionAndNeverFasterThanThreeASecond) {
    for (const bool reducedMotion : {false, true}) {
        SCOPED_TRACE(reducedMotion ? "reduced motion" : "full motion");
        GameSceneFixture game;
        StoreReducedMotion(game, reducedMotion);
        game.Load();
        game.Frame();
        const HeroHealthWatch* watch = game.scene().FindObjectOfType<HeroHealthWatch>();
        ASSERT_NE(watch, nullptr);
        const LowHealthLook& look = watch->look;
        game.hero().playerStats->hp = 0.1f * game.hero().startHp;
        float brightest = 0.0f;
        int peaks = 0;
        float before = 0.0f;
        float last = 0.0f;
        constexpr int kFrames = 60 * 4;
        for (int frame = 0; frame < kFrames; ++frame) {
            game.Frame();
            const float alpha = watch->edgeAlpha();
            // A peak is a sample that rose and did not rise further. A flat top counts once: in
            // 0.1, 0.3, 0.3, 0.2 only the first 0.3 is higher than the sample before it. The first
            // two frames are skipped because before and last do not yet both hold measured values.
            if (frame > 1 && last > before && last >= alpha) ++peaks;
            before = last;
            last = alpha;
            brightest = std::max(brightest, alpha);
        }
        EXPECT_LE(brightest, (reducedMotion ? look.calmMaxAlpha : look.maxAlpha) + 1e-4f);
        // Four seconds at 60 frames each allow 3 * 240 / 60 = 12 peaks.
        EXPECT_LE(peaks, 3 * kFrames / 60) << "at most three pulses a second";
        if (!reducedMotion) {
            // Full motion has to go beyond the calm limit; otherwise the setting would make no
            // visible difference and the check above would still pass.
            EXPECT_GT(brightest, look.calmMaxAlpha);
        }
    }
}

}  // namespace
}  // namespace wb
