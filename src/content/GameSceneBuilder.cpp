/*
 * Turns content into the playable scene: collision layers, managers, hero, skills, pool, ground,
 * chests, camera and interface, each made by a helper here or a builder of its own. The managers
 * share one object, and Build looks up on it the component a later step needs. Those steps also
 * fill in links the managers were created without. Order matters, since later steps read what
 * earlier ones made: the camera takes the hero's position, and the boss fight takes the
 * interface's bars.
 */
#include "content/GameSceneBuilder.h"

#include <string>

#include "content/BossTemplates.h"
#include "content/ChestBuilder.h"
#include "content/CompanionBuilder.h"
#include "content/DevToolsBuilder.h"
#include "content/EnemyTemplates.h"
#include "content/FeelBuilder.h"
#include "content/FinalBuilder.h"
#include "content/GroundBuilder.h"
#include "content/HeroBuilder.h"
#include "content/LevelUpBuilder.h"
#include "content/PoolTemplates.h"
#include "content/ProjectileTemplates.h"
#include "content/RunHudBuilder.h"
#include "content/SoundBank.h"
#include "devtools/StressCrowd.h"
#include "pickups/BuffTrigger.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFactory.h"
#include "player/Cam.h"
#include "player/PlayerController.h"
#include "projectiles/Bullet.h"
#include "run/CustomEventManager.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "run/RunHud.h"
#include "run/SettingsShortcut.h"
#include "skills/SkillBulletDamage.h"
#include "skills/SkillElectricBullet.h"
#include "skills/SkillFireRate.h"
#include "skills/SkillManager.h"
#include "skills/SkillMoreBullet.h"
#include "skills/SkillMoveSpeed.h"
#include "world/ObjectPool.h"

namespace wb {

namespace {

// Returns the object rather than one component, because Build needs three of its managers. The
// level and skill managers come out partly linked: BuildSkills sets skillsObj, and FinalBuilder
// sets finalManager once the interface exists.
GameObject& BuildManagers(Scene& scene, const Content& content, const GameSceneOptions& options,
                          const SoundBank& sounds) {
    GameObject& managers = scene.CreateGameObject("Managers");
    // Created first: the statistics of the hero and of every pooled enemy read the record through it.
    GameManager& gm = managers.AddComponent<GameManager>();
    managers.AddComponent<CustomEventManager>();
    LevelManager& levels = managers.AddComponent<LevelManager>();
    SkillManager& skills = managers.AddComponent<SkillManager>();
    AudioSource& sound = managers.AddComponent<AudioSource>();
    managers.AddComponent<SettingsShortcut>().gm = &gm;
    gm.isAdScene = options.isAdScene;
    gm.sound = &sound;
    gm.winSound = sounds.win;
    gm.loseSound = sounds.lose;
    levels.allLevels = content.levels;
    levels.skillManager = &skills;
    skills.allSkills = content.skills;
    return managers;
}

// The object of the seven passive skills: the five that change the hero's numbers, then the two that bring
// companions. The skill manager finds each by its type.
void BuildSkills(Scene& scene, SkillManager& skills, const Content& content) {
    GameObject& skillsObj = scene.CreateGameObject("Skills");
    skillsObj.AddComponent<SkillMoveSpeed>();
    skillsObj.AddComponent<SkillFireRate>();
    skillsObj.AddComponent<SkillBulletDamage>();
    skillsObj.AddComponent<SkillMoreBullet>();
    skillsObj.AddComponent<SkillElectricBullet>();
    AddCompanionSkills(skillsObj, content);
    skills.skillsObj = &skillsObj;
}

// Runs after HeroBuilder, which leaves one null clip in hitSounds for each name, so the list is
// emptied before the real clips are appended. Without that, two names would give four entries, the
// first two null. The clips follow the order of content.hitSounds, and a name listed twice is
// added twice.
void GiveHeroItsSounds(PlayerController& hero, const HeroContent& content, const SoundBank& sounds) {
    hero.attackSound = sounds.volley;
    hero.pickMoneySound = sounds.coin;
    hero.levelUpSound = sounds.levelUp;
    hero.hitSounds.clear();
    for (const std::string& name : content.hitSounds) hero.hitSounds.push_back(sounds.HitSound(name));
}

// Each pool entry pairs a template, built here from content, with the count its content entry
// gives. Coins and molotovs have one template each, so they are assigned as a single pair instead
// of appended to a list.
void BuildPool(Scene& scene, const Content& content, const SoundBank& sounds) {
    const PoolsContent& pools = content.pools;
    ObjectPool& pool = scene.CreateGameObject("ObjectPool").AddComponent<ObjectPool>();
    for (const GeneralPoolEntry& entry : pools.general)
        pool.lists.emplace_back(PoolTemplates::MakeGeneral(entry), entry.count);
    for (const BulletPoolEntry& entry : pools.bullets)
        pool.bulletLists.emplace_back(ProjectileTemplates::MakeBullet(entry), entry.count);
    // An enemy entry only names its kind, and the lookup's result is dereferenced at once, so each
    // entry.kind must be one that content defines.
    for (const EnemyPoolEntry& entry : pools.enemies)
        pool.enemyList.emplace_back(EnemyTemplates::Make(*content.FindEnemyKind(entry.kind), sounds),
                                    entry.count);
    for (const ParticlePoolEntry& entry : pools.particles)
        pool.particleList.emplace_back(PoolTemplates::MakeParticle(entry), entry.count);
    pool.coins = {PoolTemplates::MakeCoin(pools.coin), pools.coin.count};
    for (const BuffPoolEntry& entry : pools.buffs)
        pool.buffObjList.emplace_back(PoolTemplates::MakeBuff(entry), entry.count);
    pool.molotovBulletList = {ProjectileTemplates::MakeMolotov(pools.molotov), pools.molotov.count};
}

void BuildCamera(Scene& scene, const CameraContent& camera, const Vector3 heroPosition) {
    GameObject& object = scene.CreateGameObject("Main Camera");
    object.tag = Camera::kMainCameraTag;
    // The position has to be set before LookAt, which turns the camera from where it stands. With
    // the hero at (0, 0, 0) and an offset of (0, 10, -5), the camera stands at (0, 10, -5) and
    // faces forward and down.
    object.transform().SetPosition(heroPosition + camera.offset);
    object.transform().LookAt(heroPosition);
    Camera& view = object.AddComponent<Camera>();
    view.fieldOfView = camera.fieldOfView;
    // Sideways the hero and the crowd keep their size on the screen, and the wider screen shows more ground.
    view.turnsWithScreen = true;
    view.backgroundColor = camera.skyColor;
    object.AddComponent<Cam>();
}

// The stress scene's crowd replaces the level's spawning; everything else plays as usual.
void BuildStressCrowd(Scene& scene, LevelManager& levels, const int enemyCount) {
    scene.CreateGameObject("StressCrowd").AddComponent<StressCrowd>().enemyCount = enemyCount;
    levels.dontSpawn = true;
}

// The screen interface, last, so that it draws over the world.
void BuildScreen(Scene& scene, const Content& content, const GameSceneOptions& options, GameManager& gm,
                 LevelManager& levels, SkillManager& skills, const SoundBank& sounds, PlayerController& hero) {
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    if (options.feel) FeelBuilder::Build(canvas.rectTransform(), content, sounds);
    RunHud& hud = RunHudBuilder::Build(canvas.rectTransform(), {gm, levels, skills, sounds.button});
    RunHudBuilder::GiveHeroItsScreenParts(hud, hero);
    RunHudBuilder::AddAccessAids(hud, content, hero);
    // Needs the finished interface, because it reads the counter bar and the boss health bar from
    // hud. It also gives the level manager its final manager.
    FinalBuilder::Build(scene, levels, hud, BossTemplates::Table(content, sounds));
}

}  // namespace

void GameSceneBuilder::Build(Scene& scene, const Content& content, const GameSceneOptions& options) {
    Scene::ConstructionScope scope(scene);
    // Hero bullets pass through one another, so shots flying close together do not collide among
    // themselves.
    scene.physics().SetLayerCollision(Bullet::kHeroBulletLayer, Bullet::kHeroBulletLayer, false);
    // HeroBuilder sets no layer on the hero, which therefore stays on the default layer 0 that
    // kHeroLayer names. If the hero moves to another layer, kHeroLayer must change with it, or
    // pickups and ground tiles would no longer meet it.
    scene.physics().SetLayerCollisionOnlyWith(BuffTrigger::kPickupLayer, GroundBuilder::kHeroLayer);
    UiFactory::CreateEventSystem(scene);
    const SoundBank& sounds = SoundBank::ForContent(content);
    GameObject& managers = BuildManagers(scene, content, options, sounds);
    PlayerController& hero = HeroBuilder::Build(scene, content.hero);
    GiveHeroItsSounds(hero, content.hero, sounds);
    LevelUpBuilder::Build(scene, hero, content.levelUp);
    BuildSkills(scene, *managers.GetComponent<SkillManager>(), content);
    BuildPool(scene, content, sounds);
    // After the pool: the tiles take their decorations from it before the first frame.
    GroundBuilder::Build(scene, content);
    ChestBuilder::Build(scene, content.chests);
    BuildCamera(scene, content.hero.camera, hero.transform().position());
    DevToolsBuilder::AddDeveloperKeys(scene, content, hero, *managers.GetComponent<SkillManager>());
    // Zero or a negative number leaves the level's own spawning on.
    if (options.stressEnemies > 0)
        BuildStressCrowd(scene, *managers.GetComponent<LevelManager>(), options.stressEnemies);
    BuildScreen(scene, content, options, *managers.GetComponent<GameManager>(),
                *managers.GetComponent<LevelManager>(), *managers.GetComponent<SkillManager>(), sounds, hero);
}

}  // namespace wb
