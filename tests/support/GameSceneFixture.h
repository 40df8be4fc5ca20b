#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "content/ContentLoader.h"
#include "content/GameScenes.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsReport.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "player/PlayerController.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "run/RunHud.h"

namespace wb::test {

// The real "GameScene" built from the real content, on a headless engine with the memory store, a
// recording analytics sink and a seed:
//     GameSceneFixture game;          // or game(seed), then game.StoreLevel(5) before Load()
//     game.Load();
//     game.Frames(60);
//     EXPECT_EQ(game.gm().level, 1);
struct GameSceneFixture {
    Engine engine;
    std::shared_ptr<const std::vector<AnalyticsReport>> reports;

    explicit GameSceneFixture(const uint64_t seed = 1, const GameSceneOptions options = {}) {
        engine.random().SetSeed(seed);
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        reports = sink->reports();
        engine.analytics().AddSink(std::move(sink));
        RegisterGameScenes(engine, SharedContent(), options);
    }

    // The content is read and checked once for the whole test program.
    static const Content& SharedContent() {
        static const Content content = ContentLoader::LoadEmbedded();
        return content;
    }

    // The record's level for the next Load (the scene reads the record as it starts).
    void StoreLevel(const int level) { StorePlayerLevel(engine.store(), level); }
    void Load() { engine.scenes().LoadScene(kGameSceneName); }

    void Frame(const float seconds = Engine::kDefaultFrameTime) { engine.Step(seconds); }
    void Frames(const int count, const float seconds = Engine::kDefaultFrameTime) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }

    Scene& scene() const { return *engine.activeScene(); }
    GameObject* Find(const std::string_view name) const { return scene().Find(name); }
    GameManager& gm() const { return *GameManager::gm; }
    LevelManager& levels() const { return *LevelManager::levelManager; }
    PlayerController& hero() const { return *PlayerController::playerController; }
};

}  // namespace wb::test
