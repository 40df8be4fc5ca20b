/*
 * Runs the content loader on the embedded files, as they are or with something changed, and checks
 * the loaded content or the error text. WithChange copies the files and hands one parsed file to a
 * mutation, which Set and Remove make for the plain cases; LoadError loads the result and turns
 * the outcome into a string. The tables of BrokenCase join these steps. Each case starts again
 * from the embedded files, so cases share no state and their order is free. The mutations address
 * the real content by position, so editing that content can mean editing cases here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "content/EmbeddedContent.h"
#include "content/GameScenes.h"
#include "content/models/MeshBuilder.h"
#include "content/models/ModelRecipes.h"
#include "platform/core/Engine.h"
#include "run/GameManager.h"
#include "world/PoolEntries.h"

namespace wb {
namespace {

using nlohmann::json;

// The real content with one file changed by `mutate`.
std::vector<ContentFile> WithChange(const std::string& file, const std::function<void(json&)>& mutate) {
    // Each call starts from the embedded files, so the changes of two calls do not add up. A
    // `file` that matches no name leaves the list as it is, and the load then reports no error.
    std::vector<ContentFile> files = EmbeddedContentFiles();
    for (ContentFile& f : files) {
        if (f.name != file) continue;
        // The mutation works on the parsed document and not on the text, so what goes back is
        // well-formed JSON and the loader gets past parsing to its own checks. Broken syntax has
        // to be written into `text` directly, as the test for malformed JSON does.
        json parsed = json::parse(f.text);
        mutate(parsed);
        f.text = parsed.dump(2);
    }
    return files;
}

// Both outcomes come back as text, so one string comparison covers a wrong message as well as a
// load that went through when it should not. Only ContentError is caught: an exception of an
// unrelated type leaves this function and fails the test.
std::string LoadError(const std::vector<ContentFile>& files) {
    try {
        ContentLoader::Load(files);
    } catch (const ContentError& error) {
        return error.what();
    }
    // Cannot be mistaken for an expected message, since those begin with a file name.
    return "(loaded without error)";
}

// Replaces the value at a JSON pointer. The library's non-const operator[] creates a member that
// is not there yet, which is how the cases for unknown members work:
// /levels/0/stages/0/maxEnemyCont becomes a new member beside the real maxEnemyCount. Pointer and
// value are captured by copy because the lambda runs after this call has returned.
std::function<void(json&)> Set(const std::string& pointer, json value) {
    return [pointer, value](json& j) { j[json::json_pointer(pointer)] = value; };
}

// Takes a member away by splitting the pointer: for /levels/3/stages/1/maxEnemyCount the parent is
// /levels/3/stages/1 and the last token is maxEnemyCount. The token is a string, and erasing by a
// string key works on objects only, so the cases that drop an array element call erase with an
// integer in a lambda of their own.
std::function<void(json&)> Remove(const std::string& pointer) {
    return [pointer](json& j) {
        const json::json_pointer ptr(pointer);
        j[ptr.parent_pointer()].erase(ptr.back());
    };
}

// One refusal to check. `file` has to be the full name of an embedded file, and `what` is just the
// label printed when the comparison fails.
struct BrokenCase {
    const char* what;
    const char* file;
    std::function<void(json&)> mutate;
    // The whole text of the error, compared character by character, so rewording a message in the
    // loader means changing it here. It can name another file than the one that was changed,
    // because some rules span two files.
    const char* message;
};

TEST(ContentLoader, RealContentLoads) {
    const Content content = ContentLoader::LoadEmbedded();

    // Also a floor for the bounds test further down, whose cases write to /levels/9 and so need a
    // tenth level.
    EXPECT_GE(content.levels.size(), 10u);
    for (const LevelData& level : content.levels) {
        // The same range of 2 to 5 stages that the loader enforces, seen here on its result.
        EXPECT_GE(level.stageDatas.size(), 2u) << "level " << level.level;
        EXPECT_LE(level.stageDatas.size(), 5u) << "level " << level.level;
    }
    // Every boss level finds a boss: the table starts at level 1.
    ASSERT_FALSE(content.bosses.table.empty());
    EXPECT_EQ(content.bosses.table.front().level, 1);
    EXPECT_GE(content.pools.enemies.size(), 9u);

    // A set keeps one entry per value however many kinds share it, so its size is the number of
    // different behaviours in use. Taking the last kind with a certain attack out of the content
    // would bring the size down to 5 and fail the test.
    std::set<AttackKind> attacks;
    std::set<DeathKind> deaths;
    for (const EnemyKind& kind : content.enemyKinds) {
        attacks.insert(kind.attack.kind);
        deaths.insert(kind.death);
    }
    EXPECT_EQ(attacks.size(), 6u) << "every attack behaviour has a kind";
    EXPECT_EQ(deaths.size(), 6u) << "every death behaviour has a kind";
    // The ball boss splits into pieces of an ordinary splitting ball, from that kind's pool.
    const EnemyKind* pieces = content.FindEnemyKind("Ball");
    // The checks that follow read through this pointer, so a missing kind has to end the test
    // here.
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(content.ballBoss.name, "BallBoss");
    EXPECT_EQ(content.ballBoss.death, DeathKind::BallDeath);
    EXPECT_EQ(content.ballBoss.poolIndex, pieces->poolIndex);
    EXPECT_EQ(content.ballBoss.state, EnemyController::State::WAIT);

    // The indices the game's code names hold what the code expects.
    ASSERT_GE(content.pools.general.size(), 41u);
    // The gaps are intended. Index 5, for one, lies between the fixed pools, where the loader
    // wants a decoration or a rock and refuses an effect.
    for (const int effect : {0, 8, 11, 12, 13, 17, 40})
        EXPECT_EQ(content.pools.general[static_cast<size_t>(effect)].kind, GeneralPoolKind::Effect) << effect;
    EXPECT_EQ(content.pools.general[9].kind, GeneralPoolKind::BurningPatch);
    EXPECT_EQ(content.pools.general[14].kind, GeneralPoolKind::GroundPiece);
    // The order of the bullet pools is fixed too: the loader compares the kind at each of these
    // places with the one the code expects there, as the case with swapped bullet kinds shows.
    EXPECT_EQ(content.pools.bullets[0].kind, BulletKind::PlayerStandard);
    EXPECT_EQ(content.pools.bullets[3].kind, BulletKind::Chaining);
    EXPECT_EQ(content.pools.buffs[0].type, BuffObject::Type::MONEY);
    EXPECT_EQ(content.pools.buffs[1].type, BuffObject::Type::HEAL);
    EXPECT_FALSE(content.groundThemes.empty());
}

TEST(ContentLoader, SpawnPlansCarryTheirKindsPools) {
    const Content content = ContentLoader::LoadEmbedded();
    for (const LevelData& level : content.levels)
        for (const LevelData::EnemyData& entry : level.enemies) {
            // Follows the link all the way round: the entry's name leads to a kind, the kind's
            // index to a pool, and that pool has to name the kind the entry started from.
            // Comparing the two indexes alone would miss a kind that points at another kind's
            // pool.
            const EnemyKind* kind = content.FindEnemyKind(entry.enemy);
            ASSERT_NE(kind, nullptr) << entry.enemy;
            EXPECT_EQ(entry.poolIndex, kind->poolIndex) << entry.enemy;
            EXPECT_EQ(content.pools.enemies[static_cast<size_t>(entry.poolIndex)].kind, entry.enemy);
        }
}

// Later levels ask for more: a longer run of kills and never a thinner crowd.
TEST(ContentLoader, EachLevelAsksMoreThanTheOneBefore) {
    const Content content = ContentLoader::LoadEmbedded();
    for (size_t i = 1; i < content.levels.size(); ++i) {
        const LevelData& before = content.levels[i - 1];
        const LevelData& level = content.levels[i];
        // Stage quotas are running totals, so the last stage's quota is the number of kills for
        // the entire level: quotas of 10, 25 and 45 mean 45 kills, not 80. This total has to grow
        // strictly, while the cap on live enemies may stay equal.
        EXPECT_GT(level.stageDatas.back().stageEnemyCount, before.stageDatas.back().stageEnemyCount)
            << "level " << level.level;
        EXPECT_GE(level.stageDatas.back().maxEnemyCount, before.stageDatas.back().maxEnemyCount)
            << "level " << level.level;
    }
}

TEST(ContentLoader, BrokenInputsNameFilePathAndExpectation) {
    // LoadError sees a single message, so a mutation that breaks two rules depends on which check
    // the loader runs first; a new case is best kept to one broken rule. The first cases show how
    // messages are formed: zero, text and a fraction in the same member give one and the same
    // expectation, and an absent member gets "missing;" put in front of it.
    const std::vector<BrokenCase> cases = {
        {"zero cap", "content/levels.json", Set("/levels/3/stages/1/maxEnemyCount", 0),
         "content/levels.json: /levels/3/stages/1/maxEnemyCount: expected a positive integer up to 200"},
        {"cap as text", "content/levels.json", Set("/levels/3/stages/1/maxEnemyCount", "5"),
         "content/levels.json: /levels/3/stages/1/maxEnemyCount: expected a positive integer up to 200"},
        {"cap as fraction", "content/levels.json", Set("/levels/3/stages/1/maxEnemyCount", 2.5),
         "content/levels.json: /levels/3/stages/1/maxEnemyCount: expected a positive integer up to 200"},
        {"cap missing", "content/levels.json", Remove("/levels/3/stages/1/maxEnemyCount"),
         "content/levels.json: /levels/3/stages/1/maxEnemyCount: missing; expected a positive integer up to "
         "200"},
        {"misspelt member", "content/levels.json", Set("/levels/0/stages/0/maxEnemyCont", 4),
         "content/levels.json: /levels/0/stages/0/maxEnemyCont: unknown member"},
        {"quota not rising", "content/levels.json",
         [](json& j) {
             // Equal quotas are the edge of the rule: the second stage needs more than the first
             // one's 20, so another 20 is refused. Writing both values keeps the 20 in the message
             // independent of the real content.
             j["levels"][0]["stages"][0]["stageEnemyCount"] = 20;
             j["levels"][0]["stages"][1]["stageEnemyCount"] = 20;
         },
         "content/levels.json: /levels/0/stages/1/stageEnemyCount: expected a quota above the previous "
         "stage's 20 "
         "(quotas are running totals)"},
        {"one stage", "content/levels.json",
         [](json& j) { j["levels"][0]["stages"] = json::array({j["levels"][0]["stages"][0]}); },
         "content/levels.json: /levels/0/stages: expected an array of 2 to 5 elements"},
        {"six stages", "content/levels.json",
         [](json& j) {
             json& stages = j["levels"][0]["stages"];
             // Fills the list up to six stages, one past the limit, whatever length it had: three
             // stages would gain the quotas 100, 110 and 120. The inner braces are pairs of a name
             // and a value, which the library turns into one object per stage. Each new stage
             // carries its members and a higher quota than the one added before it, so that the
             // length is what the loader objects to.
             for (int q = 100; stages.size() < 6; q += 10)
                 stages.push_back({{"stageEnemyCount", q}, {"stageName", "More"}, {"maxEnemyCount", 6}});
         },
         "content/levels.json: /levels/0/stages: expected an array of 2 to 5 elements"},
        {"unknown kind in plan", "content/levels.json", Set("/levels/2/enemies/0/enemy", "Goblin"),
         "content/levels.json: /levels/2/enemies/0/enemy: expected the name of an enemy kind in "
         "content/enemies.json"},
        {"plan that spawns nothing", "content/levels.json",
         [](json& j) {
             // A count of 0 is allowed in a single entry, so the plan is refused only once every
             // entry has it.
             for (json& entry : j["levels"][0]["enemies"]) entry["count"] = 0;
         },
         "content/levels.json: /levels/0/enemies: expected a spawn plan with at least one count of 1 or "
         "more"},
        {"levels out of order", "content/levels.json", Set("/levels/1/level", 1),
         "content/levels.json: /levels/1/level: expected a level number above 1 (levels in ascending order)"},
        {"boss level without a boss", "content/bosses.json", Set("/bosses", json::array()),
         "content/bosses.json: /bosses: expected at least one boss: level 3 of content/levels.json has "
         "\"hasBoss\""},
        {"boss table starting above level 1", "content/bosses.json", Set("/bosses/0/level", 2),
         "content/bosses.json: /bosses/0/level: expected 1: the first boss is for level 1"},
        {"boss table out of order", "content/bosses.json", Set("/bosses/2/level", 6),
         "content/bosses.json: /bosses/2/level: expected a level above 6 (bosses in ascending order of "
         "level)"},
        {"unknown boss kind", "content/bosses.json", Set("/bosses/1/boss", "Dragon"),
         "content/bosses.json: /bosses/1/boss: expected one of \"Boss2\", \"FlameBoss\", \"BallBoss\""},
        {"boss without its fighter", "content/bosses.json", [](json& j) { j["fighters"].erase(1); },
         "content/bosses.json: /bosses/1/boss: expected a boss kind defined in /fighters"},
        {"fighter defined twice", "content/bosses.json", Set("/fighters/1/kind", "Boss2"),
         "content/bosses.json: /fighters/1/kind: expected a kind no other fighter has"},
        {"boss without hit points", "content/bosses.json", Set("/fighters/0/levels/2/hp", 0),
         "content/bosses.json: /fighters/0/levels/2/hp: expected a positive number up to 1000000"},
        {"boss without attacks", "content/bosses.json", Set("/fighters/1/attackTypes", json::array()),
         "content/bosses.json: /fighters/1/attackTypes: expected an array of 1 to 16 elements"},
        {"attack of no routine", "content/bosses.json", Set("/fighters/0/attackTypes/2/animIndex", 3),
         "content/bosses.json: /fighters/0/attackTypes/2/animIndex: expected 0, 1 or 2 (the slam, the second "
         "attack, the shots)"},
        {"Boss2 without its dash lane", "content/bosses.json", Remove("/fighters/0/dashAreaColor"),
         "content/bosses.json: /fighters/0/dashAreaColor: missing; expected a colour: an array of 3 or 4 "
         "numbers from 0 to 1"},
        {"FlameBoss with a dash lane", "content/bosses.json", Set("/fighters/1/dashAreaWidth", 3),
         "content/bosses.json: /fighters/1/dashAreaWidth: unknown member"},
        {"unknown skill", "content/levels.json", Set("/levels/0/skillCaps/0/skill", "FLY"),
         "content/levels.json: /levels/0/skillCaps/0/skill: expected one of \"MOVESPEED\", \"FIRERATE\", "
         "\"DAMAGE\", \"MOREBULLET\", \"ROTDEFENDER\", \"PET\", \"ELECTRICBULLET\""},
        {"level offering two skills", "content/levels.json",
         [](json& j) {
             // Clears all the caps and then gives two of them back, with 2 levels and 1 level.
             // That makes three levels but only two skills, and the rule counts skills.
             for (json& cap : j["levels"][6]["skillCaps"]) cap["maxLevel"] = 0;
             j["levels"][6]["skillCaps"][1]["maxLevel"] = 2;
             j["levels"][6]["skillCaps"][5]["maxLevel"] = 1;
         },
         "content/levels.json: /levels/6/skillCaps: expected caps of 1 or more for at least three skills of "
         "content/skills.json"},
        {"level capping a skill the list lacks", "content/skills.json",
         [](json& j) {
             // Erased from the highest index down, because an erase moves the later elements
             // forward: with 0 erased first, index 1 would already mean the former element 2. The
             // list itself stays acceptable; it is the first level that is left with too few
             // skills its caps apply to, so the error points into content/levels.json.
             j["skills"].erase(2);
             j["skills"].erase(1);
             j["skills"].erase(0);
         },
         "content/levels.json: /levels/0/skillCaps: expected caps of 1 or more for at least three skills of "
         "content/skills.json"},
        {"skill listed twice", "content/skills.json", Set("/skills/3/type", "DAMAGE"),
         "content/skills.json: /skills/3/type: expected a skill kind not listed earlier"},
        {"skill index not its kind's", "content/skills.json", Set("/skills/1/index", 4),
         "content/skills.json: /skills/1/index: expected 1 (the number of FIRERATE)"},
        {"skill icon not drawn", "content/skills.json", Set("/skills/0/icon", "boot"),
         "content/skills.json: /skills/0/icon: expected the name of a skill icon (moveSpeed, fireRate, "
         "damage, moreBullet, rotDefender, pet, electricBullet)"},
        {"skill never offered", "content/skills.json", Set("/skills/2/maxLevel", 0),
         "content/skills.json: /skills/2/maxLevel: expected a positive integer up to 10000"},
        {"two skills", "content/skills.json",
         [](json& j) {
             // The two elements are copied into the new list before the assignment replaces the
             // old array. They are objects and not pairs that begin with a string, so the library
             // makes an array of the braces. Its length of 2 is one below the minimum of 3.
             j["skills"] = {j["skills"][0], j["skills"][1]};
         },
         "content/skills.json: /skills: expected an array of 3 to 7 elements"},
        {"level-up without a label", "content/skills.json", Set("/levelUp/label", ""),
         "content/skills.json: /levelUp/label: expected a non-empty string"},
        {"pool index out of range", "content/enemies.json", Set("/kinds/0/poolIndex", 20),
         "content/enemies.json: /kinds/0/poolIndex: expected the index of the enemy pool of \"Minion\" in "
         "content/pools.json"},
        {"pool of another kind", "content/enemies.json", Set("/kinds/0/poolIndex", 1),
         "content/enemies.json: /kinds/0/poolIndex: expected the index of the enemy pool of \"Minion\" in "
         "content/pools.json"},
        {"unknown attack", "content/enemies.json", Set("/kinds/0/attack/type", "Bite"),
         "content/enemies.json: /kinds/0/attack/type: expected one of \"BallAttack\", \"MinionAttack\", "
         "\"MinionDevilAttack\", \"DashAttack\", \"FlyMinionAttack\", \"MoliAttack\""},
        {"fly attack without bullet speed", "content/enemies.json", Remove("/kinds/2/attack/bulletSpeed"),
         "content/enemies.json: /kinds/2/attack/bulletSpeed: missing; expected a positive number up to 1000"},
        {"colour its death does not use", "content/enemies.json", Set("/kinds/3/model/hsv", 0),
         "content/enemies.json: /kinds/3/model/hsv: unknown member"},
        {"level table not from 1", "content/enemies.json", Set("/kinds/1/levels/0/level", 2),
         "content/enemies.json: /kinds/1/levels/0/level: expected 1: the first row is for level 1"},
        {"level table out of order", "content/enemies.json", Set("/kinds/1/levels/2/level", 3),
         "content/enemies.json: /kinds/1/levels/2/level: expected a level above 3 (rows in ascending order)"},
        {"duplicate kind", "content/enemies.json", Set("/kinds/1/name", "Minion"),
         "content/enemies.json: /kinds/1/name: expected a name no other kind has"},
        {"ball boss of pieces that do not split", "content/enemies.json", Set("/ballBoss/pieces", "Minion"),
         "content/enemies.json: /ballBoss/pieces: expected the name of an enemy kind in content/enemies.json "
         "whose death is \"BallDeath\""},
        {"ball boss named as a kind", "content/enemies.json", Set("/ballBoss/name", "Ball"),
         "content/enemies.json: /ballBoss/name: expected a name no enemy kind has"},
        {"ball boss without its look", "content/enemies.json", Remove("/ballBoss/model/horn"),
         "content/enemies.json: /ballBoss/model/horn: missing; expected a colour: an array of 3 or 4 numbers "
         "from 0 to 1"},
        {"wrong entry index", "content/pools.json", Set("/general/3/index", 4),
         "content/pools.json: /general/3/index: expected 3 (the entry's position in the list)"},
        {"fixed general pool of the wrong kind", "content/pools.json", Set("/general/9/kind", "effect"),
         "content/pools.json: /general/9/kind: expected \"burningPatch\": general pool 9 holds the fire "
         "bomb's "
         "burning patches"},
        {"effect among the ground pools", "content/pools.json",
         [](json& j) {
             j["general"][5]["kind"] = "effect";
             // An effect entry needs its settings as well as its kind. Borrowing those of pool 0
             // leaves the entry's place in the list as the only thing to refuse.
             j["general"][5]["effect"] = j["general"][0]["effect"];
         },
         "content/pools.json: /general/5/kind: expected \"decoration\" or \"rock\": the general pools "
         "between the "
         "fixed ones hold the ground's decorations and rocks"},
        {"too few general pools", "content/pools.json", [](json& j) { j["general"].erase(40); },
         "content/pools.json: /general: expected an array of at least 41 elements"},
        {"bullet kinds swapped", "content/pools.json", Set("/bullets/1/kind", "PlayerStandartBulletTrigger"),
         "content/pools.json: /bullets/1/kind: expected \"EnemyLavaBullet\": bullet pool 1 holds the flying "
         "enemies' shot"},
        {"impact effect that is no effect", "content/pools.json", Set("/bullets/0/effectIndex", 1),
         "content/pools.json: /bullets/0/effectIndex: expected the index of an \"effect\" entry of /general"},
        {"too few enemy pools", "content/pools.json", [](json& j) { j["enemies"].erase(8); },
         "content/pools.json: /enemies: expected an array of at least 9 elements"},
        {"enemy pool of an unknown kind", "content/pools.json",
         [](json& j) {
             // Index 9 is the position right after the existing nine pools, so the entry passes
             // the rule that an index equals its position, and it fails on a kind that no enemy
             // has.
             j["enemies"].push_back({{"index", 9}, {"name", "ghosts"}, {"kind", "Ghost"}, {"count", 4}});
         },
         "content/pools.json: /enemies/9/kind: expected the name of an enemy kind in content/enemies.json "
         "whose "
         "poolIndex is 9"},
        {"money buff not first", "content/pools.json", Set("/buffs/0/type", "HEAL"),
         "content/pools.json: /buffs/0/type: expected \"MONEY\": buff pool 0 holds the money every kill "
         "drops"},
        {"general pool the code names, renamed", "content/pools.json", Set("/general/11/name", "riseRing"),
         "content/pools.json: /general/11/name: expected \"spawnRing\": general pool 11 holds the ring "
         "where an enemy rises"},
        {"two named general pools swapped by name", "content/pools.json",
         [](json& j) {
             // Each of the two pools gets the other's name. Names are checked against the index
             // and not just for being known, so the swap is found, and it is reported at pool 0,
             // the earlier of the two.
             j["general"][0]["name"] = "evilDeathBurst";
             j["general"][40]["name"] = "deathBurst";
         },
         "content/pools.json: /general/0/name: expected \"deathBurst\": general pool 0 holds the death "
         "burst of enemies"},
        {"bullet renamed", "content/pools.json", Set("/bullets/3/name", "electric"),
         "content/pools.json: /bullets/3/name: expected \"chaining\": bullet pool 3 holds the hero's bullet "
         "once the electric skill is taken"},
        {"particle renamed", "content/pools.json", Set("/particles/0/name", "frost"),
         "content/pools.json: /particles/0/name: expected \"freezeEffect\": particle pool 0 holds the "
         "freezing skill's effect"},
        {"buff renamed", "content/pools.json", Set("/buffs/1/name", "potion"),
         "content/pools.json: /buffs/1/name: expected \"heal\": buff pool 1 holds the heal kills now and "
         "then drop"},
        {"effect colour out of range", "content/pools.json",
         Set("/general/0/effect/color", json::array({1.5, 0, 0})),
         "content/pools.json: /general/0/effect/color: expected a colour: an array of 3 or 4 numbers from 0 "
         "to 1"},
        {"theme decoration that is a rock", "content/ground.json", Set("/themes/0/objIndexes/0", 32),
         "content/ground.json: /themes/0/objIndexes/0: expected the index of a \"decoration\" entry of "
         "/general in "
         "content/pools.json"},
        {"theme rock that is an effect", "content/ground.json", Set("/themes/1/groundIndexes/0", 0),
         "content/ground.json: /themes/1/groundIndexes/0: expected the index of a \"rock\" entry of /general "
         "in "
         "content/pools.json"},
        {"theme without rocks", "content/ground.json", Set("/themes/2/groundIndexes", json::array()),
         "content/ground.json: /themes/2/groundIndexes: expected a non-empty array"},
        {"negative speed", "content/hero.json", Set("/hero/moveSpeed", -1),
         "content/hero.json: /hero/moveSpeed: expected a positive number up to 1000"},
        {"no hit sounds", "content/hero.json", Set("/hero/hitSounds", json::array()),
         "content/hero.json: /hero/hitSounds: expected an array of 1 to 16 elements"},
        {"hero not an object", "content/hero.json", Set("/hero", json::array()),
         "content/hero.json: /hero: expected an object"},
        {"root not an object", "content/hero.json", [](json& j) { j = json::array(); },
         "content/hero.json: expected an object"},
        {"coin slot outside the chest", "content/chests.json",
         Set("/chest/slots/2", json::array({1.2, 0.2, 0})),
         "content/chests.json: /chest/slots/2: expected a point inside the chest's box (x and z within half "
         "its size, y from 0 to its height)"},
        {"burst range upside down", "content/chests.json",
         Set("/chest/burst/upForce", json::array({300, 200})),
         "content/chests.json: /chest/burst/upForce/1: expected a number not below the range's first"},
        {"chest on the hero", "content/chests.json", Set("/placement/offset", json::array({1.0, 0, 1.0})),
         "content/chests.json: /placement/offset: expected an offset farther along the ground than the "
         "chest's triggerRadius and the hero's colliderRadius together"},
        {"coins too few for the chests", "content/pools.json", Set("/coin/count", 11),
         "content/pools.json: /coin/count: expected at least 12: the chests of content/chests.json (2 of 6 "
         "slots) hold that many coins at once"},
        {"chest count", "content/chests.json", Set("/placement/count", 0),
         "content/chests.json: /placement/count: expected a positive integer up to 16"},
        {"hint without a text", "content/access.json", Set("/firstRunHint/text", ""),
         "content/access.json: /firstRunHint/text: expected a non-empty string"},
        {"buzzes past three a second", "content/access.json", Set("/hitVibration/minSecondsBetween", 0.2),
         "content/access.json: /hitVibration/minSecondsBetween: expected a number from 0.333333 to 60"},
        {"a material recoloured twice", "content/access.json",
         Set("/colourBlindPalette/1/material", "enemyLava"),
         "content/access.json: /colourBlindPalette/1/material: expected each material once; \"enemyLava\" "
         "comes earlier"},
        {"a palette colour past white", "content/access.json",
         Set("/colourBlindPalette/0/color", json::array({1.5, 0, 0})),
         "content/access.json: /colourBlindPalette/0/color: expected a colour: an array of 3 or 4 numbers "
         "from 0 to 1"},
    };
    // EXPECT_EQ and not ASSERT_EQ: a failing case is reported under its label and the remaining
    // cases still run.
    for (const BrokenCase& c : cases) EXPECT_EQ(LoadError(WithChange(c.file, c.mutate)), c.message) << c.what;
}

// Values of the right type and sign that no phone could play: each one alone would allocate gigabytes,
// spin a loop without end or collapse a mesh, so the loader refuses it and names its bound.
// Every pool the code names is held to its name, so a table entry the loader skipped would show here.
TEST(ContentLoader, EveryPoolTheCodeNamesIsCheckedByItsName) {
    // Goes through the code's own table of named pools, so an entry added to PoolEntries::kAll is
    // tested without writing a new case.
    for (const NamedPool& named : PoolEntries::kAll) {
        // Index 11 of the list "general" gives /general/11/name.
        const std::string pointer = "/" + std::string(PoolEntries::ListName(named.family)) + "/" +
                                    std::to_string(named.index) + "/name";
        // The name written is the right one with a suffix, so it differs from it whatever the name
        // is. It also shows that a good beginning is not enough: spawnRingRenamed has to be
        // refused where spawnRing is expected.
        const std::string error =
            LoadError(WithChange("content/pools.json", Set(pointer, std::string(named.name) + "Renamed")));
        const std::string start = "content/pools.json: " + pointer + ": expected \"" + named.name + "\": ";
        // Searching backwards from position 0 can match at the very start only, so this tests for
        // a prefix; a miss gives npos, and so does a load without error. The rest of the message
        // describes the pool in words, differs from pool to pool and is left out.
        EXPECT_EQ(error.rfind(start, 0), 0u) << error;
    }
}

// Lower bounds matter here as much as upper ones: a coin radius of 0.0001 or a fire interval of
// 1e-30 is positive and would pass a check of the sign alone.
TEST(ContentLoader, ValuesPastWhatAPhoneHoldsAreRefused) {
    // The largest value of a 32-bit int. It still converts to int without loss, so a check that
    // only asks whether the number fits would let it through, and the refusal has to come from the
    // member's own limit.
    constexpr int kIntMax = 2147483647;
    // Returns a mutation that holds its own copy of `count`. With 999 each pool stays below its
    // own limit of 1000 and just the sum is too large: entries 0 to 9 use 9990 of the 10000
    // copies, which leaves 10 for entry 10, the number its message gives.
    const auto setAllGeneralCounts = [](const int count) {
        return [count](json& j) {
            for (json& entry : j["general"]) entry["count"] = count;
        };
    };
    // A few values sit at an edge: 17 hit sounds are one more than the 16 allowed, and
    // 18446744073709551615 is the largest unsigned 64-bit number, which narrowing to a 32-bit int
    // would turn into -1. The cases at /levels/9/stages/4 rely on the tenth level having five
    // stages, the most a level may have.
    const std::vector<BrokenCase> cases = {
        {"particles of one effect", "content/pools.json", Set("/general/0/effect/maxParticles", kIntMax),
         "content/pools.json: /general/0/effect/maxParticles: expected a positive integer up to 1000"},
        {"burst of one effect", "content/hero.json", Set("/hero/healParticle/burstCount", kIntMax),
         "content/hero.json: /hero/healParticle/burstCount: expected a non-negative integer up to 1000"},
        {"emission rate", "content/pools.json", Set("/general/9/effect/emissionRate", 1e30),
         "content/pools.json: /general/9/effect/emissionRate: expected a non-negative number up to 1000"},
        {"particle lifetime", "content/enemies.json", Set("/kinds/5/model/hornParticle/startLifetime", 1e30),
         "content/enemies.json: /kinds/5/model/hornParticle/startLifetime: expected a positive number up to "
         "60"},
        {"copies of a general pool", "content/pools.json", Set("/general/3/count", kIntMax - 100),
         "content/pools.json: /general/3/count: expected a non-negative integer up to 1000"},
        {"copies of an enemy pool", "content/pools.json", Set("/enemies/0/count", kIntMax),
         "content/pools.json: /enemies/0/count: expected a non-negative integer up to 1000"},
        {"copies of the fire bomb", "content/pools.json", Set("/molotov/count", 100000),
         "content/pools.json: /molotov/count: expected a non-negative integer up to 1000"},
        {"copies past 64 bits", "content/pools.json", Set("/buffs/0/count", 18446744073709551615ull),
         "content/pools.json: /buffs/0/count: expected a non-negative integer up to 1000"},
        {"copies of all pools together", "content/pools.json", setAllGeneralCounts(999),
         "content/pools.json: /general/10/count: expected at most 10: all pools together make at most 10000 "
         "copies"},
        {"live enemies of a stage", "content/levels.json", Set("/levels/9/stages/4/maxEnemyCount", kIntMax),
         "content/levels.json: /levels/9/stages/4/maxEnemyCount: expected a positive integer up to 200"},
        {"spawn-plan count", "content/levels.json", Set("/levels/0/enemies/0/count", kIntMax),
         "content/levels.json: /levels/0/enemies/0/count: expected a non-negative integer up to 1000"},
        {"stage quota", "content/levels.json", Set("/levels/9/stages/4/stageEnemyCount", kIntMax),
         "content/levels.json: /levels/9/stages/4/stageEnemyCount: expected a positive integer up to "
         "1000000"},
        {"level number", "content/levels.json", Set("/levels/9/level", kIntMax),
         "content/levels.json: /levels/9/level: expected a positive integer up to 10000"},
        {"skill cap", "content/levels.json", Set("/levels/0/skillCaps/0/maxLevel", kIntMax),
         "content/levels.json: /levels/0/skillCaps/0/maxLevel: expected a non-negative integer up to 10000"},
        {"skill amount", "content/levels.json", Set("/levels/0/skillCaps/0/amount", -1e30),
         "content/levels.json: /levels/0/skillCaps/0/amount: expected a number from -1000000 to 1000000"},
        {"bullet radius", "content/pools.json", Set("/bullets/0/radius", 1e19),
         "content/pools.json: /bullets/0/radius: expected a number from 0.05 to 50"},
        {"burning patch radius", "content/pools.json", Set("/general/9/radius", 1e19),
         "content/pools.json: /general/9/radius: expected a number from 0.05 to 50"},
        {"coin radius too small for a mesh", "content/pools.json", Set("/coin/radius", 0.0001),
         "content/pools.json: /coin/radius: expected a number from 0.05 to 50"},
        {"pickup trigger radius", "content/pools.json", Set("/buffs/1/triggerRadius", 1e30),
         "content/pools.json: /buffs/1/triggerRadius: expected a number from 0.05 to 50"},
        {"decoration size", "content/pools.json", Set("/general/1/size", json::array({0.6, 1e30, 0.6})),
         "content/pools.json: /general/1/size: expected an array of 3 numbers from 0.01 to 100"},
        {"flat ground piece", "content/pools.json", Set("/general/14/size", json::array({6, 0, 6})),
         "content/pools.json: /general/14/size: expected an array of 3 numbers from 0.01 to 100"},
        {"bullet speed", "content/pools.json", Set("/bullets/2/speed", 1e30),
         "content/pools.json: /bullets/2/speed: expected a positive number up to 1000"},
        {"bullet lifetime", "content/pools.json", Set("/bullets/1/lifetime", 1e9),
         "content/pools.json: /bullets/1/lifetime: expected a positive number up to 60"},
        {"chain hits", "content/pools.json", Set("/bullets/3/maxCounter", kIntMax),
         "content/pools.json: /bullets/3/maxCounter: expected a positive integer up to 100"},
        {"money of a pickup", "content/pools.json", Set("/buffs/0/buffCount", 1e12),
         "content/pools.json: /buffs/0/buffCount: expected a positive number up to 1000000"},
        {"coin value", "content/pools.json", Set("/coin/value", kIntMax),
         "content/pools.json: /coin/value: expected a positive integer up to 1000000"},
        {"hero look radius", "content/hero.json", Set("/hero/lookRadius", 1e30),
         "content/hero.json: /hero/lookRadius: expected a positive number up to 200"},
        {"hero collider", "content/hero.json", Set("/hero/colliderRadius", 1e19),
         "content/hero.json: /hero/colliderRadius: expected a number from 0.05 to 50"},
        {"hero fire interval", "content/hero.json", Set("/hero/attackDelay", 1e-30),
         "content/hero.json: /hero/attackDelay: expected a number from 0.05 to 3600"},
        {"hero flight trails", "content/hero.json", Set("/hero/flyParticleCount", 1000000),
         "content/hero.json: /hero/flyParticleCount: expected a non-negative integer up to 16"},
        {"hero hit sounds", "content/hero.json",
         Set("/hero/hitSounds", json::array({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                             "n", "o", "p", "q"})),
         "content/hero.json: /hero/hitSounds: expected an array of 1 to 16 elements"},
        {"camera distance", "content/hero.json", Set("/camera/offset", json::array({0, 1e30, -11})),
         "content/hero.json: /camera/offset: expected an array of 3 numbers from -1000 to 1000"},
        {"enemy mass", "content/enemies.json", Set("/kinds/0/mass", 1e-30),
         "content/enemies.json: /kinds/0/mass: expected a number from 0.01 to 10000"},
        {"enemy attack range", "content/enemies.json", Set("/kinds/4/attackRange", 1e30),
         "content/enemies.json: /kinds/4/attackRange: expected a positive number up to 200"},
        {"enemy model scale", "content/enemies.json", Set("/kinds/0/model/scale", 1e19),
         "content/enemies.json: /kinds/0/model/scale: expected a number from 0.01 to 100"},
        {"enemy saturation", "content/enemies.json", Set("/kinds/0/model/hsv", 1e30),
         "content/enemies.json: /kinds/0/model/hsv: expected a number from -1 to 1"},
        {"enemy hit points", "content/enemies.json", Set("/kinds/0/levels/0/hp", 1e30),
         "content/enemies.json: /kinds/0/levels/0/hp: expected a positive number up to 1000000"},
    };
    for (const BrokenCase& c : cases) EXPECT_EQ(LoadError(WithChange(c.file, c.mutate)), c.message) << c.what;
}

// The bounds themselves are safe: content at them loads, every model builds and a run plays with the
// spawner yielding to the frame.
TEST(ContentLoader, ContentAtItsBoundsBuildsAndPlays) {
    // Each value written here is the last one its bound allows, the counterpart to the cases that
    // go past it. A limit that shut out its own end value would fail the load below.
    std::vector<ContentFile> files = WithChange("content/pools.json", [](json& j) {
        // One pool of 1000 copies fits into the 10000 that all pools may make together. Raising
        // every list this way would break that shared limit.
        j["enemies"][0]["count"] = 1000;
        // A reference into the document, so the three writes below change `j` itself; on a copy
        // they would be lost.
        json& burst = j["general"][0]["effect"];
        burst["maxParticles"] = 1000;
        burst["burstCount"] = 1000;
        burst["emissionRate"] = 1000;
        // Both ends of the range in a single box: 0.01 is the smallest size and 100 the largest.
        j["general"][1]["size"] = json::array({0.01, 100, 0.01});
        j["general"][9]["radius"] = 0.05;
        j["bullets"][0]["radius"] = 50;
        j["coin"]["radius"] = 0.05;
    });
    // WithChange would start from the embedded files again and lose the pool changes, so the
    // second file is edited in the list that already holds them.
    for (ContentFile& file : files) {
        if (file.name != "content/levels.json") continue;
        json levels = json::parse(file.text);
        for (json& entry : levels["levels"][0]["enemies"]) entry["count"] = 1000;
        // 200 is the highest cap the loader takes, and also the figure that the last check of this
        // test holds the live enemies to.
        levels["levels"][0]["stages"][0]["maxEnemyCount"] = 200;
        file.text = levels.dump();
    }
    // Load throws on a refusal and nothing catches it here, so an error in these values fails the
    // test without a check of its own.
    const Content content = ContentLoader::Load(files);

    // Covers the recipes for all the content, not just those whose sizes were changed. A size or
    // radius that collapsed a model into nothing would show as zero triangles under the recipe's
    // name.
    for (const ModelRecipe& recipe : ModelRecipes::All(content)) {
        MeshBuilder builder;
        recipe.build(builder);
        EXPECT_GT(builder.triangleCount(), 0) << recipe.name;
    }

    // Declared after `content`, so the engine is destroyed first and the content outlives it.
    Engine engine;
    // With a fixed seed the engine's random numbers repeat, so the enemy count checked at the end
    // does not change from one run of the test to the next.
    engine.random().SetSeed(3);
    // LoadScene finds a scene by its name, so the scenes have to be registered before it is
    // called.
    RegisterGameScenes(engine, content);
    engine.scenes().LoadScene(kGameSceneName);
    // Every step is given the same frame time and not the time that really passed, so the
    // simulated span of 120 frames does not depend on the speed of the machine.
    for (int frame = 0; frame < 120; ++frame) engine.Step(Engine::kDefaultFrameTime);
    // More than 15 live enemies show that spawning went on over these frames, and 200 is the cap
    // set above. The manager is reached through a static pointer, so it is read only after the
    // scene has been loaded and stepped.
    EXPECT_GT(GameManager::gm->enemies.size(), 15u);
    EXPECT_LE(GameManager::gm->enemies.size(), 200u);
}

TEST(ContentLoader, JsonPointerEscapesMemberNames) {
    // In a JSON pointer ~0 stands for a tilde and ~1 for a slash, so Set creates a member named
    // a~b/c. The loader has to escape the name again in its message; printed raw, the slash would
    // look like one more level of the path.
    EXPECT_EQ(LoadError(WithChange("content/hero.json", Set("/hero/a~0b~1c", 1))),
              "content/hero.json: /hero/a~0b~1c: unknown member");
}

TEST(ContentLoader, MissingFileIsNamed) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    // remove_if moves the kept files to the front and returns their new end, and erase cuts off
    // what is left. The entry is gone from the list, which is a different fault from a file with
    // empty text.
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const ContentFile& f) { return f.name == "content/ground.json"; }),
                files.end());
    // No JSON path follows the file name, because there is no document to point into.
    EXPECT_EQ(LoadError(files), "content/ground.json: missing file");
}

TEST(ContentLoader, MalformedJsonNamesLineAndColumn) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    for (ContentFile& f : files)
        if (f.name == "content/hero.json") f.text = "{\n  \"hero\": {\n    \"moveSpeed\": ,\n";
    // Both numbers count from 1. On the third line, four spaces and the eleven characters of
    // "moveSpeed" with its quotes fill columns 1 to 15, the colon is in 16 and a space in 17, so
    // the comma that stands where a value belongs is in column 18. The objects left open at the
    // end come later in the text and are not what gets reported.
    EXPECT_EQ(LoadError(files), "content/hero.json: malformed JSON at line 3, column 18");
}

TEST(ContentLoader, OtherFilesAreIgnored) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    // The list now holds two entries named content/bosses.json, the embedded one first. The load
    // goes through only if the text of the second is never parsed, since it would fail as JSON.
    files.push_back({"content/bosses.json", "not even JSON"});
    EXPECT_NO_THROW(ContentLoader::Load(files));
}

}  // namespace
}  // namespace wb
