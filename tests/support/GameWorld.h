#pragma once

#include "pickups/BuffObject.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsReport.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "projectiles/Bullet.h"
#include "run/PlayerData.h"
#include "run/PlayerRecord.h"
#include "support/TestHero.h"
#include "support/TestManagers.h"
#include "support/TestPool.h"
#include "world/ObjectPool.h"

#include <functional>
#include <memory>
#include <vector>

namespace wb::test {

// The frame time every suite steps by.
inline constexpr float kFrame = Engine::kDefaultFrameTime;

// What a cut-down game scene is made of.
struct WorldOptions {
    ManagersOptions managers;
    PoolOptions pool;
    HeroOptions hero;
    // False: the scene starts without a hero (GameWorld::AddHero makes one later).
    bool withHero = true;
};

// The parts of a cut-down game scene, side by side: the managers', the hero's, the pool and the canvas.
struct World : ManagerParts, HeroParts {
    RectTransform* ui = nullptr;
    ObjectPool* pool = nullptr;
};

// The game scene's run objects in its own order: event system and canvas, managers, pool, then the hero.
inline World BuildWorld(Scene& scene, const WorldOptions& options) {
    Scene::ConstructionScope scope(scene);
    World world;
    UiFactory::CreateEventSystem(scene);
    world.ui = &UiFactory::CreateCanvas(scene).rectTransform();
    static_cast<ManagerParts&>(world) = BuildManagers(scene, *world.ui, options.managers);
    world.pool = &BuildPool(scene, options.pool);
    if (options.withHero)
        static_cast<HeroParts&>(world) = BuildHero(scene, *world.ui, *world.hud, options.hero);
    return world;
}

// A headless engine (memory store, recording analytics) whose "GameScene" BuildWorld makes at every load:
//     GameWorld w;
//     w.options.hero.moveSpeed = 2.0f;
//     w.Build();
//     w.RunFor(1.0f);
class GameWorld : public World {
public:
    static constexpr const char* kSceneName = "GameScene";

    WorldOptions options;
    // Stored by Build before the scene loads, so the hero's statistics and the managers read it.
    PlayerData record{PlayerHealth{100, 1}, MoneyMultiple{1.0f, 1}, Damage{20, 1}, 0, 1};
    Engine engine;
    std::shared_ptr<const std::vector<AnalyticsReport>> reports;

    GameWorld() {
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        reports = sink->reports();
        engine.analytics().AddSink(std::move(sink));
        engine.scenes().Register(
            kSceneName, [this](Scene& scene) { static_cast<World&>(*this) = BuildWorld(scene, options); });
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Stores `record` and loads the scene; its first frame has not run yet.
    void Build() {
        WritePlayerRecord(engine.store(), record);
        engine.scenes().LoadScene(kSceneName);
    }
    // The hero from `options.hero`, in a scene built without one.
    void AddHero() { static_cast<HeroParts&>(*this) = BuildHero(scene(), *ui, *hud, options.hero); }

    Scene& scene() const { return *engine.activeScene(); }
    void Frame() { engine.Step(kFrame); }
    void Frames(const int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void RunFor(const float seconds) { engine.RunFor(seconds, kFrame); }
    bool RunUntil(const std::function<bool()>& done, const float maxSeconds) {
        return engine.RunUntil(done, maxSeconds, kFrame);
    }
    double now() { return engine.time().time; }
    int soundsPlayed() { return engine.audio().playedCount(); }

    // The copies of general pool `index` showing now.
    std::vector<GameObject*> ShownEffects(const int index) const {
        return ActiveOf(pool->lists[static_cast<size_t>(index)]);
    }
    // The bullets of kind `kind` in flight, in pool order.
    std::vector<Bullet*> BulletsInFlight(const int kind) const {
        return ActiveOf(pool->bulletLists[static_cast<size_t>(kind)]);
    }
    // The buffs of pool `index` that are out.
    std::vector<BuffObject*> ActiveBuffs(const int index) const {
        return ActiveOf(pool->buffObjList[static_cast<size_t>(index)]);
    }
};

}  // namespace wb::test
