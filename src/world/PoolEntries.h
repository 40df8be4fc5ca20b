#pragma once

#include <cstddef>
#include <string_view>

namespace wb {

// The pool families whose entries the code reaches by index; enemy pools are chosen by the enemy kinds'
// own poolIndex, the fire bomb and the coin have a single pool each.
enum class PoolFamily { General, Bullet, Particle, Buff };

// One pool the code takes by its index. The content must author an entry of this `name` (and `kind`, when
// the family has kinds) at this `index`; `use` says what the code takes it for.
struct NamedPool {
    PoolFamily family = PoolFamily::General;
    int index = 0;
    const char* name = "";
    // The entry's "kind" ("type" for buffs) as content/pools.json spells it; empty where the family has none.
    const char* kind = "";
    const char* use = "";
};

// Every pool index the code uses, declared here once. The content loader checks content/pools.json against
// it and a test checks the table of content/README.md against it.
namespace PoolEntries {

inline constexpr NamedPool kDeathBurst{PoolFamily::General, 0, "deathBurst", "effect",
                                       "the death burst of enemies"};
inline constexpr NamedPool kBombBurst{PoolFamily::General, 8, "bombBurst", "effect", "the fire bomb's burst"};
inline constexpr NamedPool kBurningPatch{PoolFamily::General, 9, "burningPatch", "burningPatch",
                                         "the fire bomb's burning patches"};
inline constexpr NamedPool kSpawnRing{PoolFamily::General, 11, "spawnRing", "effect",
                                      "the ring where an enemy rises"};
inline constexpr NamedPool kHitSpark{PoolFamily::General, 12, "hitSpark", "effect", "the defender's hit"};
inline constexpr NamedPool kLavaImpact{PoolFamily::General, 13, "lavaImpact", "effect",
                                       "the lava bullet's impact"};
inline constexpr NamedPool kGroundPatch{PoolFamily::General, 14, "groundPatch", "groundPiece",
                                        "the ground pieces of every tile"};
inline constexpr NamedPool kMegaImpact{PoolFamily::General, 17, "megaImpact", "effect",
                                       "the mega bullet's impact"};
inline constexpr NamedPool kEvilDeathBurst{PoolFamily::General, 40, "evilDeathBurst", "effect",
                                           "the evil enemy's death burst"};

inline constexpr NamedPool kPlayerStandard{PoolFamily::Bullet, 0, "playerStandard",
                                           "PlayerStandartBulletTrigger", "the hero's bullet"};
inline constexpr NamedPool kEnemyLava{PoolFamily::Bullet, 1, "enemyLava", "EnemyLavaBullet",
                                      "the flying enemies' shot"};
inline constexpr NamedPool kBossMega{PoolFamily::Bullet, 2, "bossMega", "BossMegaBullet",
                                     "the dash-and-spin boss's heavy shot"};
inline constexpr NamedPool kChaining{PoolFamily::Bullet, 3, "chaining", "BounceBullet",
                                     "the hero's bullet once the electric skill is taken"};

inline constexpr NamedPool kFreezeEffect{PoolFamily::Particle, 0, "freezeEffect", "",
                                         "the freezing skill's effect"};

inline constexpr NamedPool kMoney{PoolFamily::Buff, 0, "money", "MONEY", "the money every kill drops"};
inline constexpr NamedPool kHeal{PoolFamily::Buff, 1, "heal", "HEAL", "the heal kills now and then drop"};

inline constexpr NamedPool kAll[] = {
    kDeathBurst,  kBombBurst,    kBurningPatch,   kSpawnRing,      kHitSpark,  kLavaImpact,
    kGroundPatch, kMegaImpact,   kEvilDeathBurst, kPlayerStandard, kEnemyLava, kBossMega,
    kChaining,    kFreezeEffect, kMoney,          kHeal,
};

// Two names for one index would leave the content unable to satisfy both.
constexpr bool EachIndexNamedOnce() {
    for (const NamedPool& a : kAll)
        for (const NamedPool& b : kAll)
            if (&a != &b && a.family == b.family && a.index == b.index) return false;
    return true;
}
static_assert(EachIndexNamedOnce(), "two pool entries share a family and an index");

// The entry the code names at `index` of `family`, or null for a position the code leaves to content.
constexpr const NamedPool* Find(const PoolFamily family, const int index) {
    for (const NamedPool& entry : kAll)
        if (entry.family == family && entry.index == index) return &entry;
    return nullptr;
}

// How many pools `family` must hold at least: up to its last named one.
constexpr std::size_t Needed(const PoolFamily family) {
    std::size_t needed = 0;
    for (const NamedPool& entry : kAll)
        if (entry.family == family && static_cast<std::size_t>(entry.index) + 1 > needed)
            needed = static_cast<std::size_t>(entry.index) + 1;
    return needed;
}

// The member of content/pools.json that lists the family, as the README's table names it too.
constexpr std::string_view ListName(const PoolFamily family) {
    switch (family) {
        case PoolFamily::General: return "general";
        case PoolFamily::Bullet: return "bullets";
        case PoolFamily::Particle: return "particles";
        case PoolFamily::Buff: return "buffs";
    }
    return "";
}

// How a message names one pool of the family: "general pool", "bullet pool", ...
constexpr std::string_view Noun(const PoolFamily family) {
    switch (family) {
        case PoolFamily::General: return "general pool";
        case PoolFamily::Bullet: return "bullet pool";
        case PoolFamily::Particle: return "particle pool";
        case PoolFamily::Buff: return "buff pool";
    }
    return "";
}

}  // namespace PoolEntries

}  // namespace wb
