#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "enemies/IAttack.h"
#include "enemies/IDeath.h"
#include "pickups/BuffObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "player/PlayerAttack.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "player/TargetFinder.h"
#include "projectiles/Bullet.h"
#include "projectiles/MolotovBullet.h"
#include "run/CustomEventManager.h"
#include "run/GameManager.h"
#include "run/LevelData.h"
#include "run/LevelManager.h"
#include "run/PlayerData.h"
#include "run/PlayerRecord.h"
#include "skills/SkillManager.h"
#include "support/TestScene.h"
#include "world/ObjectPool.h"

namespace wb::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// Runs a callback each time its object becomes active: lets a test look at the run in the middle of a call
// that activates the object (a dropped buff, the win banner).
class EnableProbe : public Component {
public:
    std::function<void()> onEnable;
    void OnEnable() override {
        if (onEnable) onEnable();
    }
};

// Records the attacks the controller starts.
class SpyAttack : public Component, public IAttack {
public:
    std::vector<float> attacks;
    void Attack(const float _damage) override { attacks.push_back(_damage); }
};

// Records hits and deaths; the death hands the body back at once.
class SpyDeath : public Component, public IDeath {
public:
    int blinks = 0;
    int deaths = 0;
    void Death() override { ++deaths; }
    void BlinkAnim() override { ++blinks; }
};

// The authored numbers of a test enemy.
struct EnemyNumbers {
    float hp = 100.0f;
    float damage = 5.0f;
    float attackRange = 2.0f;
    float moveSpeed = 3.0f;
    float attackDelay = 1.0f;
    float experience = 4.0f;
    std::vector<EnemyData> levels;
    EnemyController::State state = EnemyController::State::FIGHT;
    bool withAnimator = true;
    bool withTrail = true;
    Vector3 scale = Vector3::one();
};

// One enemy as the content builder makes it: controller, statistics, body, solid collider, a trigger
// volume for contacts, a sound source, and a model child with body, horn and head renderers.
struct EnemyRig {
    GameObject* root = nullptr;
    EnemyController* controller = nullptr;
    EnemyStats* stats = nullptr;
    Rigidbody* rb = nullptr;
    SphereCollider* body = nullptr;
    SphereCollider* reach = nullptr;
    Animator* anim = nullptr;
    GameObject* trail = nullptr;
    GameObject* model = nullptr;
    Renderer* bodyRenderer = nullptr;
    Renderer* hornRenderer = nullptr;
    Renderer* headRenderer = nullptr;
};

// The colours the test models start with.
inline constexpr Color kBodyColor{0.2f, 0.5f, 0.3f, 1.0f};
inline constexpr Color kHornColor{0.6f, 0.1f, 0.1f, 1.0f};
inline constexpr Color kHeadColor{0.3f, 0.3f, 0.7f, 1.0f};
inline constexpr Color kEmissionColor{0.1f, 0.2f, 0.9f, 1.0f};
inline constexpr float kBodyHsv = 0.4f;

inline std::shared_ptr<Material> ModelMaterial(const Color colour) {
    auto material = std::make_shared<Material>();
    material->SetColor("_Color", colour);
    material->SetFloat("_HSV_S", kBodyHsv);
    material->SetColor("_EmissionColor", kEmissionColor);
    return material;
}

// A game scene cut down to what an enemy touches: the managers (game, level, skill, analytics), the pool
// with simple effects, bullets, buffs and bombs, and the hero at the origin. Tests set the knobs, call
// Build(), then add enemies.
class EnemyScene {
public:
    // Knobs, read by Build().
    int storedLevel = 1;
    bool adScene = false;
    float heroHp = 100.0f;
    int maxPlayerLevel = 10;
    std::vector<StageData> stages{{1000, "Stage", 10}};
    // Copies made of each pooled template; with `poolsMayGrow` false an exhausted pool returns null.
    int effectCopies = 2;
    int bulletCopies = 2;
    int buffCopies = 2;
    int bombCopies = 1;
    bool poolsMayGrow = true;

    static constexpr int kEffectPools = 41;
    static constexpr int kEnemyBulletIndex = 1;

    TestScene t;
    GameManager* gm = nullptr;
    LevelManager* levels = nullptr;
    SkillManager* skills = nullptr;
    ObjectPool* pool = nullptr;
    GameObject* winBanner = nullptr;
    Image* expBar = nullptr;
    Text* enemyCounterText = nullptr;
    GameObject* hero = nullptr;
    PlayerController* player = nullptr;
    PlayerStats* heroStats = nullptr;
    Rigidbody* heroRb = nullptr;
    SphereCollider* heroCol = nullptr;
    // Called when a money buff is activated.
    std::function<void()> onMoneyDrop;

    Scene& scene() const { return *t.scene; }
    Engine& engine() { return t.engine; }
    void Frame() { t.engine.Step(kFrame); }
    void Frames(const int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void RunFor(const float seconds) { t.engine.RunFor(seconds, kFrame); }
    double now() { return t.engine.time().time; }

    void Build() {
        t.engine.random().SetSeed(11);
        t.engine.SetStore(std::make_unique<MemoryKeyValueStore>());
        WritePlayerRecord(t.engine.store(),
                          PlayerData(PlayerHealth{static_cast<int>(heroHp), 1}, MoneyMultiple{1.0f, 1},
                                     Damage{10, 1}, 0, storedLevel));
        Canvas& canvas = UiFactory::CreateCanvas(scene());
        UiFactory::CreateEventSystem(scene());
        BuildManagers(canvas.rectTransform());
        BuildHero(canvas.rectTransform());
        pool->isNotEnough = poolsMayGrow;
    }

    // An enemy at `position`; `addBehaviours` adds its attack and death (and sets what they need) while the
    // enemy is being built, so that every component exists when the first Awake runs.
    EnemyRig AddEnemy(const Vector3 position, const std::function<void(EnemyRig&)>& addBehaviours,
                      const EnemyNumbers& numbers = {}) {
        EnemyRig rig;
        const Template enemy("Enemy", [&](Scene& s) -> GameObject& {
            GameObject& root = s.CreateGameObject("Enemy");
            root.tag = "Enemy";
            root.layer = EnemyController::kLiveEnemyLayer;
            root.transform().SetLocalScale(numbers.scale);
            rig.root = &root;
            rig.controller = &root.AddComponent<EnemyController>();
            rig.stats = &root.AddComponent<EnemyStats>();
            rig.stats->hp = rig.stats->startHp = numbers.hp;
            rig.stats->damage = numbers.damage;
            rig.stats->attackRange = numbers.attackRange;
            rig.stats->moveSpeed = numbers.moveSpeed;
            rig.stats->attackDelay = numbers.attackDelay;
            rig.stats->experience = numbers.experience;
            rig.stats->enemyDatas = numbers.levels;
            rig.rb = &root.AddComponent<Rigidbody>();
            rig.rb->useGravity = false;
            rig.body = &root.AddComponent<SphereCollider>();
            rig.reach = &root.AddComponent<SphereCollider>();
            rig.reach->isTrigger = true;
            rig.reach->radius = 1.0f;
            AudioSource& source = root.AddComponent<AudioSource>();
            if (numbers.withAnimator) rig.anim = &root.AddComponent<Animator>();

            rig.model = &s.CreateGameObject("Model", &root.transform());
            rig.model->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
            rig.bodyRenderer = &rig.model->AddComponent<Renderer>();
            rig.bodyRenderer->SetSharedMaterial(ModelMaterial(kBodyColor));
            GameObject& horns = s.CreateGameObject("Horns", &rig.model->transform());
            rig.hornRenderer = &horns.AddComponent<Renderer>();
            rig.hornRenderer->SetSharedMaterial(ModelMaterial(kHornColor));
            GameObject& head = s.CreateGameObject("Head", &rig.model->transform());
            rig.headRenderer = &head.AddComponent<Renderer>();
            rig.headRenderer->SetSharedMaterial(ModelMaterial(kHeadColor));
            if (numbers.withTrail) {
                rig.trail = &s.CreateGameObject("Trail", &root.transform());
                rig.trail->SetActive(false);
            }

            EnemyController& controller = *rig.controller;
            controller.enemyStats = rig.stats;
            controller.anim = rig.anim;
            controller.myCol = rig.body;
            controller.rb = rig.rb;
            controller.state = numbers.state;
            controller.source = &source;
            controller.dieSound = std::make_shared<AudioClip>();
            controller.trailParticle = rig.trail;
            addBehaviours(rig);
            return root;
        });
        enemy.Instantiate(scene(), position, Quaternion::identity());
        return rig;
    }

    // The plain enemy of the controller tests: a recording attack and death.
    EnemyRig AddSpyEnemy(const Vector3 position, const EnemyNumbers& numbers = {}) {
        return AddEnemy(
            position,
            [](EnemyRig& rig) {
                rig.root->AddComponent<SpyAttack>();
                rig.root->AddComponent<SpyDeath>();
            },
            numbers);
    }

    static SpyAttack& AttackOf(const EnemyRig& rig) { return *rig.root->GetComponent<SpyAttack>(); }
    static SpyDeath& DeathOf(const EnemyRig& rig) { return *rig.root->GetComponent<SpyDeath>(); }

    // The active copies of a general pool.
    std::vector<GameObject*> ShownEffects(const int index) const {
        std::vector<GameObject*> shown;
        for (GameObject* effect : pool->lists[static_cast<size_t>(index)])
            if (effect->activeSelf()) shown.push_back(effect);
        return shown;
    }
    std::vector<BuffObject*> ActiveBuffs(const int index) const {
        std::vector<BuffObject*> active;
        for (BuffObject* buff : pool->buffObjList[static_cast<size_t>(index)])
            if (buff->gameObject().activeSelf()) active.push_back(buff);
        return active;
    }
    std::vector<Bullet*> FlyingEnemyBullets() const {
        std::vector<Bullet*> flying;
        for (Bullet* bullet : pool->bulletLists[kEnemyBulletIndex])
            if (bullet->gameObject().activeSelf()) flying.push_back(bullet);
        return flying;
    }

private:
    void BuildManagers(RectTransform& ui) {
        Scene::ConstructionScope scope(scene());
        GameObject& managers = scene().CreateGameObject("Managers");
        gm = &managers.AddComponent<GameManager>();
        gm->isAdScene = adScene;
        gm->sound = &managers.AddComponent<AudioSource>();
        gm->winPanel = &Inactive("WinPanel");
        gm->losePanel = &Inactive("LosePanel");
        gm->settingsPanel = &Inactive("SettingsPanel");
        winBanner = &Inactive("KilledBossText");
        winBanner->AddComponent<EnableProbe>();
        gm->killedBossText = winBanner;
        gm->inGamePanel = &scene().CreateGameObject("InGamePanel");
        gm->soundOn = &scene().CreateGameObject("SoundOn");
        gm->soundOff = &scene().CreateGameObject("SoundOff");
        gm->killCountText = &UiFactory::CreateText(ui, "KillCount");
        gm->moneyCountText = &UiFactory::CreateText(ui, "MoneyCount");
        managers.AddComponent<CustomEventManager>();

        skills = &managers.AddComponent<SkillManager>();
        expBar = &UiFactory::CreateImage(ui, "ExpBar");
        expBar->fillAmount = 0.0f;
        skills->expBar = expBar;
        skills->playerInGameLevelText = &UiFactory::CreateText(ui, "PlayerLevel");

        levels = &managers.AddComponent<LevelManager>();
        LevelData level;
        level.level = storedLevel;
        level.maxPlayerLevel = maxPlayerLevel;
        level.enemies = {{"Enemy", 0, 1}};
        level.stageDatas = stages;
        levels->allLevels = {level};
        levels->skillManager = skills;
        // The tests place their enemies themselves.
        levels->dontSpawn = true;
        enemyCounterText = &UiFactory::CreateText(ui, "EnemyCounter");
        levels->enemyCounterText = enemyCounterText;
        levels->nextStageText = &UiFactory::CreateText(ui, "NextStage");
        levels->nextStageText->gameObject().SetActive(false);
        levels->stageText = &UiFactory::CreateText(ui, "Stage");
        levels->counterBar = &UiFactory::CreateImage(ui, "CounterBar");

        pool = &managers.AddComponent<ObjectPool>();
        for (int i = 0; i < kEffectPools; ++i) {
            const std::string name = "Effect" + std::to_string(i);
            pool->objects.emplace_back(name,
                                       [name](Scene& s) -> GameObject& { return s.CreateGameObject(name); });
            pool->amountPool.push_back(effectCopies);
        }
        pool->bulletPrefabs = {BulletTemplate("PlayerBullet", false), BulletTemplate("FireShot", true)};
        pool->bulletAmount = {bulletCopies, bulletCopies};
        pool->buffObjPrefabs = {{BuffTemplate(BuffObject::Type::MONEY, true), buffCopies},
                                {BuffTemplate(BuffObject::Type::HEAL, false), buffCopies}};
        pool->molotovBulletData = {Template("Bomb",
                                            [](Scene& s) -> GameObject& {
                                                GameObject& bomb = s.CreateGameObject("Bomb");
                                                bomb.AddComponent<MolotovBullet>();
                                                return bomb;
                                            }),
                                   bombCopies};
    }

    void BuildHero(RectTransform& ui) {
        Scene::ConstructionScope scope(scene());
        hero = &scene().CreateGameObject("Player");
        hero->tag = "Player";
        // The controller first: the statistics look for it when they load.
        player = &hero->AddComponent<PlayerController>();
        heroStats = &hero->AddComponent<PlayerStats>();
        heroRb = &hero->AddComponent<Rigidbody>();
        heroRb->useGravity = false;
        heroCol = &hero->AddComponent<SphereCollider>();
        heroCol->radius = 0.5f;
        AudioSource& source = hero->AddComponent<AudioSource>();

        GameObject& body = scene().CreateGameObject("Body", &hero->transform());
        Animator& bodyAnim = body.AddComponent<Animator>();
        Renderer& bodyRenderer = body.AddComponent<Renderer>();
        bodyRenderer.SetSharedMaterial(ModelMaterial(kBodyColor));
        GameObject& wing = scene().CreateGameObject("Wing", &body.transform());
        Animator& wingAnim = wing.AddComponent<Animator>();
        Renderer& wingRenderer = wing.AddComponent<Renderer>();
        wingRenderer.SetSharedMaterial(ModelMaterial(kHornColor));
        // Read, never run: the hero faces no one and never fires in these tests.
        GameObject& idle = Inactive("IdleHeroParts");
        player->targetFinder = &idle.AddComponent<TargetFinder>();
        player->playerAttack = &idle.AddComponent<PlayerAttack>();

        player->movement = &UiFactory::CreateFloatingJoystick(ui);
        player->playerBody = &body;
        player->rb = heroRb;
        player->moveSpeed = 5.0f;
        player->playerStats = heroStats;
        player->myCol = heroCol;
        player->anim = &bodyAnim;
        player->wingAnim = &wingAnim;
        player->hpSlider = &UiFactory::CreateSlider(ui, "HpBar", Color::black(), Color::red());
        player->bodyRenderer = &bodyRenderer;
        player->wingRenderer = &wingRenderer;
        player->source = &source;

        heroStats->hp = heroHp;
        heroStats->attackDelay = 1.0f;
        heroStats->playerLevel = 1;
        heroStats->coinText = &UiFactory::CreateText(ui, "Coins");
    }

    GameObject& Inactive(const std::string& name) {
        GameObject& object = scene().CreateGameObject(name);
        object.SetActive(false);
        return object;
    }

    static Template BulletTemplate(const std::string& name, const bool isEnemyBullet) {
        return Template(name, [name, isEnemyBullet](Scene& s) -> GameObject& {
            GameObject& shot = s.CreateGameObject(name);
            Rigidbody& body = shot.AddComponent<Rigidbody>();
            body.useGravity = false;
            Bullet& bullet = shot.AddComponent<Bullet>();
            bullet.rb = &body;
            bullet.bulletSpeed = 12.0f;
            bullet.isEnemyBullet = isEnemyBullet;
            return shot;
        });
    }

    Template BuffTemplate(const BuffObject::Type type, const bool withBody) {
        return Template("Buff", [this, type, withBody](Scene& s) -> GameObject& {
            GameObject& object = s.CreateGameObject("Buff");
            BuffObject& buff = object.AddComponent<BuffObject>();
            buff.buffType = type;
            buff.buffCount = 1.0f;
            buff.moveSpeed = 10.0f;
            if (withBody) {
                buff.rb = &object.AddComponent<Rigidbody>();
                buff.rb->useGravity = false;
            }
            if (type == BuffObject::Type::MONEY)
                object.AddComponent<EnableProbe>().onEnable = [this] {
                    if (onMoneyDrop) onMoneyDrop();
                };
            return object;
        });
    }
};

}  // namespace wb::test
