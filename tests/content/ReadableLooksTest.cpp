#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "content/GameScenes.h"
#include "content/RunTracker.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/Text.h"

namespace wb {
namespace {

// The looks that make the game readable (labels' rims, enemies' rim light, the ground's patches) only
// show: the same seed plays the same run, as the runner's line tells it, with each of them on or off.
TEST(ContentLooks, TheSameSeedGivesTheSameRunnerLineWhateverTheLooks) {
    static const Content authored = ContentLoader::LoadEmbedded();
    Content plain = authored;
    for (EnemyKind& kind : plain.enemyKinds) kind.model.rim = Color::clear();
    plain.ballBoss.model.rim = Color::clear();
    plain.groundPatches = {1, {1.0f}};

    const auto play = [](const Content& content, const bool outlines) {
        Engine engine;
        engine.random().SetSeed(11);
        RegisterGameScenes(engine, content, {});
        RunTracker run(engine, false);
        engine.scenes().LoadScene(kGameSceneName);
        for (int frame = 0; frame < 900 && !run.isOver(); ++frame) {
            if (!outlines)
                for (Text* text : engine.activeScene()->FindObjectsOfType<Text>()) text->outlineWidth = 0.0f;
            engine.Step(Engine::kDefaultFrameTime);
            run.AfterFrame();
        }
        return run.Line().dump();
    };
    const std::string line = play(authored, true);
    // A run that got somewhere: kills made, until the first level-up's menu holds the game.
    EXPECT_GT(nlohmann::ordered_json::parse(line)["kills"].get<int>(), 0) << line;
    EXPECT_EQ(play(authored, false), line);
    EXPECT_EQ(play(plain, true), line);
    EXPECT_EQ(play(plain, false), line);
}

// Every enemy kind keeps an edge that stands out from every ground theme by the 3:1 a shape's edge needs
// (its outline), and a rim light that lifts its silhouette where the body is of the ground's own shade.
TEST(ContentLooks, EveryEnemyKindHasAnEdgeThatStandsOutFromEveryGround) {
    static const Content content = ContentLoader::LoadEmbedded();
    std::vector<const EnemyKind*> kinds;
    for (const EnemyKind& kind : content.enemyKinds) kinds.push_back(&kind);
    kinds.push_back(&content.ballBoss);
    for (const EnemyKind* kind : kinds)
        for (const GroundTheme& theme : content.groundThemes) {
            SCOPED_TRACE(kind->name + " on " + theme.name);
            EXPECT_GT(kind->model.outline, 0.0f);
            EXPECT_GE(ContrastRatio(kind->model.outlineColor, theme.groundColor), 3.0f);
            EXPECT_GT(kind->model.rim.a, 0.0f);
        }
}

// The contrast ratio as the web's rules give it, which the labels' automatic rim chooses by.
TEST(ContentLooks, ContrastRatiosAreTheWebsValuesAndTheAutomaticRimTheStrongerOne) {
    struct Case {
        Color a;
        Color b;
        float ratio;
    };
    for (const Case c : {Case{Color::white(), Color::black(), 21.0f}, Case{Color::white(), Color::white(), 1.0f},
                         Case{Color::FromBytes(118, 118, 118), Color::white(), 4.54f}})
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01f);
    struct RimCase {
        Color text;
        Color rim;
    };
    const Text label;
    for (const RimCase c : {RimCase{Color::white(), Color::black()}, RimCase{Color::black(), Color::white()},
                            RimCase{Color(1.0f, 0.85f, 0.1f), Color::black()},
                            RimCase{Color(0.1f, 0.1f, 0.5f), Color::white()},
                            RimCase{Color(1.0f, 1.0f, 1.0f, 0.5f), Color(0.0f, 0.0f, 0.0f, 0.5f)}})
        EXPECT_EQ(label.DrawnOutlineColor(c.text), c.rim);
}

}  // namespace
}  // namespace wb
