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

namespace wb {
namespace {

using nlohmann::json;

// The real content with one file changed by `mutate`.
std::vector<ContentFile> WithChange(const std::string& file, const std::function<void(json&)>& mutate) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    for (ContentFile& f : files) {
        if (f.name != file) continue;
        json parsed = json::parse(f.text);
        mutate(parsed);
        f.text = parsed.dump(2);
    }
    return files;
}

std::string LoadError(const std::vector<ContentFile>& files) {
    try {
        ContentLoader::Load(files);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(loaded without error)";
}

std::function<void(json&)> Set(const std::string& pointer, json value) {
    return [pointer, value](json& j) { j[json::json_pointer(pointer)] = value; };
}

std::function<void(json&)> Remove(const std::string& pointer) {
    return [pointer](json& j) {
        const json::json_pointer ptr(pointer);
        j[ptr.parent_pointer()].erase(ptr.back());
    };
}

struct BrokenCase {
    const char* what;
    const char* file;
    std::function<void(json&)> mutate;
    const char* message;
};

TEST(ContentLoader, RealContentLoads) {
    const Content content = ContentLoader::LoadEmbedded();

    EXPECT_GE(content.levels.size(), 10u);
    for (const LevelData& level : content.levels) {
        EXPECT_GE(level.stageDatas.size(), 2u) << "level " << level.level;
        EXPECT_LE(level.stageDatas.size(), 5u) << "level " << level.level;
        EXPECT_FALSE(level.hasBoss);
    }
    EXPECT_GE(content.pools.enemies.size(), 9u);

    std::set<AttackKind> attacks;
    std::set<DeathKind> deaths;
    for (const EnemyKind& kind : content.enemyKinds) {
        attacks.insert(kind.attack.kind);
        deaths.insert(kind.death);
    }
    EXPECT_EQ(attacks.size(), 6u) << "every attack behaviour has a kind";
    EXPECT_EQ(deaths.size(), 5u) << "every death behaviour has a kind";

    // The indices the game's code names hold what the code expects.
    ASSERT_GE(content.pools.general.size(), 41u);
    for (const int effect : {0, 8, 11, 12, 13, 17, 40})
        EXPECT_EQ(content.pools.general[static_cast<size_t>(effect)].kind, GeneralPoolKind::Effect) << effect;
    EXPECT_EQ(content.pools.general[9].kind, GeneralPoolKind::BurningPatch);
    EXPECT_EQ(content.pools.general[14].kind, GeneralPoolKind::GroundPiece);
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
        EXPECT_GT(level.stageDatas.back().stageEnemyCount, before.stageDatas.back().stageEnemyCount)
            << "level " << level.level;
        EXPECT_GE(level.stageDatas.back().maxEnemyCount, before.stageDatas.back().maxEnemyCount)
            << "level " << level.level;
    }
}

TEST(ContentLoader, BrokenInputsNameFilePathAndExpectation) {
    const std::vector<BrokenCase> cases = {
        {"zero cap", "content/levels.json", Set("/levels/3/stages/1/maxEnemyCount", 0),
         "content/levels.json: /levels/3/stages/1/maxEnemyCount: expected a positive integer"},
        {"cap as text", "content/levels.json", Set("/levels/3/stages/1/maxEnemyCount", "5"),
         "content/levels.json: /levels/3/stages/1/maxEnemyCount: expected a positive integer"},
        {"cap as fraction", "content/levels.json", Set("/levels/3/stages/1/maxEnemyCount", 2.5),
         "content/levels.json: /levels/3/stages/1/maxEnemyCount: expected a positive integer"},
        {"cap missing", "content/levels.json", Remove("/levels/3/stages/1/maxEnemyCount"),
         "content/levels.json: /levels/3/stages/1/maxEnemyCount: missing; expected a positive integer"},
        {"misspelt member", "content/levels.json", Set("/levels/0/stages/0/maxEnemyCont", 4),
         "content/levels.json: /levels/0/stages/0/maxEnemyCont: unknown member"},
        {"quota not rising", "content/levels.json",
         [](json& j) {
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
             for (int q = 100; stages.size() < 6; q += 10)
                 stages.push_back({{"stageEnemyCount", q}, {"stageName", "More"}, {"maxEnemyCount", 6}});
         },
         "content/levels.json: /levels/0/stages: expected an array of 2 to 5 elements"},
        {"unknown kind in plan", "content/levels.json", Set("/levels/2/enemies/0/enemy", "Goblin"),
         "content/levels.json: /levels/2/enemies/0/enemy: expected the name of an enemy kind in "
         "content/enemies.json"},
        {"plan that spawns nothing", "content/levels.json",
         [](json& j) {
             for (json& entry : j["levels"][0]["enemies"]) entry["count"] = 0;
         },
         "content/levels.json: /levels/0/enemies: expected a spawn plan with at least one count of 1 or "
         "more"},
        {"levels out of order", "content/levels.json", Set("/levels/1/level", 1),
         "content/levels.json: /levels/1/level: expected a level number above 1 (levels in ascending order)"},
        {"boss level", "content/levels.json", Set("/levels/4/hasBoss", true),
         "content/levels.json: /levels/4/hasBoss: expected false: boss levels need the final boss sequence"},
        {"unknown skill", "content/levels.json", Set("/levels/0/skillCaps/0/skill", "FLY"),
         "content/levels.json: /levels/0/skillCaps/0/skill: expected one of \"MOVESPEED\", \"FIRERATE\", "
         "\"DAMAGE\", \"MOREBULLET\", \"ROTDEFENDER\", \"PET\", \"ELECTRICBULLET\""},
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
         "content/enemies.json: /kinds/2/attack/bulletSpeed: missing; expected a positive number"},
        {"colour its death does not use", "content/enemies.json", Set("/kinds/3/model/hsv", 0),
         "content/enemies.json: /kinds/3/model/hsv: unknown member"},
        {"level table not from 1", "content/enemies.json", Set("/kinds/1/levels/0/level", 2),
         "content/enemies.json: /kinds/1/levels/0/level: expected 1: the first row is for level 1"},
        {"level table out of order", "content/enemies.json", Set("/kinds/1/levels/2/level", 3),
         "content/enemies.json: /kinds/1/levels/2/level: expected a level above 3 (rows in ascending order)"},
        {"duplicate kind", "content/enemies.json", Set("/kinds/1/name", "Minion"),
         "content/enemies.json: /kinds/1/name: expected a name no other kind has"},
        {"wrong entry index", "content/pools.json", Set("/general/3/index", 4),
         "content/pools.json: /general/3/index: expected 3 (the entry's position in the list)"},
        {"fixed general pool of the wrong kind", "content/pools.json", Set("/general/9/kind", "effect"),
         "content/pools.json: /general/9/kind: expected \"burningPatch\": general pool 9 holds the fire "
         "bomb's "
         "burning patches"},
        {"effect among the ground pools", "content/pools.json",
         [](json& j) {
             j["general"][5]["kind"] = "effect";
             j["general"][5]["effect"] = j["general"][0]["effect"];
         },
         "content/pools.json: /general/5/kind: expected \"decoration\" or \"rock\": the general pools "
         "between the "
         "fixed ones hold the ground's decorations and rocks"},
        {"too few general pools", "content/pools.json", [](json& j) { j["general"].erase(40); },
         "content/pools.json: /general: expected an array of at least 41 elements"},
        {"bullet kinds swapped", "content/pools.json", Set("/bullets/1/kind", "PlayerStandartBulletTrigger"),
         "content/pools.json: /bullets/1/kind: expected \"EnemyLavaBullet\": the shooters take bullet 1 as "
         "that kind"},
        {"impact effect that is no effect", "content/pools.json", Set("/bullets/0/effectIndex", 1),
         "content/pools.json: /bullets/0/effectIndex: expected the index of an \"effect\" entry of /general"},
        {"too few enemy pools", "content/pools.json", [](json& j) { j["enemies"].erase(8); },
         "content/pools.json: /enemies: expected an array of at least 9 elements"},
        {"enemy pool of an unknown kind", "content/pools.json",
         [](json& j) {
             j["enemies"].push_back({{"index", 9}, {"name", "ghosts"}, {"kind", "Ghost"}, {"count", 4}});
         },
         "content/pools.json: /enemies/9/kind: expected the name of an enemy kind in content/enemies.json "
         "whose "
         "poolIndex is 9"},
        {"money buff not first", "content/pools.json", Set("/buffs/0/type", "HEAL"),
         "content/pools.json: /buffs/0/type: expected \"MONEY\": every kill drops buff 0 as money"},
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
         "content/hero.json: /hero/moveSpeed: expected a positive number"},
        {"no hit sounds", "content/hero.json", Set("/hero/hitSounds", json::array()),
         "content/hero.json: /hero/hitSounds: expected a non-empty array"},
        {"hero not an object", "content/hero.json", Set("/hero", json::array()),
         "content/hero.json: /hero: expected an object"},
        {"root not an object", "content/hero.json", [](json& j) { j = json::array(); },
         "content/hero.json: expected an object"},
    };
    for (const BrokenCase& c : cases) EXPECT_EQ(LoadError(WithChange(c.file, c.mutate)), c.message) << c.what;
}

TEST(ContentLoader, JsonPointerEscapesMemberNames) {
    EXPECT_EQ(LoadError(WithChange("content/hero.json", Set("/hero/a~0b~1c", 1))),
              "content/hero.json: /hero/a~0b~1c: unknown member");
}

TEST(ContentLoader, MissingFileIsNamed) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const ContentFile& f) { return f.name == "content/ground.json"; }),
                files.end());
    EXPECT_EQ(LoadError(files), "content/ground.json: missing file");
}

TEST(ContentLoader, MalformedJsonNamesLineAndColumn) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    for (ContentFile& f : files)
        if (f.name == "content/hero.json") f.text = "{\n  \"hero\": {\n    \"moveSpeed\": ,\n";
    EXPECT_EQ(LoadError(files), "content/hero.json: malformed JSON at line 3, column 18");
}

TEST(ContentLoader, OtherFilesAreIgnored) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    files.push_back({"content/bosses.json", "not even JSON"});
    EXPECT_NO_THROW(ContentLoader::Load(files));
}

}  // namespace
}  // namespace wb
