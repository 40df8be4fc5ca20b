#pragma once

#include <string>
#include <vector>

#include "bosses/BossFighter.h"
#include "content/AccessContent.h"
#include "content/FeelContent.h"
#include "content/models/Models.h"
#include "devtools/HandGestures.h"
#include "devtools/SkillSpecialBullet.h"
#include "devtools/SpecialBulletSpawner.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "pickups/BuffObject.h"
#include "pickups/ChestController.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "run/LevelData.h"
#include "skills/SkillData.h"

namespace wb {

// The authored game data as read from content/*.json, checked and cross-checked: everything the template
// and scene builders set on the components. Plain records; the builders copy what they need.

// The look and rhythm of one particle effect (bursts, trails, patches).
struct EffectLook {
    Color color = Color::white();
    float duration = 1.0f;
    bool loop = false;
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 1.0f;
    int burstCount = 0;
    float emissionRate = 0.0f;
    int maxParticles = 50;
    float shapeAngle = 180.0f;
};

struct CameraContent {
    // Camera position minus hero position; the camera looks at the hero from there.
    Vector3 offset{0.0f, 18.0f, -11.0f};
    float fieldOfView = 60.0f;
    // What the far ground fades into, and the clear colour behind it.
    Color skyColor = Color::white();
};

struct HeroContent {
    float moveSpeed = 0.0f;
    // Used only where the stored record is not loaded (an ad scene).
    float hp = 0.0f;
    float attackDelay = 0.0f;
    float bulletDamage = 0.0f;
    int playerLevel = 1;
    float colliderRadius = 0.5f;
    // Height of the collider's centre above the hero's feet: it must reach the enemies' fire shots.
    float colliderHeight = 0.5f;
    float mass = 1.0f;
    float lookRadius = 10.0f;
    float viewAngle = 360.0f;
    Color bodyColor = Color::white();
    Color wingColor = Color::white();
    Color wingOutlineColor = Color::black();
    float wingOutline = 0.0f;
    // The body's outline: width in world units and colour.
    float bodyOutline = 0.0f;
    Color bodyOutlineColor = Color::black();
    Color hpBarColor = Color::white();
    // One (not yet synthesised) clip per name; a hit picks one of them at random.
    std::vector<std::string> hitSounds;
    int flyParticleCount = 0;
    EffectLook flyParticle;
    EffectLook healParticle;
    EffectLook portalParticle;
    EffectLook tpParticle;
    EffectLook smokeParticle;
    CameraContent camera;
};

enum class AttackKind {
    BallAttack,
    MinionAttack,
    MinionDevilAttack,
    DashAttack,
    FlyMinionAttack,
    MoliAttack
};
// BallDeath makes the kind a splitting ball (BallController beside it).
enum class DeathKind { MinionDeath, EvilDeath, FlyMinionDeath, Minion2Death, MinionDevilDeath, BallDeath };

struct EnemyAttackContent {
    AttackKind kind = AttackKind::BallAttack;
    // FlyMinionAttack: speed given to its fire shot, and the glow while the shot charges.
    float bulletSpeed = 0.0f;
    EffectLook fireGlow;
    // MoliAttack: where the bomb forms, in the enemy's local axes.
    Vector3 flameBallPos;
    // DashAttack: the lane shown on the ground before the dash.
    Color dashAreaColor = Color::white();
    // DashAttack: radius of the trigger volume that hurts the hero during the dash.
    float hitRadius = 0.0f;
};

// The model's colours; which of them a kind needs depends on its death behaviour.
struct EnemyModelContent {
    Color body = Color::white();
    Color horn = Color::white();
    Color head = Color::white();
    Color emission = Color::black();
    // Minion2Death: the horns are particles; their colour is `horn`.
    EffectLook hornParticle;
    float hsv = 0.0f;
    float scale = 1.0f;
    // Outline of the body, horns and head: width in world units and colour.
    float outline = 0.0f;
    Color outlineColor = Color::black();
    // Rim light of the body and head ("_RimColor", alpha its strength): a light edge where the body would
    // melt into a ground of its own shade.
    Color rim = Color::clear();
};

struct EnemyKind {
    std::string name;
    EnemyAttackContent attack;
    DeathKind death = DeathKind::MinionDeath;
    int poolIndex = 0;
    EnemyController::State state = EnemyController::State::FIGHT;
    float attackRange = 0.0f;
    float attackDelay = 0.0f;
    float experience = 0.0f;
    float colliderRadius = 0.5f;
    float mass = 1.0f;
    float drag = 0.0f;
    EnemyModelContent model;
    std::vector<EnemyData> levels;
};

// --- bosses.json ---------------------------------------------------------------------------------------

// The kinds of final boss; each has its template builder in BossTemplates.
// The fighters are defined in bosses.json; the ball boss is the splitting ball of enemies.json's `ballBoss`.
enum class BossKind { Boss2, FlameBoss, BallBoss };
inline constexpr BossKind kBossKinds[] = {BossKind::Boss2, BossKind::FlameBoss, BossKind::BallBoss};

// A boss's colours and size: it must stand out from the enemies at a glance.
struct BossModelContent {
    float scale = 1.0f;
    Color body = Color::white();
    Color horn = Color::white();
    // The body's "_HSV_S", restored after each hit flash.
    float hsv = 0.0f;
    float outline = 0.0f;
    Color outlineColor = Color::black();
    // A glow of the horns ("_EmissionColor").
    Color hornEmission = Color::black();
};

// One boss fighter's template values.
struct BossFighterContent {
    BossKind kind = BossKind::Boss2;
    std::vector<BossFighter::AttackType> attackTypes;
    // Scaled with the stored level as an enemy kind's table is.
    std::vector<EnemyData> levels;
    // The trigger volume the hero's shots and the defender reach it through.
    float colliderRadius = 1.0f;
    float colliderHeight = 1.0f;
    // Where its shots and bombs leave from, in its local axes.
    Vector3 flameBallPos;
    BossModelContent model;
    // Boss2: the dust of the slam, the dash lane on the ground, the trail of the spin dash and the muzzle
    // flash of each shot.
    EffectLook slamParticle;
    Color dashAreaColor = Color::white();
    float dashAreaWidth = 1.0f;
    EffectLook dashTrail;
    EffectLook muzzleFlash;
};

// One row of the boss table: from `level` on (until the next row), this kind of boss.
struct BossEntry {
    int level = 1;
    BossKind kind = BossKind::Boss2;
};

struct BossesContent {
    // In ascending order of `level`, the first at level 1.
    std::vector<BossEntry> table;
    // At most one per fighter kind, each kind the table names.
    std::vector<BossFighterContent> fighters;

    // The fighter of that kind, or null.
    const BossFighterContent* Find(BossKind kind) const;
};

// The kind's name as content/bosses.json spells it.
const char* BossKindName(BossKind kind);
// Whether the kind is built from a definition in /fighters of content/bosses.json.
bool IsBossFighter(BossKind kind);

enum class GeneralPoolKind { Effect, BurningPatch, Decoration, Rock, GroundPiece };

// One general pool (ObjectPool::objects); `index` is its position.
struct GeneralPoolEntry {
    int index = 0;
    std::string name;
    GeneralPoolKind kind = GeneralPoolKind::Effect;
    int count = 0;
    // Effects and burning patches.
    EffectLook effect;
    // Burning patches.
    float damage = 0.0f;
    float attackDelay = 0.0f;
    float radius = 0.0f;
    // Decorations, rocks and ground pieces.
    Color color = Color::white();
    Vector3 size = Vector3::one();
};

enum class BulletKind { PlayerStandard, EnemyLava, BossMega, Chaining };

struct BulletPoolEntry {
    int index = 0;
    std::string name;
    BulletKind kind = BulletKind::PlayerStandard;
    int count = 0;
    float speed = 0.0f;
    float lifetime = 5.0f;
    float radius = 0.25f;
    // Player bullets: general pool of the impact effect.
    int effectIndex = 0;
    // Chaining bullet: hits per flight and the cone of its own finder.
    int maxCounter = 0;
    float viewAngle = 360.0f;
    Color color = Color::white();
    // The glow of its look ("_EmissionColor"), added to the lit colour.
    Color emission = Color::black();
    EffectLook glow;
};

struct EnemyPoolEntry {
    int index = 0;
    std::string name;
    // Name of the enemy kind its copies are made from.
    std::string kind;
    int count = 0;
};

struct ParticlePoolEntry {
    int index = 0;
    std::string name;
    int count = 0;
    EffectLook effect;
};

struct BuffPoolEntry {
    int index = 0;
    std::string name;
    BuffObject::Type type = BuffObject::Type::MONEY;
    int count = 0;
    float buffCount = 0.0f;
    float moveSpeed = 0.0f;
    float triggerRadius = 0.0f;
    Color color = Color::white();
    Color emission = Color::black();
};

struct MolotovContent {
    std::string name;
    int count = 0;
    Color color = Color::white();
    Color emission = Color::black();
    EffectLook flame;
};

struct CoinContent {
    std::string name;
    // Copies made at load: at least what every chest can have out at once.
    int count = 0;
    int value = 0;
    float moveSpeed = 0.0f;
    float radius = 0.0f;
    Color color = Color::white();
    Color emission = Color::black();
};

struct PoolsContent {
    std::vector<GeneralPoolEntry> general;
    std::vector<BulletPoolEntry> bullets;
    std::vector<EnemyPoolEntry> enemies;
    std::vector<ParticlePoolEntry> particles;
    std::vector<BuffPoolEntry> buffs;
    MolotovContent molotov;
    CoinContent coin;
};

// A look of the endless ground: its colour, and the general pools of its decorations and rocks.
struct GroundTheme {
    std::string name;
    Color groundColor = Color::white();
    std::vector<int> objIndexes;
    std::vector<int> groundIndexes;
};

// What the companion skills bring: the pet turret and the defender ring.
struct PetContent {
    float damage = 0.0f;
    float attackDelay = 1.0f;
    // Following speed until the pet first falls far behind.
    float moveSpeed = 0.0f;
    // Seconds of idling before a bored move, and how many bored moves there are.
    float timeUntilBored = 0.0f;
    int boredAnimations = 1;
    float scale = 1.0f;
    Color bodyColor = Color::white();
    Color wingColor = Color::white();
    float outline = 0.0f;
    Color outlineColor = Color::black();
    EffectLook muzzleFlash;
};

struct RotDefenderContent {
    float damage = 0.0f;
    // Where each ball sits from its pivot at the ring's centre, before the pivot's turn.
    Vector3 ballOffset;
    float ballRadius = 0.5f;
    float triggerRadius = 0.5f;
    Color color = Color::white();
    Color emission = Color::black();
    EffectLook glow;
};

struct CompanionsContent {
    PetContent pet;
    RotDefenderContent rotDefender;
};

// One row of the upgrade menu; the rows are the upgrades of MainUpgrade::kUpgradeNames, in that order.
struct MenuRowContent {
    std::string title;
    // The price at level 1; a row costs its level times this.
    int unitPrice = 100;
};

// The upgrade menu: its rows, its texts, the stand the hero celebrates on and the camera on it.
struct MenuContent {
    std::vector<MenuRowContent> rows;
    std::string levelLabel = "LEVEL ";
    std::string playText = "PLAY";
    std::string resetText = "RESET";
    std::string resetQuestion = "Erase all progress?";
    std::string resetConfirm = "ERASE";
    std::string resetCancel = "KEEP";
    std::string loadingText = "LOADING";
    float walletCountSeconds = 0.5f;
    Color standColor = Color::white();
    Color standTopColor = Color::white();
    EffectLook chargeParticle;
    EffectLook burstParticle;
    // Camera position minus the hero's; the camera looks at the hero from there.
    CameraContent camera;
};

// --- skills.json ---------------------------------------------------------------------------------------

// The look of the hero's level-up: the label over it and the shock wave.
struct LevelUpLook {
    std::string label;
    Color labelColor = Color::white();
    // The ring on the ground at the wave's edge.
    Color waveColor = Color::white();
    EffectLook waveParticle;
};

// --- devtools.json -------------------------------------------------------------------------------------

// The developer aids: the keys' area skills and shortcuts, the hand overlay, the frame-rate label and the
// recorder's defaults.
struct ChainLightningContent {
    int maxCounter = 0;
    float speed = 0.0f;
    float damage = 0.0f;
    SkillSpecialBullet::Reach reach;
    float triggerRadius = 0.5f;
    float lineWidth = 0.1f;
    Color color = Color::white();
    EffectLook glow;
};

struct FreezeContent {
    float freezeTime = 0.0f;
    float radius = 0.0f;
    float effectExtraSeconds = 0.0f;
};

struct LightBlastContent {
    float damage = 0.0f;
    float radius = 0.0f;
    SpecialBulletSpawner::Blasts blasts;
    EffectLook effect;
};

struct HandContent {
    // Sides of the hand and of the press ring, in reference units.
    float size = 100.0f;
    float feedbackSize = 100.0f;
    Color color = Color::white();
    Color pressColor = Color::white();
    Color feedbackColor = Color::white();
    std::string handSprite;
    std::string pressSprite;
    std::string feedbackSprite;
    bool showClickFeedback = false;
    int closingClick = 1;
    int closingTime = 1;
    HandGestures::Pulse pulse;
};

struct DevToolsContent {
    // Whether the game scene listens to the developer keys at all.
    bool developerKeys = false;
    ChainLightningContent chainLightning;
    FreezeContent freeze;
    LightBlastContent lightBlast;
    SpecialBulletSpawner::Wave wave;
    SpecialBulletSpawner::Strength strength;
    float levelUpParticleScale = 1.0f;
    HandContent hand;
    int fpsFontSize = 36;
    Color fpsColor = Color::white();
    int recorderFrameRate = 30;
    int recorderMaxFrames = 1;
};

// --- chests.json ---------------------------------------------------------------------------------------

// The chest: its model, glow, trigger volume, coin slots, wobble, lid and burst. Points are given as seen
// from the front: x to the right, y up from the ground, z away toward the lid's hinge; the builder turns
// them into the chest's own axes.
struct ChestContent {
    // The box under the lid: width, height, depth.
    Vector3 size{2.0f, 0.8f, 1.3f};
    float lidHeight = 0.4f;
    Color bodyColor = Color::white();
    Color lidColor = Color::white();
    // The bands and the lock.
    Color trimColor = Color::white();
    // What shows inside once the lid is up.
    Color insideColor = Color::black();
    float outline = 0.0f;
    Color outlineColor = Color::black();
    float triggerRadius = 1.0f;
    EffectLook glow;
    // One coin each, inside the box.
    std::vector<Vector3> slots;
    Vector3 forcePoint;
    ChestController::Motion motion;
};

// The chests of a run: how many take turns, and where one stands from the hero.
struct ChestsContent {
    ChestContent chest;
    int count = 0;
    // x and z of the ground plane from the hero.
    Vector3 offset{0.0f, 0.0f, 7.0f};
};

struct Content {
    HeroContent hero;
    MenuContent menu;
    std::vector<EnemyKind> enemyKinds;
    // The splitting ball as a final boss: the kind of its pieces (whose pool they come from) with the
    // boss's own name, look, reach, experience and level table.
    EnemyKind ballBoss;
    // In ascending order of `level`; each spawn-plan entry carries its kind's pool index.
    std::vector<LevelData> levels;
    PoolsContent pools;
    std::vector<GroundTheme> groundThemes;
    // The shades of every ground tile's patches (kept subtle: they only show the ground sliding).
    GroundPatches groundPatches;
    CompanionsContent companions;
    // The skills the menu offers, each kind at most once, in authored order; and the level-up's look.
    std::vector<SkillData> skills;
    LevelUpLook levelUp;
    DevToolsContent devtools;
    BossesContent bosses;
    ChestsContent chests;
    AccessContent access;
    FeelContent feel;

    // The kind of that name, or null.
    const EnemyKind* FindEnemyKind(const std::string& name) const;
};

}  // namespace wb
