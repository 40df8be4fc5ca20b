#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "enemies/IAttack.h"
#include "enemies/IDeath.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "player/PlayerAttack.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "player/TargetFinder.h"
#include "run/CustomEventManager.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "run/PlayerRecord.h"
#include "skills/SkillManager.h"
#include "world/ObjectPool.h"

namespace wb::test {

// Attack and death of the test enemies: no attack, and a death that gives the body straight back.
class TestEnemyBehaviour : public Component, public IAttack, public IDeath {
public:
    void Attack(float /*_damage*/) override {}
    void Death() override { gameObject().SetActive(false); }
    void BlinkAnim() override {}
};

// An enemy that stands where it is put (speed 0), so a test can see where the spawner placed it.
inline Template MakeTestEnemy(const int poolIndex) {
    return Template("TestEnemy", [poolIndex](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject("Enemy");
        root.tag = "Enemy";
        root.layer = EnemyController::kLiveEnemyLayer;
        auto& enemy = root.AddComponent<EnemyController>();
        auto& stats = root.AddComponent<EnemyStats>();
        stats.hp = stats.startHp = 100.0f;
        stats.attackRange = 1.0f;
        stats.attackDelay = 1.0f;
        stats.experience = 1.0f;
        root.AddComponent<TestEnemyBehaviour>();
        enemy.enemyStats = &stats;
        enemy.myCol = &root.AddComponent<SphereCollider>();
        enemy.rb = &root.AddComponent<Rigidbody>();
        enemy.poolIndex = poolIndex;
        return root;
    });
}

// Forbids the pool to grow; made after the pool, whose own Awake allows it.
class PoolLimit : public Component {
public:
    void Awake() override { ObjectPool::SharedInstance->isNotEnough = false; }
};

// The general pools the enemies use for their spawn and hit effects (indices 11 and 12).
inline constexpr int kEffectPools = 13;

// What a test scene of a run is made of; every field has the value a plain run needs.
struct RunSceneOptions {
    bool isAdScene = false;
    bool dontSpawn = false;
    std::vector<LevelData> levels;
    // The level manager's own cap, kept by a level without stages.
    int maxEnemyCount = 0;
    // Enemy templates of the pool, in pool-index order, and whether a spent pool may grow.
    std::vector<ObjectPool::Enemies> enemyPools;
    bool poolMayGrow = true;
};

// A level with one spawn-plan entry and the given stages, quota and cap per stage.
inline LevelData MakeLevel(const int number, std::vector<StageData> stages, const int count = 1,
                           const int poolIndex = 0) {
    LevelData level;
    level.level = number;
    level.maxPlayerLevel = 10;
    level.enemies.push_back({"enemy", poolIndex, count});
    level.stageDatas = std::move(stages);
    return level;
}

// The game scene's run objects: the managers with the interface they drive, a hero with every part its
// components reach, and an object pool. Managers come first so that the hero's statistics find them.
inline void BuildRunScene(Scene& scene, const RunSceneOptions& options) {
    UiFactory::CreateEventSystem(scene);
    RectTransform& ui = UiFactory::CreateCanvas(scene).rectTransform();

    GameObject& managers = scene.CreateGameObject("Managers");
    auto& gm = managers.AddComponent<GameManager>();
    managers.AddComponent<CustomEventManager>();
    auto& lm = managers.AddComponent<LevelManager>();
    auto& sm = managers.AddComponent<SkillManager>();

    gm.isAdScene = options.isAdScene;
    gm.inGamePanel = &UiFactory::CreateRect(ui, "InGamePanel").gameObject();
    gm.winPanel = &UiFactory::CreateRect(ui, "WinPanel").gameObject();
    gm.losePanel = &UiFactory::CreateRect(ui, "LosePanel").gameObject();
    gm.settingsPanel = &UiFactory::CreateRect(ui, "SettingsPanel").gameObject();
    gm.winPanel->SetActive(false);
    gm.losePanel->SetActive(false);
    gm.settingsPanel->SetActive(false);
    gm.killCountText = &UiFactory::CreateText(ui, "KillCount");
    gm.moneyCountText = &UiFactory::CreateText(ui, "MoneyCount");
    gm.soundOn = &UiFactory::CreateRect(ui, "SoundOn").gameObject();
    gm.soundOff = &UiFactory::CreateRect(ui, "SoundOff").gameObject();
    gm.killedBossText = &UiFactory::CreateText(ui, "KilledBoss").gameObject();
    gm.killedBossText->SetActive(false);
    gm.sound = &managers.AddComponent<AudioSource>();

    lm.allLevels = options.levels;
    lm.dontSpawn = options.dontSpawn;
    lm.maxEnemyCount = options.maxEnemyCount;
    lm.skillManager = &sm;
    lm.enemyCounterText = &UiFactory::CreateText(ui, "EnemyCounter");
    lm.nextStageText = &UiFactory::CreateText(ui, "NextStage", "Next Stage");
    lm.nextStageText->gameObject().SetActive(false);
    lm.stageText = &UiFactory::CreateText(ui, "StageText");
    lm.counterBar = &UiFactory::CreateImage(ui, "CounterBar");
    lm.counterBar->type = Image::Type::Filled;

    sm.expBar = &UiFactory::CreateImage(ui, "ExpBar");
    sm.expBar->type = Image::Type::Filled;
    sm.expBar->fillAmount = 0.0f;
    sm.playerInGameLevelText = &UiFactory::CreateText(ui, "PlayerLevel");

    GameObject& poolObject = scene.CreateGameObject("ObjectPool");
    auto& pool = poolObject.AddComponent<ObjectPool>();
    pool.enemyPrefabs = options.enemyPools;
    for (int i = 0; i < kEffectPools; ++i) {
        pool.objects.emplace_back("Effect",
                                  [](Scene& s) -> GameObject& { return s.CreateGameObject("Effect"); });
        pool.amountPool.push_back(0);
    }
    if (!options.poolMayGrow) poolObject.AddComponent<PoolLimit>();

    GameObject& root = scene.CreateGameObject("Player");
    auto& hero = root.AddComponent<PlayerController>();
    auto& stats = root.AddComponent<PlayerStats>();
    hero.playerStats = &stats;
    hero.rb = &root.AddComponent<Rigidbody>();
    hero.myCol = &root.AddComponent<SphereCollider>();
    root.tag = "Player";
    hero.anim = &root.AddComponent<Animator>();
    hero.source = &root.AddComponent<AudioSource>();
    // The run flow only stops the hero's fire; its volleys are not part of these tests.
    hero.playerAttack = &root.AddComponent<PlayerAttack>();
    hero.playerAttack->SetEnabled(false);
    hero.targetFinder = &root.AddComponent<TargetFinder>();
    hero.targetFinder->SetEnabled(false);
    hero.movement = &UiFactory::CreateFloatingJoystick(ui);
    hero.hpSlider = &UiFactory::CreateSlider(ui, "HpBar", Color::black(), Color::white());
    stats.coinText = &UiFactory::CreateText(ui, "Coins");
    hero.teleportBG = &UiFactory::CreateImage(ui, "TeleportCover");
    hero.teleportBG->gameObject().SetActive(false);
    hero.hpCanvas = &scene.CreateGameObject("HpCanvas", &root.transform());

    GameObject& body = scene.CreateGameObject("Body", &root.transform());
    hero.playerBody = &body;
    hero.bodyRenderer = &body.AddComponent<Renderer>();
    hero.bodyRenderer->SetSharedMaterial(std::make_shared<Material>());
    GameObject& wing = scene.CreateGameObject("Wing", &body.transform());
    hero.wingAnim = &wing.AddComponent<Animator>();
    hero.wingRenderer = &wing.AddComponent<Renderer>();
    hero.wingRenderer->SetSharedMaterial(std::make_shared<Material>());
    for (ParticleEffect** effect : {&hero.portalParticle, &hero.tpParticle, &hero.smokeParticle}) {
        GameObject& holder = scene.CreateGameObject("Effect");
        holder.SetActive(false);
        *effect = &holder.AddComponent<ParticleEffect>();
    }
}

// A headless engine with a memory store, a recording analytics sink and the scene "GameScene" built by
// BuildRunScene from `options` (read at every load, so a reload builds the same scene).
class RunFixture : public ::testing::Test {
protected:
    Engine engine;
    RunSceneOptions options;
    std::shared_ptr<const std::vector<AnalyticsReport>> reports;

    RunFixture() {
        engine.SetStore(std::make_unique<MemoryKeyValueStore>());
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        reports = sink->reports();
        engine.analytics().AddSink(std::move(sink));
        engine.scenes().Register("GameScene", [this](Scene& scene) { BuildRunScene(scene, options); });
    }

    // Loads the scene and runs its first frame (the Start pass).
    void StartRun() {
        engine.scenes().LoadScene("GameScene");
        Frame();
    }
    void Frame() { engine.Step(Engine::kDefaultFrameTime); }
    void RunFor(const float seconds) { engine.RunFor(seconds); }

    KeyValueStore& store() { return engine.store(); }
    // The stored record as the game scene reads it.
    PlayerData Stored() { return ReadPlayerRecord(store(), DefaultPlayerRecord(950)); }
    void Store(const PlayerData& data) { WritePlayerRecord(store(), data); }

    GameManager& gm() const { return *GameManager::gm; }
    LevelManager& lm() const { return *LevelManager::levelManager; }
    PlayerController& hero() const { return *PlayerController::playerController; }
    PlayerStats& stats() const { return *hero().playerStats; }

    // The level manager's share of a kill: the enemy leaves the live list, the counter rises, the quota is
    // checked, and the body goes back to the pool.
    void Kill(EnemyController& enemy) {
        std::vector<EnemyController*>& live = gm().enemies;
        live.erase(std::find(live.begin(), live.end(), &enemy));
        hero().deadEnemyCount += 1;
        lm().CheckEnemyCount();
        enemy.gameObject().SetActive(false);
    }
    // Raises the kill counter to `kills`, checking the quota at every kill.
    void KillsUpTo(const int kills) {
        while (hero().deadEnemyCount < kills) {
            hero().deadEnemyCount += 1;
            lm().CheckEnemyCount();
        }
    }

    std::vector<AnalyticsKind> ReportKinds() const {
        std::vector<AnalyticsKind> kinds;
        for (const AnalyticsReport& report : *reports) kinds.push_back(report.kind);
        return kinds;
    }
};

}  // namespace wb::test
