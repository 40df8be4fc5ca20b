/*
 * Turns the JSON content files into one checked Content object, or throws at the first thing that
 * cannot be used. Load parses the files it names, then runs one reader per file. A reader opens an
 * object, reads its members within the limits set below, calls Finish after the last read and
 * returns a plain struct. The order in Load matters, because later readers check indices, names
 * and sizes against what earlier ones returned. Rules that span two files and cannot be settled
 * inside one reader sit in the Check functions, which go back to the parsed JSON to name the
 * faulty place.
 */
#include "content/ContentLoader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "content/ContentError.h"
#include "content/ContentObject.h"
#include "content/ContentValue.h"
#include "content/EmbeddedContent.h"
#include "content/SkillIcons.h"
#include "menu/MainUpgrade.h"
#include "platform/ui/TextCharacters.h"
#include "world/PoolEntries.h"

namespace wb {

namespace {

// The pools the code names are declared in world/PoolEntries.h; every other general position up to the
// last named one holds a ground decoration or rock.
constexpr int kLastFixedGeneralPool = static_cast<int>(PoolEntries::Needed(PoolFamily::General)) - 1;
// The developer tools spawn from enemy pools 0 to 8.
constexpr size_t kMinEnemyPools = 9;
// Bounds of a level's stage list, both included: one stage or six stages are refused.
constexpr size_t kMinStages = 2;
constexpr size_t kMaxStages = 5;
// A menu shows three skills; every level must have that many on offer.
constexpr size_t kSkillsOnOffer = 3;

// Largest values content may give. Each sits far above what content/*.json uses today and low enough that a
// phone holds what it makes: the copies the pools make at load, the particles an effect reserves when it
// plays, the enemies alive at once, the grid cells a physics query walks, the meshes the model builder
// makes from a radius. Smallest values stand where a size near zero would collapse a mesh or a body.
constexpr int kMaxPoolCopies = 1000;           // of one pool; today at most 40
// Ten pools at the single-pool limit of 1000 use this up, so raising one limit without looking at
// the other changes which of them is met first.
constexpr int kMaxPooledCopies = 10000;        // of all pools together, about 1.7 KB each; today about 1,000
constexpr int kMaxParticles = 1000;            // alive in one effect, and its burst; today at most 60
constexpr float kMaxEmissionRate = 1000.0f;    // particles per second; today at most 40
constexpr int kMaxLiveEnemies = 200;           // a stage's cap; today at most 15
constexpr int kMaxSpawnBatch = 1000;           // of one spawn-plan entry per pass; today at most 4
constexpr int kMaxQuota = 1000000;             // kills; today at most 330
constexpr int kMaxLevel = 10000;               // level numbers, in-run levels, skill caps; today at most 14
constexpr int kMaxChainHits = 100;             // of a chaining bullet; today 3
constexpr int kMaxFlyTrails = 16;              // the hero's flight trails; today 2
constexpr size_t kMaxHitSounds = 16;           // each one a clip synthesised at start; today 3
constexpr float kMaxSeconds = 3600.0f;         // durations, delays, a level's time; today at most 350
constexpr float kMaxFlightSeconds = 60.0f;     // of a bullet or a particle; today at most 5
// At this floor something fires 20 times a second. The same floor serves the hero, the pet,
// enemies, boss attacks, burning patches and the developer strength setting.
constexpr float kMinAttackDelay = 0.05f;       // below it shots pile up faster than the pools; today 0.45
constexpr float kMaxSpeed = 1000.0f;           // units per second; today at most 30
constexpr float kMaxAmount = 1000000.0f;       // hit points, damage, experience, money; today at most 600
constexpr float kMinRadius = 0.05f;            // collider and model radii; today at least 0.3
constexpr float kMaxRadius = 50.0f;            // today at most 1.5
constexpr float kMaxReach = 200.0f;            // look radius and attack range; today at most 14
constexpr float kMinSize = 0.01f;              // scales and boxes; today at least 0.05
constexpr float kMaxSize = 100.0f;             // sizes and local offsets; today at most 6
constexpr float kMaxOutline = 1.0f;            // outline width in world units; today 0.05
constexpr int kMaxGroundPatches = 64;          // patches along a ground tile's side; today 8
constexpr float kMinGroundShade = 0.5f;        // darkest shade of a ground patch; today 0.965
constexpr float kMinMass = 0.01f;              // today at least 1
constexpr float kMaxMass = 10000.0f;           // today at most 12
constexpr float kMaxDrag = 1000.0f;            // today 4
constexpr float kMaxCameraDistance = 1000.0f;  // per axis of the camera's offset; today at most 18
constexpr int kMaxBoredMoves = 16;             // a pet's bored idles, each a move of its pose; today 2
constexpr int kMaxUnitPrice = 1000000;         // of a menu row at level 1; today at most 180
constexpr size_t kMaxMenuText = 40;            // characters of a menu text; today at most 19
constexpr size_t kMaxAttackTypes = 16;         // of a boss's attack list; today at most 4
constexpr int kBossRoutines = 3;               // a boss's attack routines, animIndex 0 to 2
constexpr size_t kMaxChestSlots = 64;          // coins in one chest; today 6
constexpr int kMaxChests = 16;                 // chests taking turns in a run; today 2
constexpr float kMaxForce = 100000.0f;         // of a chest's burst on one coin; today at most 300
constexpr float kMaxTilt = 45.0f;              // degrees of a chest's wobble; today 4

// Gives back the spelling that ReadGeneralEntry accepts for each kind. ReadGroundIndexes puts it
// into its messages, so a renamed kind has to change in both places or a message will ask for a
// word the reader refuses.
const char* GeneralKindName(const GeneralPoolKind kind) {
    switch (kind) {
        case GeneralPoolKind::Effect: return "effect";
        case GeneralPoolKind::BurningPatch: return "burningPatch";
        case GeneralPoolKind::Decoration: return "decoration";
        case GeneralPoolKind::Rock: return "rock";
        case GeneralPoolKind::GroundPiece: return "groundPiece";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // with switch warnings on points out a newly added kind.
    return "";
}

// Adds the quotes and nothing more: quotes or backslashes inside the text are not escaped, which
// is enough for a message meant to be read by a person.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Parses one file; a syntax error names its line and column.
nlohmann::json Parse(const ContentFile& file) {
    // The library reports a syntax error as a byte position. The handler turns that into a line
    // and column by walking the text again, a cost paid only when parsing has failed.
    try {
        return nlohmann::json::parse(file.text);
    } catch (const nlohmann::json::parse_error& error) {
        size_t line = 1;
        size_t column = 1;
        // The library counts bytes from 1 and reports one past the end when the text stops too
        // early. Subtracting 1 gives the number of bytes before the error, the test for 0 keeps
        // the unsigned subtraction from wrapping, and the minimum keeps the walk inside the text.
        const size_t end = std::min(error.byte > 0 ? error.byte - 1 : 0, file.text.size());
        for (size_t i = 0; i < end; ++i) {
            if (file.text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                // Counts bytes, so a character that takes several bytes in UTF-8 moves the column
                // by more than one.
                ++column;
            }
        }
        // The path stays empty because a file that does not parse has no members to point at.
        throw ContentError(
            file.name, "",
            "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column));
    }
}

// The "index" member of a list entry, which must say the entry's position.
int ReadIndex(ContentObject& entry, const size_t position) {
    // Kept as a value of its own, not just as a number, so that the message below can point at the
    // index member.
    ContentValue value = entry["index"];
    const int index = value.Int();
    // A negative index turns into a huge unsigned number in the cast and so matches no position in
    // the list. An accepted index therefore needs no further range check.
    if (static_cast<size_t>(index) != position)
        value.Expected(std::to_string(position) + " (the entry's position in the list)");
    return index;
}

// Every particle effect in these files goes through here, from bullet glows to the menu's bursts,
// so a changed limit or member touches hero, pool, enemy, boss, companion, menu, skill, chest and
// developer content at once.
EffectLook ReadEffect(const ContentValue& value) {
    ContentObject object = value.Object();
    EffectLook look;
    look.color = object["color"].ColorValue();
    look.duration = object["duration"].PositiveNumber(kMaxSeconds);
    look.loop = object["loop"].Bool();
    look.startLifetime = object["startLifetime"].PositiveNumber(kMaxFlightSeconds);
    look.startSpeed = object["startSpeed"].NonNegativeNumber(kMaxSpeed);
    look.startSize = object["startSize"].PositiveNumber(kMaxSize);
    // Burst and rate may each be 0, which lets an effect come as a single burst or as a steady
    // stream. The cap on living particles must be at least 1.
    look.burstCount = object["burstCount"].NonNegativeInt(kMaxParticles);
    look.emissionRate = object["emissionRate"].NonNegativeNumber(kMaxEmissionRate);
    look.maxParticles = object["maxParticles"].PositiveInt(kMaxParticles);
    look.shapeAngle = object["shapeAngle"].NumberFrom(0.0f, 180.0f);
    object.Finish();
    return look;
}

// A camera looking at the hero from `offset`: the game's and the menu's.
CameraContent ReadCamera(const ContentValue& value) {
    ContentObject object = value.Object();
    CameraContent camera;
    // The same bound holds for each axis and either sign, so the camera may stand on any side of
    // the hero.
    camera.offset = object["offset"].VectorFrom(-kMaxCameraDistance, kMaxCameraDistance);
    // Kept one degree away from 0 and 180, where a perspective projection has no usable scale.
    camera.fieldOfView = object["fieldOfView"].NumberFrom(1.0f, 179.0f);
    camera.skyColor = object["skyColor"].ColorValue();
    object.Finish();
    return camera;
}

// --- hero.json ---------------------------------------------------------------------------------------

HeroContent ReadHero(const ContentValue& root) {
    // The file has two sections, "hero" and "camera". The hero section is read and finished first,
    // then the camera, then the file itself.
    ContentObject file = root.Object();
    ContentObject hero = file["hero"].Object();
    HeroContent h;
    h.moveSpeed = hero["moveSpeed"].PositiveNumber(kMaxSpeed);
    h.hp = hero["hp"].PositiveNumber(kMaxAmount);
    // Takes a lower bound above zero where most durations merely have to be positive, because a
    // tiny delay would be valid as a number and still flood the bullet pools.
    h.attackDelay = hero["attackDelay"].NumberFrom(kMinAttackDelay, kMaxSeconds);
    h.bulletDamage = hero["bulletDamage"].PositiveNumber(kMaxAmount);
    h.playerLevel = hero["playerLevel"].PositiveInt(kMaxLevel);
    h.colliderRadius = hero["colliderRadius"].NumberFrom(kMinRadius, kMaxRadius);
    // May be 0 although the radius may not: the radius alone still gives the collider an extent.
    h.colliderHeight = hero["colliderHeight"].NonNegativeNumber(kMaxSize);
    h.mass = hero["mass"].NumberFrom(kMinMass, kMaxMass);
    h.lookRadius = hero["lookRadius"].PositiveNumber(kMaxReach);
    h.viewAngle = hero["viewAngle"].NumberFrom(0.0f, 360.0f);
    h.bodyColor = hero["bodyColor"].ColorValue();
    h.wingColor = hero["wingColor"].ColorValue();
    h.wingOutlineColor = hero["wingOutlineColor"].ColorValue();
    h.wingOutline = hero["wingOutline"].NonNegativeNumber(kMaxOutline);
    h.bodyOutline = hero["bodyOutline"].NonNegativeNumber(kMaxOutline);
    h.bodyOutlineColor = hero["bodyOutlineColor"].ColorValue();
    h.hpBarColor = hero["hpBarColor"].ColorValue();
    // At least one sound is required, so code that picks from the list has something to pick. Each
    // entry is taken as a name here and is not looked up.
    for (const ContentValue& sound : hero["hitSounds"].ArrayOfSize(1, kMaxHitSounds))
        h.hitSounds.push_back(sound.Name());
    // Zero trails are accepted. The flyParticle effect is read all the same, so it has to be
    // present and valid even when no trail uses it.
    h.flyParticleCount = hero["flyParticleCount"].NonNegativeInt(kMaxFlyTrails);
    h.flyParticle = ReadEffect(hero["flyParticle"]);
    h.healParticle = ReadEffect(hero["healParticle"]);
    h.portalParticle = ReadEffect(hero["portalParticle"]);
    h.tpParticle = ReadEffect(hero["tpParticle"]);
    h.smokeParticle = ReadEffect(hero["smokeParticle"]);
    hero.Finish();

    h.camera = ReadCamera(file["camera"]);
    file.Finish();
    return h;
}

// --- pools.json --------------------------------------------------------------------------------------

// What a message adds after the expected value of a pool the code names.
std::string NamedUse(const NamedPool& named) {
    // Starts with a colon because it is appended directly to a quoted name or kind: the reader of
    // the message first sees the wanted word, then why this position demands it.
    return ": " + std::string(PoolEntries::Noun(named.family)) + " " + std::to_string(named.index) +
           " holds " + named.use;
}

// The entry's "name", which must be the one the code names its position by.
std::string ReadPoolName(ContentObject& entry, const NamedPool* named) {
    ContentValue value = entry["name"];
    std::string name = value.Name();
    // A null `named` means the code gives this position no fixed use, and then whatever Name
    // accepts will do. For a named position the text must match exactly, since a reordered list
    // would otherwise hand the code the wrong pool.
    if (named && name != named->name) value.Expected(Quoted(named->name) + NamedUse(*named));
    return name;
}

// A kind (or type) already read from `value`, which must be the one the code takes its position as.
void CheckPoolKind(const ContentValue& value, const NamedPool* named) {
    // Compares the text from the file, not the enum, because the table of named pools is matched
    // by spelling. The callers have already run OneOf on the value, so a misspelt kind is reported
    // with the list of valid kinds before this check is reached.
    if (named && value.Name() != named->kind) value.Expected(Quoted(named->kind) + NamedUse(*named));
}

// Counts the copies the pools make at load: each pool and all of them together stay within what a phone
// holds.
struct CopyBudget {
    // Copies granted so far. It stays between 0 and kMaxPooledCopies, because Read adds a count
    // only after checking it against what is left.
    int total = 0;

    // Replaces a plain read for every "count" in pools.json. A pool read without it would not be
    // charged to the shared limit.
    int Read(const ContentValue& value) {
        // Zero is allowed: such a pool keeps its position in the list and makes no copies at load.
        const int count = value.NonNegativeInt(kMaxPoolCopies);
        // Compares with the remainder so that the message can state it. With 9,800 copies already
        // granted, a count of 300 is refused with "at most 200", although 300 is fine for a single
        // pool.
        if (count > kMaxPooledCopies - total)
            value.Expected("at most " + std::to_string(kMaxPooledCopies - total) +
                           ": all pools together make at most " + std::to_string(kMaxPooledCopies) +
                           " copies");
        total += count;
        return count;
    }
};

// Reads the members all general pools share, settles whether this position may hold this kind, and
// only then reads the members that belong to the kind.
GeneralPoolEntry ReadGeneralEntry(const ContentValue& value, const size_t position, CopyBudget& copies) {
    ContentObject entry = value.Object();
    GeneralPoolEntry e;
    e.index = ReadIndex(entry, position);
    // Null when no code names this position. In that case the looser rules in the block below
    // decide which kinds fit.
    const NamedPool* named = PoolEntries::Find(PoolFamily::General, e.index);
    e.name = ReadPoolName(entry, named);
    ContentValue kindValue = entry["kind"];
    // The kind is needed early: it drives the position rules and selects which members are read
    // afterwards.
    e.kind = kindValue.OneOf<GeneralPoolKind>({{"effect", GeneralPoolKind::Effect},
                                               {"burningPatch", GeneralPoolKind::BurningPatch},
                                               {"decoration", GeneralPoolKind::Decoration},
                                               {"rock", GeneralPoolKind::Rock},
                                               {"groundPiece", GeneralPoolKind::GroundPiece}});
    CheckPoolKind(kindValue, named);
    // Burning patches and ground pieces can stand only at positions the code names. Elsewhere
    // decorations and rocks are accepted throughout, and plain effects just after the last fixed
    // position, so new effects are appended to the list and do not fill its gaps.
    if (!named) {
        const bool ground = e.kind == GeneralPoolKind::Decoration || e.kind == GeneralPoolKind::Rock;
        if (e.index < kLastFixedGeneralPool && !ground)
            kindValue.Expected(
                "\"decoration\" or \"rock\": the general pools between the fixed ones hold the "
                "ground's decorations and rocks");
        if (e.index > kLastFixedGeneralPool && !ground && e.kind != GeneralPoolKind::Effect)
            kindValue.Expected("\"effect\", \"decoration\" or \"rock\"");
    }
    e.count = copies.Read(entry["count"]);
    // The fields that do not belong to the chosen kind keep the defaults of GeneralPoolEntry.
    switch (e.kind) {
        case GeneralPoolKind::Effect: e.effect = ReadEffect(entry["effect"]); break;
        case GeneralPoolKind::BurningPatch:
            // A burning patch is an effect that also hurts, so it has the same effect member and
            // adds damage, the delay between hits and its reach.
            e.effect = ReadEffect(entry["effect"]);
            e.damage = entry["damage"].PositiveNumber(kMaxAmount);
            e.attackDelay = entry["attackDelay"].NumberFrom(kMinAttackDelay, kMaxSeconds);
            e.radius = entry["radius"].NumberFrom(kMinRadius, kMaxRadius);
            break;
        case GeneralPoolKind::Decoration:
        case GeneralPoolKind::Rock:
        case GeneralPoolKind::GroundPiece:
            e.color = entry["color"].ColorValue();
            // Each of the three axes has to reach kMinSize, so a flat piece needs a small
            // thickness and cannot use 0.
            e.size = entry["size"].VectorFrom(kMinSize, kMaxSize);
            break;
    }
    entry.Finish();
    return e;
}

// Needs the finished list of general pools, because a player bullet refers to one of its entries.
// ReadPools therefore reads "general" before "bullets".
BulletPoolEntry ReadBulletEntry(const ContentValue& value, const size_t position,
                                const std::vector<GeneralPoolEntry>& general, CopyBudget& copies) {
    ContentObject entry = value.Object();
    BulletPoolEntry b;
    b.index = ReadIndex(entry, position);
    const NamedPool* named = PoolEntries::Find(PoolFamily::Bullet, b.index);
    b.name = ReadPoolName(entry, named);
    ContentValue kindValue = entry["kind"];
    // The spellings on the left are what the files contain and differ from the enumerators, so
    // renaming an enumerator must not touch them.
    b.kind = kindValue.OneOf<BulletKind>({{"PlayerStandartBulletTrigger", BulletKind::PlayerStandard},
                                          {"EnemyLavaBullet", BulletKind::EnemyLava},
                                          {"BossMegaBullet", BulletKind::BossMega},
                                          {"BounceBullet", BulletKind::Chaining}});
    CheckPoolKind(kindValue, named);
    b.count = copies.Read(entry["count"]);
    b.speed = entry["speed"].PositiveNumber(kMaxSpeed);
    b.lifetime = entry["lifetime"].PositiveNumber(kMaxFlightSeconds);
    b.radius = entry["radius"].NumberFrom(kMinRadius, kMaxRadius);
    b.color = entry["color"].ColorValue();
    b.emission = entry["emission"].ColorValue();
    b.glow = ReadEffect(entry["glow"]);
    // Just the two kinds fired for the player name an effect. For the lava and boss bullets
    // effectIndex keeps its default and is not read.
    const bool playerBullet = b.kind == BulletKind::PlayerStandard || b.kind == BulletKind::Chaining;
    if (playerBullet) {
        ContentValue effectValue = entry["effectIndex"];
        b.effectIndex = effectValue.Int();
        // The order of the tests matters: negative values go first because the cast would turn
        // them into large ones, then the size, and only then is the entry looked at. The entry
        // must be a plain effect; a burning patch is refused although it too carries one.
        if (b.effectIndex < 0 || static_cast<size_t>(b.effectIndex) >= general.size() ||
            general[static_cast<size_t>(b.effectIndex)].kind != GeneralPoolKind::Effect)
            effectValue.Expected("the index of an \"effect\" entry of /general");
    }
    // The number of hits and the viewing angle belong to the chaining kind alone.
    if (b.kind == BulletKind::Chaining) {
        b.maxCounter = entry["maxCounter"].PositiveInt(kMaxChainHits);
        b.viewAngle = entry["viewAngle"].NumberFrom(0.0f, 360.0f);
    }
    entry.Finish();
    return b;
}

// Takes the kind as a bare name, since the enemy kinds are read later and need this list
// themselves. CheckEnemyPools settles the other direction once both exist.
EnemyPoolEntry ReadEnemyPoolEntry(const ContentValue& value, const size_t position, CopyBudget& copies) {
    ContentObject entry = value.Object();
    EnemyPoolEntry e;
    e.index = ReadIndex(entry, position);
    e.name = entry["name"].Name();
    e.kind = entry["kind"].Name();
    e.count = copies.Read(entry["count"]);
    entry.Finish();
    return e;
}

ParticlePoolEntry ReadParticleEntry(const ContentValue& value, const size_t position, CopyBudget& copies) {
    ContentObject entry = value.Object();
    ParticlePoolEntry p;
    p.index = ReadIndex(entry, position);
    // Particle pools have no kind member, so the name is all that ties a fixed position to its
    // use.
    p.name = ReadPoolName(entry, PoolEntries::Find(PoolFamily::Particle, p.index));
    p.count = copies.Read(entry["count"]);
    p.effect = ReadEffect(entry["effect"]);
    entry.Finish();
    return p;
}

BuffPoolEntry ReadBuffEntry(const ContentValue& value, const size_t position, CopyBudget& copies) {
    ContentObject entry = value.Object();
    BuffPoolEntry b;
    b.index = ReadIndex(entry, position);
    const NamedPool* named = PoolEntries::Find(PoolFamily::Buff, b.index);
    b.name = ReadPoolName(entry, named);
    ContentValue typeValue = entry["type"];
    // The type is kept in its own value because two checks can fail on it: an unknown word here,
    // and the wrong type for a named position just below.
    b.type = typeValue.OneOf<BuffObject::Type>(
        {{"MONEY", BuffObject::Type::MONEY}, {"HEAL", BuffObject::Type::HEAL}});
    CheckPoolKind(typeValue, named);
    b.count = copies.Read(entry["count"]);
    b.buffCount = entry["buffCount"].PositiveNumber(kMaxAmount);
    b.moveSpeed = entry["moveSpeed"].PositiveNumber(kMaxSpeed);
    b.triggerRadius = entry["triggerRadius"].NumberFrom(kMinRadius, kMaxRadius);
    b.color = entry["color"].ColorValue();
    b.emission = entry["emission"].ColorValue();
    entry.Finish();
    return b;
}

// One CopyBudget runs through the five lists, then the molotov and the coin. The pool that tips
// the total over the limit gets the message, which need not be the largest one.
PoolsContent ReadPools(const ContentValue& root) {
    ContentObject file = root.Object();
    PoolsContent pools;
    CopyBudget copies;

    ContentValue generalValue = file["general"];
    // The minimum length makes sure that each position the code names exists. Longer lists are
    // fine, and the entry reader checks what the extra positions hold.
    const auto general = generalValue.Array(PoolEntries::Needed(PoolFamily::General));
    for (size_t i = 0; i < general.size(); ++i)
        pools.general.push_back(ReadGeneralEntry(general[i], i, copies));

    const auto bullets = file["bullets"].Array(PoolEntries::Needed(PoolFamily::Bullet));
    for (size_t i = 0; i < bullets.size(); ++i)
        pools.bullets.push_back(ReadBulletEntry(bullets[i], i, pools.general, copies));

    // The enemy list has its own minimum, because the developer tools address these pools by
    // number and not through the table of named pools.
    const auto enemies = file["enemies"].Array(kMinEnemyPools);
    for (size_t i = 0; i < enemies.size(); ++i)
        pools.enemies.push_back(ReadEnemyPoolEntry(enemies[i], i, copies));

    const auto particles = file["particles"].Array(PoolEntries::Needed(PoolFamily::Particle));
    for (size_t i = 0; i < particles.size(); ++i)
        pools.particles.push_back(ReadParticleEntry(particles[i], i, copies));

    const auto buffs = file["buffs"].Array(PoolEntries::Needed(PoolFamily::Buff));
    for (size_t i = 0; i < buffs.size(); ++i) pools.buffs.push_back(ReadBuffEntry(buffs[i], i, copies));

    // The molotov and the coin are single pools, each an object of its own with neither index nor
    // kind, but their counts are still charged to the same budget.
    ContentObject molotov = file["molotov"].Object();
    pools.molotov.name = molotov["name"].Name();
    pools.molotov.count = copies.Read(molotov["count"]);
    pools.molotov.color = molotov["color"].ColorValue();
    pools.molotov.emission = molotov["emission"].ColorValue();
    pools.molotov.flame = ReadEffect(molotov["flame"]);
    molotov.Finish();

    ContentObject coin = file["coin"].Object();
    pools.coin.name = coin["name"].Name();
    pools.coin.count = copies.Read(coin["count"]);
    // The limit is declared as a float for the other amounts. As 1,000,000 it converts to int
    // exactly.
    pools.coin.value = coin["value"].PositiveInt(static_cast<int>(kMaxAmount));
    pools.coin.moveSpeed = coin["moveSpeed"].PositiveNumber(kMaxSpeed);
    pools.coin.radius = coin["radius"].NumberFrom(kMinRadius, kMaxRadius);
    pools.coin.color = coin["color"].ColorValue();
    pools.coin.emission = coin["emission"].ColorValue();
    coin.Finish();

    file.Finish();
    return pools;
}

// --- enemies.json ------------------------------------------------------------------------------------

EnemyAttackContent ReadAttack(const ContentValue& value) {
    // The type is read first and decides which further members belong to the attack. Fields of the
    // other types keep their defaults.
    ContentObject object = value.Object();
    EnemyAttackContent attack;
    attack.kind = object["type"].OneOf<AttackKind>({{"BallAttack", AttackKind::BallAttack},
                                                    {"MinionAttack", AttackKind::MinionAttack},
                                                    {"MinionDevilAttack", AttackKind::MinionDevilAttack},
                                                    {"DashAttack", AttackKind::DashAttack},
                                                    {"FlyMinionAttack", AttackKind::FlyMinionAttack},
                                                    {"MoliAttack", AttackKind::MoliAttack}});
    switch (attack.kind) {
        case AttackKind::FlyMinionAttack:
            attack.bulletSpeed = object["bulletSpeed"].PositiveNumber(kMaxSpeed);
            attack.fireGlow = ReadEffect(object["fireGlow"]);
            break;
        case AttackKind::MoliAttack:
            // A position relative to the model, so negative coordinates are as valid as positive
            // ones.
            attack.flameBallPos = object["flameBallPos"].VectorFrom(-kMaxSize, kMaxSize);
            break;
        case AttackKind::DashAttack:
            attack.dashAreaColor = object["dashAreaColor"].ColorValue();
            attack.hitRadius = object["hitRadius"].NumberFrom(kMinRadius, kMaxRadius);
            break;
        // These three attacks have nothing to set beyond their type. They are listed instead of
        // caught by a default, so that a new attack kind shows up in compiler warnings.
        case AttackKind::BallAttack:
        case AttackKind::MinionAttack:
        case AttackKind::MinionDevilAttack: break;
    }
    object.Finish();
    return attack;
}

// The model carries the colours its death behaviour flashes and tints.
EnemyModelContent ReadModel(const ContentValue& value, const DeathKind death) {
    ContentObject object = value.Object();
    EnemyModelContent model;
    model.scale = object["scale"].NumberFrom(kMinSize, kMaxSize);
    model.body = object["body"].ColorValue();
    model.outline = object["outline"].NonNegativeNumber(kMaxOutline);
    model.outlineColor = object["outlineColor"].ColorValue();
    model.rim = object["rim"].ColorValue();
    // Which colours a model must give depends on how its kind dies, so changing "death" in the
    // content usually means changing the members of "model" too.
    switch (death) {
        case DeathKind::MinionDeath:
        case DeathKind::EvilDeath:
        case DeathKind::FlyMinionDeath:
            model.horn = object["horn"].ColorValue();
            // The hit flash sets the saturation shift to -1 and restores this.
            model.hsv = object["hsv"].NumberFrom(-1.0f, 1.0f);
            break;
        case DeathKind::Minion2Death:
            model.emission = object["emission"].ColorValue();
            model.hornParticle = ReadEffect(object["hornParticle"]);
            // This kind has no "horn" member of its own: the horns take the colour of their
            // particles. The effect must therefore be read before this line.
            model.horn = model.hornParticle.color;
            break;
        case DeathKind::MinionDevilDeath:
            model.horn = object["horn"].ColorValue();
            model.head = object["head"].ColorValue();
            break;
        case DeathKind::BallDeath:
            // Balls neither blink nor tint: the horn colour is that of the antenna (or crown) and spikes.
            model.horn = object["horn"].ColorValue();
            break;
    }
    object.Finish();
    return model;
}

// One table format serves the ordinary kinds, the ball boss and the boss fighters. The result is
// not empty, starts at level 1 and climbs strictly, which its users may rely on.
std::vector<EnemyData> ReadLevelTable(const ContentValue& value) {
    std::vector<EnemyData> rows;
    for (const ContentValue& rowValue : value.Array(1)) {
        ContentObject row = rowValue.Object();
        EnemyData data;
        ContentValue levelValue = row["level"];
        data.level = levelValue.PositiveInt(kMaxLevel);
        // Scaling picks the last row not above the stored level, so the table must start at level 1 and
        // climb.
        if (rows.empty() && data.level != 1) levelValue.Expected("1: the first row is for level 1");
        // Gaps are allowed. With rows for levels 1, 3 and 7, level 5 uses the row for 3. Equal
        // levels are refused, because the earlier of the two rows could not be picked.
        if (!rows.empty() && data.level <= rows.back().level)
            levelValue.Expected("a level above " + std::to_string(rows.back().level) +
                                " (rows in ascending order)");
        // Hit points must be above 0, while damage and speed may be 0, which permits an enemy that
        // stands still or does no harm.
        data.hp = row["hp"].PositiveNumber(kMaxAmount);
        data.damage = row["damage"].NonNegativeNumber(kMaxAmount);
        data.moveSpeed = row["moveSpeed"].NonNegativeNumber(kMaxSpeed);
        row.Finish();
        rows.push_back(data);
    }
    return rows;
}

// The ball boss: the kind of its pieces, a splitting ball, with the boss's own name, reach, experience,
// look and level table. It rises when it comes into play, standing until it has risen.
EnemyKind ReadBallBoss(const ContentValue& value, const std::vector<EnemyKind>& kinds) {
    // Starts from a copy of an ordinary kind and replaces parts of it, so the kinds must all have
    // been read before.
    ContentObject object = value.Object();
    ContentValue piecesValue = object["pieces"];
    const std::string pieces = piecesValue.Name();
    const auto kind =
        std::find_if(kinds.begin(), kinds.end(), [&](const EnemyKind& k) { return k.name == pieces; });
    // Tests for "not found" first, because the iterator may be followed only when it points at an
    // entry.
    if (kind == kinds.end() || kind->death != DeathKind::BallDeath)
        piecesValue.Expected(
            "the name of an enemy kind in content/enemies.json whose death is \"BallDeath\"");
    // What is not overwritten below stays as the pieces have it: attack, death, pool index, attack
    // delay, collider radius, mass and drag. Changing one of these in the pieces' kind changes the
    // boss as well.
    EnemyKind boss = *kind;
    ContentValue nameValue = object["name"];
    boss.name = nameValue.Name();
    // The boss may not share a name even with the kind it was copied from, because kinds are
    // looked up by name.
    for (const EnemyKind& other : kinds)
        if (other.name == boss.name) nameValue.Expected("a name no enemy kind has");
    // Fixed here and not read from the file, so the boss waits at first whatever state its pieces
    // start in.
    boss.state = EnemyController::State::WAIT;
    boss.attackRange = object["attackRange"].PositiveNumber(kMaxReach);
    boss.experience = object["experience"].NonNegativeNumber(kMaxAmount);
    // BallDeath can be passed as a constant because the check above let no other kind through.
    boss.model = ReadModel(object["model"], DeathKind::BallDeath);
    boss.levels = ReadLevelTable(object["levels"]);
    object.Finish();
    return boss;
}

// Returns the ordinary kinds and hands the ball boss back through `ballBoss`, which is written
// once every kind has been read. The boss is not in the returned list.
std::vector<EnemyKind> ReadEnemies(const ContentValue& root, const PoolsContent& pools, EnemyKind& ballBoss) {
    ContentObject file = root.Object();
    std::vector<EnemyKind> kinds;
    for (const ContentValue& kindValue : file["kinds"].Array(1)) {
        ContentObject object = kindValue.Object();
        EnemyKind kind;
        ContentValue nameValue = object["name"];
        kind.name = nameValue.Name();
        // Names act as keys here: levels, pools and the ball boss find a kind by its name and
        // would see just the first of two equal ones.
        for (const EnemyKind& other : kinds)
            if (other.name == kind.name) nameValue.Expected("a name no other kind has");
        kind.attack = ReadAttack(object["attack"]);
        // Must come before the model, whose members depend on it.
        kind.death = object["death"].OneOf<DeathKind>({{"MinionDeath", DeathKind::MinionDeath},
                                                       {"EvilDeath", DeathKind::EvilDeath},
                                                       {"FlyMinionDeath", DeathKind::FlyMinionDeath},
                                                       {"Minion2Death", DeathKind::Minion2Death},
                                                       {"MinionDevilDeath", DeathKind::MinionDevilDeath},
                                                       {"BallDeath", DeathKind::BallDeath}});
        ContentValue poolValue = object["poolIndex"];
        kind.poolIndex = poolValue.Int();
        // The pool named here has to name this kind in return. An index within the list is not
        // enough: pointing at another kind's pool is refused, and so two kinds cannot share a
        // pool.
        if (kind.poolIndex < 0 || static_cast<size_t>(kind.poolIndex) >= pools.enemies.size() ||
            pools.enemies[static_cast<size_t>(kind.poolIndex)].kind != kind.name)
            poolValue.Expected("the index of the enemy pool of \"" + kind.name + "\" in content/pools.json");
        // These two states are the ones an authored enemy may start in. Others that the controller
        // may know are not accepted from a file.
        kind.state = object["state"].OneOf<EnemyController::State>(
            {{"FIGHT", EnemyController::State::FIGHT}, {"WAIT", EnemyController::State::WAIT}});
        kind.attackRange = object["attackRange"].PositiveNumber(kMaxReach);
        kind.attackDelay = object["attackDelay"].NumberFrom(kMinAttackDelay, kMaxSeconds);
        kind.experience = object["experience"].NonNegativeNumber(kMaxAmount);
        kind.colliderRadius = object["colliderRadius"].NumberFrom(kMinRadius, kMaxRadius);
        kind.mass = object["mass"].NumberFrom(kMinMass, kMaxMass);
        kind.drag = object["drag"].NonNegativeNumber(kMaxDrag);
        kind.model = ReadModel(object["model"], kind.death);
        kind.levels = ReadLevelTable(object["levels"]);
        object.Finish();
        kinds.push_back(kind);
    }
    // Waits for the end of the loop so that the pieces may be any kind, even the last in the list.
    ballBoss = ReadBallBoss(file["ballBoss"], kinds);
    file.Finish();
    return kinds;
}

// Every enemy pool is made of a kind that names it as its own pool.
void CheckEnemyPools(const std::string& poolsFile, const nlohmann::json& poolsJson, const Content& content) {
    // An anchor for building the path of a message. Nothing is read through it.
    const ContentValue root(poolsFile, &poolsJson, "");
    for (size_t i = 0; i < content.pools.enemies.size(); ++i) {
        const EnemyPoolEntry& pool = content.pools.enemies[i];
        const EnemyKind* kind = content.FindEnemyKind(pool.kind);
        // ReadEnemies made sure that each kind's pool names the kind, but not the reverse. If
        // pools 2 and 5 both name one kind whose poolIndex is 2, that check is content and pool 5
        // fails here.
        if (!kind || static_cast<size_t>(kind->poolIndex) != i) {
            // The struct no longer knows where it came from, so the faulty member is found again
            // in the parsed JSON, with a path such as /enemies/5/kind.
            const ContentValue kindValue(poolsFile, &poolsJson["enemies"][i]["kind"],
                                         root.ChildPath("enemies") + "/" + std::to_string(i) + "/kind");
            kindValue.Expected("the name of an enemy kind in content/enemies.json whose poolIndex is " +
                               std::to_string(i));
        }
    }
}

// --- levels.json -------------------------------------------------------------------------------------

SkillType::Type ReadSkillType(const ContentValue& value) {
    // Shared by the level caps and the skill list, so the same spelling works in both files and
    // the two can be compared by enum value.
    return value.OneOf<SkillType::Type>({{"MOVESPEED", SkillType::Type::MOVESPEED},
                                         {"FIRERATE", SkillType::Type::FIRERATE},
                                         {"DAMAGE", SkillType::Type::DAMAGE},
                                         {"MOREBULLET", SkillType::Type::MOREBULLET},
                                         {"ROTDEFENDER", SkillType::Type::ROTDEFENDER},
                                         {"PET", SkillType::Type::PET},
                                         {"ELECTRICBULLET", SkillType::Type::ELECTRICBULLET}});
}

// The kinds are needed to turn the enemy names of the spawn plan into pool numbers.
LevelData ReadLevel(const ContentValue& value, const std::vector<EnemyKind>& kinds) {
    ContentObject object = value.Object();
    LevelData level;
    level.level = object["level"].PositiveInt(kMaxLevel);
    level.maxPlayerLevel = object["maxPlayerLevel"].PositiveInt(kMaxLevel);
    level.levelTime = object["levelTime"].NonNegativeNumber(kMaxSeconds);
    level.hasBoss = object["hasBoss"].Bool();

    // Held as a value so that a fault in the plan as a whole can be reported after its entries
    // have been read.
    ContentValue plan = object["enemies"];
    // Gathered over all entries, because a single entry with a count of 0 is allowed as long as
    // another one spawns something.
    bool putsAnyIntoPlay = false;
    for (const ContentValue& entryValue : plan.Array(1)) {
        ContentObject entry = entryValue.Object();
        LevelData::EnemyData data;
        ContentValue enemyValue = entry["enemy"];
        data.enemy = enemyValue.Name();
        const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                       [&](const EnemyKind& k) { return k.name == data.enemy; });
        if (kind == kinds.end()) enemyValue.Expected("the name of an enemy kind in content/enemies.json");
        // The pool number comes from the kind and is not written in the level file, so moving an
        // enemy pool needs no change to the levels.
        data.poolIndex = kind->poolIndex;
        data.count = entry["count"].NonNegativeInt(kMaxSpawnBatch);
        putsAnyIntoPlay = putsAnyIntoPlay || data.count > 0;
        entry.Finish();
        level.enemies.push_back(data);
    }
    // A plan of zero counts would spin through its passes without ever spawning.
    if (!putsAnyIntoPlay) plan.Expected("a spawn plan with at least one count of 1 or more");

    for (const ContentValue& stageValue : object["stages"].ArrayOfSize(kMinStages, kMaxStages)) {
        ContentObject stage = stageValue.Object();
        StageData data;
        ContentValue quotaValue = stage["stageEnemyCount"];
        // Quotas must climb strictly. With 10, 25 and 60 the second stage lasts 15 kills and the
        // third 35, whereas an equal quota would leave a stage with no kills to make.
        data.stageEnemyCount = quotaValue.PositiveInt(kMaxQuota);
        // Quotas are running totals of the run's kills.
        if (!level.stageDatas.empty() && data.stageEnemyCount <= level.stageDatas.back().stageEnemyCount)
            quotaValue.Expected("a quota above the previous stage's " +
                                std::to_string(level.stageDatas.back().stageEnemyCount) +
                                " (quotas are running totals)");
        data.stageName = stage["stageName"].Name();
        data.maxEnemyCount = stage["maxEnemyCount"].PositiveInt(kMaxLiveEnemies);
        stage.Finish();
        level.stageDatas.push_back(data);
    }

    // An empty list is valid here and means that the level offers every skill.
    for (const ContentValue& capValue : object["skillCaps"].Array()) {
        ContentObject cap = capValue.Object();
        SkillLevelData data;
        ContentValue skillValue = cap["skill"];
        data.skilltype = ReadSkillType(skillValue);
        // A skill capped twice would leave it open which cap counts, so the second mention is
        // refused.
        for (const SkillLevelData& other : level.skillLevelDatas)
            if (other.skilltype == data.skilltype)
                skillValue.Expected("a skill not capped earlier in this level");
        // A cap of 0 is accepted and does not count as an offer in CheckSkillOffers, so it can
        // keep a skill off a level's menu by name.
        data._skillMaxLevel = cap["maxLevel"].NonNegativeInt(kMaxLevel);
        // May be negative, for a skill that works by making a value smaller.
        data._skillAmount = cap["amount"].NumberFrom(-kMaxAmount, kMaxAmount);
        cap.Finish();
        level.skillLevelDatas.push_back(data);
    }
    object.Finish();
    return level;
}

std::vector<LevelData> ReadLevels(const ContentValue& root, const std::vector<EnemyKind>& kinds) {
    ContentObject file = root.Object();
    std::vector<LevelData> levels;
    for (const ContentValue& levelValue : file["levels"].Array(1)) {
        // The level is complete before its number is compared with the one before it. Since
        // ReadLevel has let go of its JSON value by then, the message builds a new one for the
        // "level" member.
        LevelData level = ReadLevel(levelValue, kinds);
        // The level choice walks the list expecting ascending numbers.
        if (!levels.empty() && level.level <= levels.back().level)
            ContentValue(levelValue.file(), &levelValue.raw()["level"], levelValue.ChildPath("level"))
                .Expected("a level number above " + std::to_string(levels.back().level) +
                          " (levels in ascending order)");
        levels.push_back(level);
    }
    file.Finish();
    return levels;
}

// --- skills.json -------------------------------------------------------------------------------------

std::vector<SkillData> ReadSkillList(const ContentValue& value) {
    std::vector<SkillData> skills;
    int id = 0;
    // The upper bound together with the ban on repeated kinds means that each kind appears at most
    // once. The lower bound gives a level without caps enough skills to fill a menu.
    for (const ContentValue& entryValue : value.ArrayOfSize(kSkillsOnOffer, SkillType::kCount)) {
        ContentObject entry = entryValue.Object();
        SkillData skill;
        ContentValue typeValue = entry["type"];
        skill.skilltype = ReadSkillType(typeValue);
        for (const SkillData& other : skills)
            if (other.skilltype == skill.skilltype) typeValue.Expected("a skill kind not listed earlier");
        skill.skillName = entry["name"].Name();
        skill.skillExplanation = entry["explanation"].Name();
        ContentValue iconValue = entry["icon"];
        skill.skillImage = iconValue.Name();
        // A wrong icon name stops the load here, and the message lists the names that exist, so it
        // does not go unnoticed until the menu opens.
        if (!SkillIcons::Has(skill.skillImage))
            iconValue.Expected("the name of a skill icon (" + SkillIcons::List() + ")");
        skill.skillAmount = entry["amount"].NumberFrom(-kMaxAmount, kMaxAmount);
        skill.maxLevel = entry["maxLevel"].PositiveInt(kMaxLevel);
        ContentValue indexValue = entry["index"];
        skill.index = indexValue.Int();
        // The index picks the passive skill a choice applies: it must be the kind's own.
        if (skill.index != SkillType::Number(skill.skilltype))
            indexValue.Expected(std::to_string(SkillType::Number(skill.skilltype)) + " (the number of " +
                                std::string(SkillType::Name(skill.skilltype)) + ")");
        // The position in the list, counted from 0. It is separate from index, which is the kind's
        // own number: the two differ as soon as the file lists the skills in another order.
        skill.skillId = id++;
        entry.Finish();
        skills.push_back(skill);
    }
    return skills;
}

// Reads the second section of skills.json, the look of a level-up, which Load opens next to the
// skill list.
LevelUpLook ReadLevelUpLook(const ContentValue& value) {
    ContentObject object = value.Object();
    LevelUpLook look;
    look.label = object["label"].Name();
    look.labelColor = object["labelColor"].ColorValue();
    look.waveColor = object["waveColor"].ColorValue();
    look.waveParticle = ReadEffect(object["waveParticle"]);
    object.Finish();
    return look;
}

// Every level leaves at least a full menu on offer: its caps name at least three listed skills with a cap
// of 1 or more (a level without caps offers every skill, and the list holds at least three).
void CheckSkillOffers(const std::string& levelsFile, const nlohmann::json& levelsJson,
                      const Content& content) {
    // Runs after both files are read, because a cap and the skill it names live in different ones.
    for (size_t i = 0; i < content.levels.size(); ++i) {
        const std::vector<SkillLevelData>& caps = content.levels[i].skillLevelDatas;
        // A level without caps has nothing to check: all listed skills are open to it.
        if (caps.empty()) continue;
        // A cap counts when its level is at least 1 and its skill is in the list. Caps of 3, 0, 2
        // and 1 on listed skills give three offers and pass; if one of the three were for an
        // unlisted skill, two would remain and the level would be refused.
        const auto offered = std::count_if(caps.begin(), caps.end(), [&](const SkillLevelData& cap) {
            return cap._skillMaxLevel >= 1 &&
                   std::any_of(content.skills.begin(), content.skills.end(),
                               [&](const SkillData& skill) { return skill.skilltype == cap.skilltype; });
        });
        if (static_cast<size_t>(offered) < kSkillsOnOffer) {
            // Written out by hand, so it has to follow the JSON lookup in the next statement if
            // either member is renamed.
            const std::string path = "/levels/" + std::to_string(i) + "/skillCaps";
            ContentValue(levelsFile, &levelsJson["levels"][i]["skillCaps"], path)
                .Expected("caps of 1 or more for at least three skills of content/skills.json");
        }
    }
}

// --- bosses.json -------------------------------------------------------------------------------------

BossKind ReadBossKind(const ContentValue& value) {
    // The search also collects the valid names, so what is accepted and what the message lists
    // both come from kBossKinds and cannot drift apart.
    std::string list;
    for (const BossKind kind : kBossKinds) {
        // The tests guard one another: the raw value is touched only if the member exists, and
        // read as text only if it is a string. Anything else falls through to the message at the
        // end.
        if (!value.isMissing() && value.raw().is_string() &&
            value.raw().get<std::string>() == BossKindName(kind))
            return kind;
        // The first name gets an opening quote alone, the later ones a comma before it.
        list += (list.empty() ? "\"" : ", \"") + std::string(BossKindName(kind)) + "\"";
    }
    // Must not return, since the function has no result to give from here on.
    value.Expected("one of " + list);
}

std::vector<BossFighter::AttackType> ReadAttackTypes(const ContentValue& value) {
    std::vector<BossFighter::AttackType> types;
    // An empty list would leave the boss nothing to fight with.
    for (const ContentValue& typeValue : value.ArrayOfSize(1, kMaxAttackTypes)) {
        ContentObject object = typeValue.Object();
        BossFighter::AttackType type;
        ContentValue indexValue = object["animIndex"];
        // The first limit is merely a wide one to sort out numbers that make no sense. The
        // narrower test that follows exists for its message, which says what the three routines
        // are.
        type.animIndex = indexValue.NonNegativeInt(kMaxLevel);
        if (type.animIndex >= kBossRoutines)
            indexValue.Expected("0, 1 or 2 (the slam, the second attack, the shots)");
        // Zero damage is accepted, for an attack that is all show.
        type.damage = object["damage"].NonNegativeNumber(kMaxAmount);
        type.attackDelay = object["attackDelay"].NumberFrom(kMinAttackDelay, kMaxSeconds);
        type.attackRange = object["attackRange"].PositiveNumber(kMaxReach);
        object.Finish();
        types.push_back(type);
    }
    return types;
}

BossModelContent ReadBossModel(const ContentValue& value) {
    ContentObject object = value.Object();
    BossModelContent model;
    model.scale = object["scale"].NumberFrom(kMinSize, kMaxSize);
    model.body = object["body"].ColorValue();
    model.horn = object["horn"].ColorValue();
    model.hornEmission = object["hornEmission"].ColorValue();
    model.hsv = object["hsv"].NumberFrom(-1.0f, 1.0f);
    model.outline = object["outline"].NonNegativeNumber(kMaxOutline);
    model.outlineColor = object["outlineColor"].ColorValue();
    object.Finish();
    return model;
}

// `earlier` holds the fighters already read, which is how a kind defined twice is noticed.
BossFighterContent ReadFighter(const ContentValue& value, const std::vector<BossFighterContent>& earlier) {
    ContentObject object = value.Object();
    BossFighterContent fighter;
    ContentValue kindValue = object["kind"];
    fighter.kind = ReadBossKind(kindValue);
    // Some boss kinds are not fighters and have no template. They may stand in the table of bosses
    // but not in this list.
    if (!IsBossFighter(fighter.kind)) kindValue.Expected("the kind of a boss fighter");
    // Templates are looked up by kind, so a second one for the same kind could not be told apart
    // from the first.
    for (const BossFighterContent& other : earlier)
        if (other.kind == fighter.kind) kindValue.Expected("a kind no other fighter has");
    fighter.attackTypes = ReadAttackTypes(object["attackTypes"]);
    // Its hit points are the health bar's whole: the table's rows all have some.
    fighter.levels = ReadLevelTable(object["levels"]);
    fighter.colliderRadius = object["colliderRadius"].NumberFrom(kMinRadius, kMaxRadius);
    fighter.colliderHeight = object["colliderHeight"].NonNegativeNumber(kMaxSize);
    fighter.flameBallPos = object["flameBallPos"].VectorFrom(-kMaxSize, kMaxSize);
    fighter.model = ReadBossModel(object["model"]);
    // The slam, dash and muzzle members belong to this kind alone. The other fighters do not read
    // them and keep the defaults.
    if (fighter.kind == BossKind::Boss2) {
        fighter.slamParticle = ReadEffect(object["slamParticle"]);
        fighter.dashAreaColor = object["dashAreaColor"].ColorValue();
        fighter.dashAreaWidth = object["dashAreaWidth"].NumberFrom(kMinSize, kMaxSize);
        fighter.dashTrail = ReadEffect(object["dashTrail"]);
        fighter.muzzleFlash = ReadEffect(object["muzzleFlash"]);
    }
    object.Finish();
    return fighter;
}

// The table GetFinalBoss walks: from level 1 up, in ascending order, each kind with its template; not
// empty when a level ends in a boss fight.
BossesContent ReadBosses(const ContentValue& root, const std::vector<LevelData>& levels) {
    ContentObject file = root.Object();
    BossesContent bosses;
    // Fighters come before the table, because each row that names a fighter kind must find its
    // template already loaded.
    ContentValue fightersValue = file["fighters"];
    for (const ContentValue& fighterValue : fightersValue.Array())
        bosses.fighters.push_back(ReadFighter(fighterValue, bosses.fighters));

    ContentValue tableValue = file["bosses"];
    // The first level that ends in a boss fight, if there is one. It decides whether an empty
    // table is acceptable and gives the message a level to name.
    const auto bossLevel =
        std::find_if(levels.begin(), levels.end(), [](const LevelData& level) { return level.hasBoss; });
    const std::vector<ContentValue> rows = tableValue.Array();
    // Without a boss level an empty table passes, so content with no boss fights needs no
    // placeholder row.
    if (rows.empty() && bossLevel != levels.end())
        tableValue.Expected("at least one boss: level " + std::to_string(bossLevel->level) +
                            " of content/levels.json has \"hasBoss\"");
    for (const ContentValue& rowValue : rows) {
        ContentObject row = rowValue.Object();
        BossEntry entry;
        ContentValue levelValue = row["level"];
        entry.level = levelValue.PositiveInt(kMaxLevel);
        // Every stored level, from 1 up, must find an entry at or below it.
        if (bosses.table.empty() && entry.level != 1) levelValue.Expected("1: the first boss is for level 1");
        // Strictly ascending with gaps allowed: rows for levels 1 and 5 leave levels 2 to 4 with
        // the first boss.
        if (!bosses.table.empty() && entry.level <= bosses.table.back().level)
            levelValue.Expected("a level above " + std::to_string(bosses.table.back().level) +
                                " (bosses in ascending order of level)");
        ContentValue kindValue = row["boss"];
        entry.kind = ReadBossKind(kindValue);
        // A kind that is not a fighter needs no template and passes without the lookup.
        if (IsBossFighter(entry.kind) && !bosses.Find(entry.kind))
            kindValue.Expected("a boss kind defined in /fighters");
        row.Finish();
        bosses.table.push_back(entry);
    }
    file.Finish();
    return bosses;
}

// --- ground.json -------------------------------------------------------------------------------------

std::vector<int> ReadGroundIndexes(const ContentValue& value, const PoolsContent& pools,
                                   const GeneralPoolKind wanted) {
    // Keeps the numbers in the order of the file. A number listed twice is kept twice.
    std::vector<int> indexes;
    for (const ContentValue& element : value.Array(1)) {
        const int index = element.Int();
        // Negative numbers are sorted out before the cast, the size is tested before the entry is
        // read, and then the pool must be of the wanted kind.
        if (index < 0 || static_cast<size_t>(index) >= pools.general.size() ||
            pools.general[static_cast<size_t>(index)].kind != wanted)
            element.Expected(std::string("the index of a \"") + GeneralKindName(wanted) +
                             "\" entry of /general in content/pools.json");
        indexes.push_back(index);
    }
    return indexes;
}

std::vector<GroundTheme> ReadGround(const ContentValue& root, const PoolsContent& pools,
                                    GroundPatches& patches) {
    // Returns the themes and fills `patches` on the side: the patch grid and its shades are shared
    // by all themes.
    ContentObject file = root.Object();
    ContentObject patchObject = file["patches"].Object();
    patches.patchesPerSide = patchObject["perSide"].PositiveInt(kMaxGroundPatches);
    // The shades are appended one by one to an object the caller owns, so whatever it held before
    // must go first.
    patches.shades.clear();
    // With 1 as the upper limit a shade can darken the ground colour or leave it alone, but not
    // brighten it.
    for (const ContentValue& shade : patchObject["shades"].Array(1))
        patches.shades.push_back(shade.NumberFrom(kMinGroundShade, 1.0f));
    patchObject.Finish();
    std::vector<GroundTheme> themes;
    for (const ContentValue& themeValue : file["themes"].Array(1)) {
        ContentObject object = themeValue.Object();
        GroundTheme theme;
        theme.name = object["name"].Name();
        theme.groundColor = object["groundColor"].ColorValue();
        // The two lists ask for different kinds, and a pool has one kind, so no pool can turn up
        // in both.
        theme.objIndexes = ReadGroundIndexes(object["objIndexes"], pools, GeneralPoolKind::Decoration);
        theme.groundIndexes = ReadGroundIndexes(object["groundIndexes"], pools, GeneralPoolKind::Rock);
        object.Finish();
        themes.push_back(theme);
    }
    file.Finish();
    return themes;
}

// --- companions.json ---------------------------------------------------------------------------------

PetContent ReadPet(const ContentValue& value) {
    ContentObject object = value.Object();
    PetContent pet;
    pet.damage = object["damage"].PositiveNumber(kMaxAmount);
    pet.attackDelay = object["attackDelay"].NumberFrom(kMinAttackDelay, kMaxSeconds);
    pet.moveSpeed = object["moveSpeed"].PositiveNumber(kMaxSpeed);
    // May be 0, while at least one bored move is required, so a bored pet has a move to choose.
    pet.timeUntilBored = object["timeUntilBored"].NonNegativeNumber(kMaxSeconds);
    pet.boredAnimations = object["boredAnimations"].PositiveInt(kMaxBoredMoves);
    pet.scale = object["scale"].NumberFrom(kMinSize, kMaxSize);
    pet.bodyColor = object["bodyColor"].ColorValue();
    pet.wingColor = object["wingColor"].ColorValue();
    pet.outline = object["outline"].NonNegativeNumber(kMaxOutline);
    pet.outlineColor = object["outlineColor"].ColorValue();
    pet.muzzleFlash = ReadEffect(object["muzzleFlash"]);
    object.Finish();
    return pet;
}

RotDefenderContent ReadRotDefender(const ContentValue& value) {
    ContentObject object = value.Object();
    RotDefenderContent ring;
    ring.damage = object["damage"].PositiveNumber(kMaxAmount);
    // An offset may point either way along each axis. The two radii below must be positive, and
    // are set apart so that the ball can look smaller or larger than the area in which it hits.
    ring.ballOffset = object["ballOffset"].VectorFrom(-kMaxSize, kMaxSize);
    ring.ballRadius = object["ballRadius"].NumberFrom(kMinRadius, kMaxRadius);
    ring.triggerRadius = object["triggerRadius"].NumberFrom(kMinRadius, kMaxRadius);
    ring.color = object["color"].ColorValue();
    ring.emission = object["emission"].ColorValue();
    ring.glow = ReadEffect(object["glow"]);
    object.Finish();
    return ring;
}

CompanionsContent ReadCompanions(const ContentValue& root) {
    ContentObject file = root.Object();
    CompanionsContent companions;
    companions.pet = ReadPet(file["pet"]);
    companions.rotDefender = ReadRotDefender(file["rotDefender"]);
    file.Finish();
    return companions;
}

// --- menu.json ---------------------------------------------------------------------------------------

// A caption the font draws as written (every character one the interface font holds), and short enough for
// its place on a phone.
std::string MenuText(ContentObject& object, const char* key) {
    // Checks the text by characters, not bytes, because both the width on screen and the font work
    // by character.
    std::string text = object[key].Name();
    size_t characters = 0;
    bool drawn = true;
    // Next moves `at` past the character it returns, so the loop header has only the count to
    // raise. The arrow takes three bytes in UTF-8 and counts as one character. A negative slot
    // means the font does not hold the character.
    for (size_t at = 0; at < text.size(); ++characters)
        if (TextCharacters::Slot(TextCharacters::Next(text, at)) < 0) drawn = false;
    if (characters > kMaxMenuText || !drawn)
        object[key].Expected("a text of 1 to " + std::to_string(kMaxMenuText) +
                             " characters the interface draws (printable ASCII and →)");
    return text;
}

MenuContent ReadMenu(const ContentValue& root) {
    ContentObject file = root.Object();
    MenuContent menu;
    // Minimum and maximum are the same, so there is exactly one row per upgrade, and r can index
    // the table of names without a further check.
    const std::vector<ContentValue> rows =
        file["rows"].ArrayOfSize(MainUpgrade::kUpgradeCount, MainUpgrade::kUpgradeCount);
    for (size_t r = 0; r < rows.size(); ++r) {
        ContentObject row = rows[r].Object();
        const std::string_view expected = MainUpgrade::kUpgradeNames[r];
        // MenuRowContent is filled with a title and a price but no upgrade, so its position alone
        // says which upgrade it sells. This comparison stops a reordered file from selling one
        // upgrade under another's title.
        if (row["upgrade"].Name() != expected)
            row["upgrade"].Expected(Quoted(std::string(expected)) +
                                    " (the rows are damage, health, money, in this order)");
        MenuRowContent content;
        content.title = MenuText(row, "title");
        content.unitPrice = row["unitPrice"].PositiveInt(kMaxUnitPrice);
        row.Finish();
        menu.rows.push_back(content);
    }
    // Each caption goes through MenuText, so a character the font lacks is found at load and not
    // when the button is drawn.
    ContentObject texts = file["texts"].Object();
    menu.levelLabel = MenuText(texts, "level");
    menu.playText = MenuText(texts, "play");
    menu.resetText = MenuText(texts, "reset");
    menu.resetQuestion = MenuText(texts, "resetQuestion");
    menu.resetConfirm = MenuText(texts, "resetConfirm");
    menu.resetCancel = MenuText(texts, "resetCancel");
    menu.loadingText = MenuText(texts, "loading");
    texts.Finish();
    menu.walletCountSeconds = file["walletCountSeconds"].PositiveNumber(kMaxSeconds);
    menu.standColor = file["standColor"].ColorValue();
    menu.standTopColor = file["standTopColor"].ColorValue();
    menu.chargeParticle = ReadEffect(file["chargeParticle"]);
    menu.burstParticle = ReadEffect(file["burstParticle"]);
    menu.camera = ReadCamera(file["camera"]);
    file.Finish();
    return menu;
}

// --- devtools.json -----------------------------------------------------------------------------------

constexpr int kMaxWave = 1000;      // enemies of one developer wave; today 60
constexpr int kMaxFrameRate = 240;  // frames a second the recorder captures; today 30
// At the highest frame rate of 240 this is a bit over 69 minutes of recording, and at 30 about
// nine hours.
constexpr int kMaxRecordFrames = 1000000;
constexpr int kMaxUiSize = 2000;  // reference units of an overlay's side; today at most 220
constexpr int kMaxFontSize = 200;

// The pulse members lie directly in the "hand" object, not in one of their own. That is why the
// function takes the open object and leaves Finish to ReadHand.
HandGestures::Pulse ReadHandPulse(ContentObject& hand) {
    HandGestures::Pulse pulse;
    pulse.pressScale = hand["pressScale"].NumberFrom(kMinSize, kMaxSize);
    pulse.pressSeconds = hand["pressSeconds"].PositiveNumber(kMaxSeconds);
    pulse.imageScale = hand["imageScale"].NumberFrom(kMinSize, kMaxSize);
    pulse.imageSeconds = hand["imageSeconds"].PositiveNumber(kMaxSeconds);
    pulse.feedbackDelay = hand["feedbackDelay"].NonNegativeNumber(kMaxSeconds);
    pulse.feedbackSeconds = hand["feedbackSeconds"].PositiveNumber(kMaxSeconds);
    return pulse;
}

HandContent ReadHand(const ContentValue& value) {
    ContentObject object = value.Object();
    HandContent hand;
    hand.size = object["size"].PositiveNumber(kMaxUiSize);
    hand.feedbackSize = object["feedbackSize"].PositiveNumber(kMaxUiSize);
    hand.color = object["color"].ColorValue();
    hand.pressColor = object["pressColor"].ColorValue();
    hand.feedbackColor = object["feedbackColor"].ColorValue();
    hand.handSprite = object["handSprite"].Name();
    hand.pressSprite = object["pressSprite"].Name();
    hand.feedbackSprite = object["feedbackSprite"].Name();
    hand.showClickFeedback = object["showClickFeedback"].Bool();
    hand.closingClick = object["closingClick"].PositiveInt(kMaxQuota);
    // A whole number of seconds, so the shared float limit is converted to int.
    hand.closingTime = object["closingTime"].PositiveInt(static_cast<int>(kMaxSeconds));
    // Has to run before Finish, since it reads further members of the same object.
    hand.pulse = ReadHandPulse(object);
    object.Finish();
    return hand;
}

// Takes the pools because the test wave names enemy pools by number. Each braces block opens,
// reads and finishes one section, which keeps the short local names from meeting.
DevToolsContent ReadDevTools(const ContentValue& root, const PoolsContent& pools) {
    ContentObject file = root.Object();
    DevToolsContent tools;
    tools.developerKeys = file["developerKeys"].Bool();
    {
        ContentObject chain = file["chainLightning"].Object();
        ChainLightningContent& c = tools.chainLightning;
        c.maxCounter = chain["maxCounter"].PositiveInt(kMaxChainHits);
        c.speed = chain["speed"].PositiveNumber(kMaxSpeed);
        c.damage = chain["damage"].PositiveNumber(kMaxAmount);
        // The first jump and the later ones have separate reaches, and neither has to be the
        // longer.
        c.reach.first = chain["firstReach"].PositiveNumber(kMaxReach);
        c.reach.next = chain["nextReach"].PositiveNumber(kMaxReach);
        c.triggerRadius = chain["triggerRadius"].NumberFrom(kMinRadius, kMaxRadius);
        c.lineWidth = chain["lineWidth"].NumberFrom(kMinSize, kMaxSize);
        c.color = chain["color"].ColorValue();
        c.glow = ReadEffect(chain["glow"]);
        chain.Finish();
    }
    {
        ContentObject freeze = file["freeze"].Object();
        tools.freeze.freezeTime = freeze["freezeTime"].PositiveNumber(kMaxSeconds);
        tools.freeze.radius = freeze["radius"].PositiveNumber(kMaxReach);
        tools.freeze.effectExtraSeconds = freeze["effectExtraSeconds"].NonNegativeNumber(kMaxSeconds);
        freeze.Finish();
    }
    {
        ContentObject blast = file["lightBlast"].Object();
        LightBlastContent& b = tools.lightBlast;
        b.damage = blast["damage"].PositiveNumber(kMaxAmount);
        b.radius = blast["radius"].PositiveNumber(kMaxReach);
        b.blasts.count = blast["count"].PositiveInt(kMaxSpawnBatch);
        b.blasts.minRadius = blast["minRadius"].NonNegativeNumber(kMaxReach);
        // The radius just read serves as the lower bound, so the range cannot be upside down. The
        // minimum must therefore be read first; equal values are accepted and put the blasts on
        // one circle.
        b.blasts.maxRadius = blast["maxRadius"].NumberFrom(b.blasts.minRadius, kMaxReach);
        b.blasts.height = blast["height"].NonNegativeNumber(kMaxSize);
        b.effect = ReadEffect(blast["effect"]);
        blast.Finish();
    }
    {
        ContentObject wave = file["wave"].Object();
        const int enemyPools = static_cast<int>(pools.enemies.size());
        ContentValue mainPool = wave["mainPool"];
        // An index, so it ends one below the number of pools: with nine pools, 0 to 8.
        tools.wave.mainPool = mainPool.Int();
        if (tools.wave.mainPool < 0 || tools.wave.mainPool >= enemyPools)
            mainPool.Expected("an enemy pool index from 0 to " + std::to_string(enemyPools - 1));
        tools.wave.mainCount = wave["mainCount"].NonNegativeInt(kMaxWave);
        tools.wave.randomCount = wave["randomCount"].NonNegativeInt(kMaxWave);
        // A number of pools, not an index: with nine pools it runs from 1 to 9. The different
        // bounds here and for mainPool are intended.
        tools.wave.randomPools = wave["randomPools"].PositiveInt(enemyPools);
        tools.wave.radius = wave["radius"].PositiveNumber(kMaxReach);
        wave.Finish();
    }
    {
        ContentObject strength = file["strength"].Object();
        SpecialBulletSpawner::Strength& s = tools.strength;
        s.extraBullets = strength["extraBullets"].NonNegativeInt(kMaxSpawnBatch);
        s.attackDelayCut = strength["attackDelayCut"].NonNegativeNumber(kMaxSeconds);
        s.minAttackDelay = strength["minAttackDelay"].NumberFrom(kMinAttackDelay, kMaxSeconds);
        // Bounded below by the minimum from the line above, as with the blast radii, so the two
        // lines must keep their order.
        s.maxAttackDelay = strength["maxAttackDelay"].NumberFrom(s.minAttackDelay, kMaxSeconds);
        strength.Finish();
    }
    tools.levelUpParticleScale = file["levelUpParticleScale"].NumberFrom(kMinSize, kMaxSize);
    tools.hand = ReadHand(file["hand"]);
    {
        ContentObject label = file["fpsLabel"].Object();
        tools.fpsFontSize = label["fontSize"].PositiveInt(kMaxFontSize);
        tools.fpsColor = label["color"].ColorValue();
        label.Finish();
    }
    {
        ContentObject recorder = file["recorder"].Object();
        tools.recorderFrameRate = recorder["frameRate"].PositiveInt(kMaxFrameRate);
        tools.recorderMaxFrames = recorder["maxFrames"].PositiveInt(kMaxRecordFrames);
        recorder.Finish();
    }
    file.Finish();
    return tools;
}

// --- chests.json -------------------------------------------------------------------------------------

// [least, most], each from 0 to `max`.
std::pair<float, float> ReadRange(const ContentValue& value, const float max) {
    // Exactly two numbers are required, which makes the fixed positions below valid.
    const std::vector<ContentValue> ends = value.ArrayOfSize(2, 2);
    const float least = ends[0].NonNegativeNumber(max);
    const float most = ends[1].NonNegativeNumber(max);
    // The second number is blamed when the order is wrong: [120, 80] is refused at the 80. Equal
    // ends are allowed and give a fixed value.
    if (most < least) ends[1].Expected("a number not below the range's first");
    return {least, most};
}

// A point of the chest, as seen from its front, that must lie inside the box under the lid.
Vector3 ReadPointInBox(const ContentValue& value, const Vector3 size) {
    // The wide limit sorts out wild numbers first; the test against the box then gives the message
    // that fits a chest.
    const Vector3 point = value.VectorFrom(-kMaxSize, kMaxSize);
    // The origin is the middle of the box's floor. For a size of (2, 1, 1), x may run from -1 to
    // 1, y from 0 to 1 and z from -0.5 to 0.5, edges included.
    if (std::abs(point.x) > size.x / 2.0f || point.y < 0.0f || point.y > size.y ||
        std::abs(point.z) > size.z / 2.0f)
        value.Expected(
            "a point inside the chest's box (x and z within half its size, y from 0 to its height)");
    return point;
}

ChestContent ReadChest(const ContentValue& value) {
    ContentObject object = value.Object();
    ChestContent chest;
    // Read before the slots and the force point, which are both tested against it.
    chest.size = object["size"].VectorFrom(kMinSize, kMaxSize);
    chest.lidHeight = object["lidHeight"].NumberFrom(kMinSize, kMaxSize);
    chest.bodyColor = object["bodyColor"].ColorValue();
    chest.lidColor = object["lidColor"].ColorValue();
    chest.trimColor = object["trimColor"].ColorValue();
    chest.insideColor = object["insideColor"].ColorValue();
    chest.outline = object["outline"].NonNegativeNumber(kMaxOutline);
    chest.outlineColor = object["outlineColor"].ColorValue();
    chest.triggerRadius = object["triggerRadius"].NumberFrom(kMinRadius, kMaxRadius);
    chest.glow = ReadEffect(object["glow"]);
    // A chest without slots is accepted; it then needs no coins from the pool.
    for (const ContentValue& slot : object["slots"].ArrayOfSize(0, kMaxChestSlots))
        chest.slots.push_back(ReadPointInBox(slot, chest.size));
    chest.forcePoint = ReadPointInBox(object["forcePoint"], chest.size);

    ContentObject wobble = object["wobble"].Object();
    chest.motion.wobbleAngle = wobble["angle"].NonNegativeNumber(kMaxTilt);
    chest.motion.wobbleSeconds = wobble["seconds"].PositiveNumber(kMaxSeconds);
    wobble.Finish();
    ContentObject lid = object["lid"].Object();
    // Either sign is allowed, so the lid may turn in both directions.
    chest.motion.lidOpenAngle = lid["openAngle"].NumberFrom(-180.0f, 180.0f);
    chest.motion.lidSeconds = lid["seconds"].PositiveNumber(kMaxSeconds);
    lid.Finish();
    ContentObject burst = object["burst"].Object();
    // ReadRange returns its pair in ascending order and tie spreads it over the two fields, so the
    // minimum cannot end up above the maximum.
    std::tie(chest.motion.minSideForce, chest.motion.maxSideForce) = ReadRange(burst["sideForce"], kMaxForce);
    std::tie(chest.motion.minUpForce, chest.motion.maxUpForce) = ReadRange(burst["upForce"], kMaxForce);
    burst.Finish();
    object.Finish();
    return chest;
}

ChestsContent ReadChests(const ContentValue& root, const HeroContent& hero) {
    ContentObject file = root.Object();
    ChestsContent chests;
    chests.chest = ReadChest(file["chest"]);
    ContentObject placement = file["placement"].Object();
    chests.count = placement["count"].PositiveInt(kMaxChests);
    // Only the distance along the ground counts, so height cannot make up for a chest that is too
    // near. With a trigger radius of 1 and a hero radius of 0.5, an offset of (1, 4, 1) measures
    // about 1.41 on the ground and is refused. The hero must be loaded before this runs.
    ContentValue offsetValue = placement["offset"];
    chests.offset = offsetValue.VectorFrom(-kMaxSize, kMaxSize);
    // A chest put where the hero already touches it would burst the moment it appears.
    if (chests.offset.Flat().magnitude() <= chests.chest.triggerRadius + hero.colliderRadius)
        offsetValue.Expected(
            "an offset farther along the ground than the chest's triggerRadius and the "
            "hero's colliderRadius together");
    placement.Finish();
    file.Finish();
    return chests;
}

// The coin pool holds, from the start, every coin the chests can have out at once.
void CheckCoinsForChests(const std::string& poolsFile, const nlohmann::json& poolsJson,
                         const Content& content) {
    // Two chests with six slots each need 12 coins. At the limits of both, 16 times 64 is 1,024,
    // which is more than the 1,000 copies one pool may have, so the largest chest count and the
    // fullest chest cannot be combined.
    const int needed = content.chests.count * static_cast<int>(content.chests.chest.slots.size());
    if (content.pools.coin.count >= needed) return;
    // The pool's count is blamed, not the chests, although either could be changed to make them
    // fit.
    ContentValue(poolsFile, &poolsJson["coin"]["count"], "/coin/count")
        .Expected("at least " + std::to_string(needed) + ": the chests of content/chests.json (" +
                  std::to_string(content.chests.count) + " of " +
                  std::to_string(content.chests.chest.slots.size()) + " slots) hold that many coins at once");
}

}  // namespace

Content ContentLoader::Load(const std::vector<ContentFile>& files) {
    // Parsed up front so that cross-checks can point into any file.
    std::map<std::string, nlohmann::json> parsed;
    // Every file listed is required. A file passed in under another name is ignored, and a new
    // content file must be added here before `root` can be used on it.
    for (const char* name : {kHeroFile, kEnemiesFile, kLevelsFile, kPoolsFile, kGroundFile, kCompanionsFile,
                             kMenuFile, kSkillsFile, kDevToolsFile, kBossesFile, kChestsFile, kAccessFile,
                             kFeelFile}) {
        const auto file =
            std::find_if(files.begin(), files.end(), [&](const ContentFile& f) { return f.name == name; });
        // Stops at the first absent file, in the order of the list above, before any content is
        // read.
        if (file == files.end()) throw ContentError(name, "", "missing file");
        parsed[name] = Parse(*file);
    }
    const std::string hero = kHeroFile, enemies = kEnemiesFile, levels = kLevelsFile, pools = kPoolsFile,
                      ground = kGroundFile, skillsFile = kSkillsFile;
    // The value points into `parsed`, so the map must outlive the readers, and it does so until
    // Load returns. The subscript would add an empty entry for an unknown name, which is why the
    // names have to be in the list above.
    auto root = [&](const std::string& name) { return ContentValue(name, &parsed[name], ""); };

    Content content;
    // Pools first: the other files refer to their indices.
    content.pools = ReadPools(root(pools));
    // Also fills content.ballBoss. The next check needs both the pools and these kinds.
    content.enemyKinds = ReadEnemies(root(enemies), content.pools, content.ballBoss);
    CheckEnemyPools(pools, parsed[pools], content);
    content.levels = ReadLevels(root(levels), content.enemyKinds);
    // Needs the levels, to know whether a boss fight makes the table compulsory.
    content.bosses = ReadBosses(root(kBossesFile), content.levels);
    // Needs the pools, whose kinds the ground themes are checked against, and fills the patches
    // along with the themes.
    content.groundThemes = ReadGround(root(ground), content.pools, content.groundPatches);
    content.hero = ReadHero(root(hero));
    content.companions = ReadCompanions(root(kCompanionsFile));
    content.menu = ReadMenu(root(kMenuFile));
    {
        // Opened here instead of in a reader of its own because the file feeds two separate fields
        // of Content.
        ContentObject file = root(skillsFile).Object();
        content.skills = ReadSkillList(file["skills"]);
        content.levelUp = ReadLevelUpLook(file["levelUp"]);
        file.Finish();
        // Possible only now that the levels and the skills are both in place. The message points
        // into the levels file, because the caps are what it finds fault with.
        CheckSkillOffers(levels, parsed[levels], content);
    }
    content.devtools = ReadDevTools(root(kDevToolsFile), content.pools);
    // Comes after the hero, whose collider radius limits how near a chest may stand.
    content.chests = ReadChests(root(kChestsFile), content.hero);
    CheckCoinsForChests(pools, parsed[pools], content);
    content.access = ReadAccessContent(root(kAccessFile));
    content.feel = ReadFeelContent(root(kFeelFile));
    // Reached only when every check has passed. An exception on the way drops the local object, so
    // a caller gets complete content or none.
    return content;
}

// The built-in files go through the same checks as files handed in from elsewhere, so a mistake in
// them also ends in a ContentError.
Content ContentLoader::LoadEmbedded() { return Load(EmbeddedContentFiles()); }

}  // namespace wb
