#include <gtest/gtest.h>

#include <string>

#include "content/ContentLoader.h"
#include "content/GameScenes.h"
#include "content/RunTracker.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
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

}  // namespace
}  // namespace wb
