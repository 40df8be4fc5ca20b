#include "world/GroundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "player/PlayerController.h"
#include "run/GameManager.h"
#include "support/Expectations.h"
#include "support/GameWorld.h"
#include "world/GridController.h"
#include "world/GroundTrigger.h"
#include "world/ObjectPool.h"

namespace wb {
namespace {

using Tile = std::pair<int, int>;

constexpr float kTile = 100.0f;
constexpr float kHalfTile = 50.0f;

// Three themes on general pools that the test pool fills with plain objects named "Effect<index>".
struct ThemeIndexes {
    std::vector<int> decorations;
    std::vector<int> rocks;
};
const ThemeIndexes kThemes[] = {{{1, 2, 3}, {32, 33}}, {{15, 16}, {35}}, {{24, 25, 26, 27}, {38, 39}}};

GroundController::LevelData MakeTheme(const int which) {
    GroundController::LevelData theme;
    theme.groundMat = std::make_shared<Material>("Ground" + std::to_string(which));
    theme.groundMat->SetColor("_Color", {0.1f * static_cast<float>(which + 1), 0.5f, 0.2f, 1.0f});
    theme.objIndexes = kThemes[which].decorations;
    theme.groundIndexes = kThemes[which].rocks;
    return theme;
}

struct GroundOptions {
    uint64_t seed = 1;
    int storedLevel = 1;
    int themes = 3;
    // Far from every tile unless a test is about the start tile, so that nothing is cleared at the start.
    Vector3 heroAt{1000.0f, 0.0f, 1000.0f};
    // The tiles' start coordinates; the 3 × 3 block by default.
    std::vector<Tile> tiles{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    int copies = 30;
};

// The managers, the pool, a still hero and a hand-made ground, its tiles started and dressed.
class GroundWorld {
public:
    test::GameWorld w;
    GroundController* ground = nullptr;

    explicit GroundWorld(const GroundOptions& options = {}) {
        w.engine.random().SetSeed(options.seed);
        w.options.pool.effectCopies = options.copies;
        w.options.hero.position = options.heroAt;
        w.options.hero.controllerEnabled = false;
        w.options.hero.finderEnabled = false;
        w.options.hero.attackEnabled = false;
        w.record.playerLevel = options.storedLevel;
        w.Build();
        {
            Scene::ConstructionScope scope(w.scene());
            GameObject& root = w.scene().CreateGameObject("Ground");
            ground = &root.AddComponent<GroundController>();
            for (int i = 0; i < options.themes; ++i) ground->levelDataList.push_back(MakeTheme(i));
            for (const auto& [x, z] : options.tiles) {
                GameObject& object = w.scene().CreateGameObject("Tile", &root.transform());
                GridController& tile = object.AddComponent<GridController>();
                tile.posX = x;
                tile.posZ = z;
                tile.groundRenderer =
                    &w.scene().CreateGameObject("Look", &object.transform()).AddComponent<Renderer>();
                ground->grids.push_back(&tile);
            }
        }
        w.Frame();
    }

    PlayerController& hero() const { return *w.player; }
    GridController& At(const int x, const int z) const {
        for (GridController* tile : ground->grids)
            if (tile->posX == x && tile->posZ == z) return *tile;
        ADD_FAILURE() << "no tile at " << x << ", " << z;
        return *ground->grids.front();
    }
    void Enter(const int x, const int z) { ground->SetGridPos(At(x, z)); }

    // Every copy of the pools the ground takes from.
    std::vector<GameObject*> GroundCopies() const {
        std::set<int> indexes{PoolEntries::kGroundPatch.index};
        for (const ThemeIndexes& theme : kThemes) {
            indexes.insert(theme.decorations.begin(), theme.decorations.end());
            indexes.insert(theme.rocks.begin(), theme.rocks.end());
        }
        std::vector<GameObject*> copies;
        for (const int i : indexes)
            for (GameObject* copy : w.pool->lists[static_cast<size_t>(i)]) copies.push_back(copy);
        return copies;
    }
};

std::set<Tile> Coordinates(const std::vector<GridController*>& grids) {
    std::set<Tile> tiles;
    for (const GridController* tile : grids) tiles.insert({tile->posX, tile->posZ});
    return tiles;
}

std::set<Tile> BlockAround(const int x, const int z) {
    std::set<Tile> tiles;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx) tiles.insert({x + dx, z + dz});
    return tiles;
}

std::vector<Vector3> Positions(const std::vector<GameObject*>& objects) {
    std::vector<Vector3> where;
    for (const GameObject* object : objects) where.push_back(object->transform().position());
    return where;
}

bool OnTile(const GameObject& object, const GridController& tile) {
    const Vector3 p = object.transform().position();
    const Vector3 t = tile.transform().position();
    return std::abs(p.x - t.x) <= kHalfTile && std::abs(p.z - t.z) <= kHalfTile;
}

// What the tiles carry agrees with the pools: every copy the ground uses is out exactly while one tile
// lists it, on that tile's square; the global rock list is the tiles' rock lists together.
void ExpectDressingConsistent(const GroundWorld& g) {
    std::multiset<const GameObject*> listed;
    std::multiset<const GameObject*> rocks;
    for (const GridController* tile : g.ground->grids) {
        for (const GameObject* object : tile->envObj) {
            listed.insert(object);
            EXPECT_TRUE(object->activeSelf()) << "a listed object was switched off";
            EXPECT_TRUE(OnTile(*object, *tile)) << object->name << " off its tile";
        }
        for (const GameObject* rock : tile->groundRockList) {
            rocks.insert(rock);
            EXPECT_EQ(std::count(tile->envObj.begin(), tile->envObj.end(), rock), 1);
        }
        EXPECT_LE(tile->groundRockList.size(), 3u);
    }
    for (const GameObject* copy : g.GroundCopies())
        EXPECT_EQ(listed.count(copy), copy->activeSelf() ? 1u : 0u) << copy->name;
    EXPECT_EQ(std::multiset<const GameObject*>(g.ground->groundRocks.begin(), g.ground->groundRocks.end()),
              rocks);
}

// --- theme ------------------------------------------------------------------------------------------

struct ThemeCase {
    int storedLevel;
    int themes;
    int expected;
};

void PrintTo(const ThemeCase& c, std::ostream* os) {
    *os << "level " << c.storedLevel << " of " << c.themes << " themes";
}

class WorldGroundControllerTheme : public testing::TestWithParam<ThemeCase> {};

TEST_P(WorldGroundControllerTheme, FollowsTheStoredLevelInACycle) {
    const ThemeCase c = GetParam();
    GroundOptions options;
    options.storedLevel = c.storedLevel;
    options.themes = c.themes;
    GroundWorld g(options);

    ASSERT_EQ(GroundController::groundController, g.ground);
    const GroundController::LevelData& chosen = g.ground->levelDataList[static_cast<size_t>(c.expected)];
    EXPECT_EQ(g.ground->levelData.groundMat, chosen.groundMat);
    for (const GridController* tile : g.ground->grids) {
        EXPECT_EQ(tile->groundRenderer->sharedMaterial(), chosen.groundMat);
        EXPECT_EQ(tile->envObjIndex, chosen.objIndexes);
        EXPECT_EQ(tile->groundRockIndex, chosen.groundIndexes);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WorldGroundControllerTheme,
                         testing::Values(ThemeCase{1, 3, 0}, ThemeCase{3, 3, 2}, ThemeCase{4, 3, 0},
                                         ThemeCase{7, 3, 0}, ThemeCase{5, 2, 0}, ThemeCase{2, 2, 1},
                                         ThemeCase{9, 1, 0},
                                         // A record below level 1 plays level 1; the ends of the range
                                         // choose without overflow.
                                         ThemeCase{0, 3, 0}, ThemeCase{-2, 3, 0}, ThemeCase{INT_MIN, 3, 0},
                                         ThemeCase{INT_MAX, 2, 0}, ThemeCase{INT_MAX - 1, 2, 1}));

// --- tile moves -------------------------------------------------------------------------------------

struct StepCase {
    const char* name;
    std::vector<Tile> path;
    Tile centre;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class WorldGroundControllerSteps : public testing::TestWithParam<StepCase> {};

TEST_P(WorldGroundControllerSteps, KeepTheBlockCentredOnTheHero) {
    const StepCase& c = GetParam();
    GroundWorld g;
    for (const auto& [x, z] : c.path) {
        struct Before {
            GridController* tile;
            Tile at;
            std::vector<GameObject*> carried;
            std::vector<Vector3> where;
        };
        std::vector<Before> before;
        for (GridController* tile : g.ground->grids)
            before.push_back({tile, {tile->posX, tile->posZ}, tile->envObj, Positions(tile->envObj)});
        g.Enter(x, z);

        EXPECT_EQ(g.hero().posX, x);
        EXPECT_EQ(g.hero().posZ, z);
        EXPECT_EQ(Coordinates(g.ground->grids), BlockAround(x, z));
        for (const Before& b : before) {
            const GridController& tile = *b.tile;
            test::ExpectNear(tile.transform().position(), {static_cast<float>(tile.posX) * kTile, 0.0f,
                                                           static_cast<float>(tile.posZ) * kTile});
            // A tile that stays keeps its dressing; one that moved carries things on its new square only.
            if (b.at != Tile{tile.posX, tile.posZ}) continue;
            EXPECT_EQ(tile.envObj, b.carried);
            EXPECT_EQ(Positions(tile.envObj), b.where);
        }
        ExpectDressingConsistent(g);
    }
    EXPECT_EQ(g.hero().posX, c.centre.first);
    EXPECT_EQ(g.hero().posZ, c.centre.second);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WorldGroundControllerSteps,
    testing::Values(StepCase{"North", {{0, 1}}, {0, 1}}, StepCase{"South", {{0, -1}}, {0, -1}},
                    StepCase{"East", {{1, 0}}, {1, 0}}, StepCase{"West", {{-1, 0}}, {-1, 0}},
                    StepCase{"Diagonal", {{1, 1}}, {1, 1}},
                    // The remembered tile again: nothing moves.
                    StepCase{"SameTile", {{0, 0}}, {0, 0}},
                    StepCase{"WalkAndBack", {{0, 1}, {0, 2}, {1, 2}, {1, 1}, {0, 0}, {-1, -1}}, {-1, -1}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

struct RunOverCase {
    const char* name;
    bool bossFight;
    bool finished;
};

void PrintTo(const RunOverCase& c, std::ostream* os) { *os << c.name; }

class WorldGroundControllerRunOver : public testing::TestWithParam<RunOverCase> {};

TEST_P(WorldGroundControllerRunOver, LeavesMovedTilesBare) {
    GroundWorld g;
    g.w.gm->isBossFight = GetParam().bossFight;
    g.w.gm->isGameFinish = GetParam().finished;
    std::vector<GridController*> stays;
    std::vector<std::vector<GameObject*>> kept;
    for (GridController* tile : g.ground->grids)
        if (tile->posZ != -1) {
            stays.push_back(tile);
            kept.push_back(tile->envObj);
        }

    g.Enter(0, 1);

    for (GridController* tile : g.ground->grids) {
        if (tile->posZ != 2) continue;
        EXPECT_TRUE(tile->envObj.empty());
        EXPECT_TRUE(tile->groundRockList.empty());
    }
    for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i]->envObj, kept[i]);
    // What the moved tiles carried is back in the pools, their rocks off the global list.
    ExpectDressingConsistent(g);
}

INSTANTIATE_TEST_SUITE_P(Flags, WorldGroundControllerRunOver,
                         testing::Values(RunOverCase{"BossFight", true, false},
                                         RunOverCase{"Finished", false, true}),
                         [](const testing::TestParamInfo<RunOverCase>& info) {
                             return std::string(info.param.name);
                         });

// --- dressing ---------------------------------------------------------------------------------------

TEST(WorldGridController, StartNamesTheTileAndClearsAroundTheHeroOnce) {
    // The first seed whose start tile drops something near the hero; found, not assumed.
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        GroundOptions options;
        options.seed = seed;
        options.heroAt = {3.0f, 0.0f, -2.0f};
        // The start tile starts last: a tile starting after it could take what it just gave back.
        options.tiles = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {0, 0}};
        GroundWorld g(options);
        const GridController& start = g.At(0, 0);
        std::vector<const GameObject*> cleared;
        for (const GameObject* object : start.envObj) {
            const Vector3 p = object->transform().position();
            const bool near = std::hypot(p.x - 3.0f, p.z + 2.0f) < 7.0f;
            // Switched off but still listed on the start tile.
            EXPECT_EQ(object->activeSelf(), !near) << object->name;
            if (near) cleared.push_back(object);
        }
        if (cleared.empty()) continue;

        for (const GridController* tile : g.ground->grids) {
            const std::string name = "Grid " + std::to_string(tile->posX) + "-" + std::to_string(tile->posZ);
            EXPECT_EQ(tile->gameObject().name, name);
            if (tile == &start) continue;
            for (const GameObject* object : tile->envObj) EXPECT_TRUE(object->activeSelf());
        }
        // The name is that of the start, kept when the tile moves.
        g.Enter(0, 1);
        EXPECT_EQ(g.At(0, 2).gameObject().name, "Grid 0--1");
        // Only at the start: the same tile dressed again keeps what lands near the hero.
        g.At(0, 0).SetPos();
        EXPECT_FALSE(g.At(0, 0).envObj.empty());
        for (const GameObject* object : g.At(0, 0).envObj) EXPECT_TRUE(object->activeSelf());
        return;
    }
    FAIL() << "no seed put anything near the hero";
}

TEST(WorldGridController, TakesFromTheSharedGeneratorInTheDesignedOrder) {
    // One tile, so that once its own rocks are off the list no rock is placed anywhere.
    GroundOptions options;
    options.tiles = {{2, -1}};
    GroundWorld g(options);
    GridController& tile = g.At(2, -1);
    const ThemeIndexes& theme = kThemes[0];
    const float tx = 200.0f;
    const float tz = -100.0f;

    constexpr uint64_t kSeed = 77;
    g.w.engine.random().SetSeed(kSeed);
    tile.SetPos();

    Random twin(kSeed);
    struct Placement {
        int pool;
        Vector3 at;
    };
    std::vector<Placement> expected;
    const auto point = [&twin, tx, tz](const float y) {
        const float x = tx + twin.Range(-50.0f, 50.0f);
        return Vector3{x, y, tz + twin.Range(-50.0f, 50.0f)};
    };
    for (int placed = 0; placed < twin.Range(10, 20); ++placed) {
        const int pool = theme.decorations[static_cast<size_t>(twin.Range(0, 3))];
        expected.push_back({pool, point(0.0f)});
    }
    for (int n = 0; n < 2; ++n) expected.push_back({PoolEntries::kGroundPatch.index, point(0.1f)});
    twin.Range(1, 4);  // the rock loop's first bound, never below 1
    const int rockPool = theme.rocks[static_cast<size_t>(twin.Range(0, 2))];
    // With no rock placed anywhere the first candidate is taken untested.
    expected.push_back({rockPool, point(0.0f)});

    ASSERT_GE(tile.envObj.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tile.envObj[i]->name, "Effect" + std::to_string(expected[i].pool)) << i;
        test::ExpectNear(tile.envObj[i]->transform().position(), expected[i].at);
        EXPECT_TRUE(tile.envObj[i]->activeSelf());
    }
    ASSERT_FALSE(tile.groundRockList.empty());
    EXPECT_EQ(tile.groundRockList.front(), tile.envObj[expected.size() - 1]);
    EXPECT_EQ(g.ground->groundRocks, tile.groundRockList);
}

TEST(WorldGridController, CrowdedTileStopsPlacingRocksAfterFourRetries) {
    GroundOptions options;
    options.tiles = {{0, 0}};
    GroundWorld g(options);
    GridController& tile = g.At(0, 0);
    // Rocks 30 apart over the whole tile: every point of it is within 26 of one.
    std::vector<GameObject*> blockers;
    for (const float x : {-45.0f, -15.0f, 15.0f, 45.0f})
        for (const float z : {-45.0f, -15.0f, 15.0f, 45.0f}) {
            GameObject& rock = g.w.scene().CreateGameObject("Blocker");
            rock.transform().SetPosition({x, 0.0f, z});
            blockers.push_back(&rock);
        }
    // Every rock copy is in use, the tile's own included, so the pool grows a fresh, active copy for the
    // rock that finds no room. The tile forgets what it carried, so nothing goes back to the pools first.
    tile.envObj.clear();
    tile.groundRockList.clear();
    g.ground->groundRocks = blockers;
    std::vector<GameObject*> inUse;
    for (const int i : kThemes[0].rocks)
        for (GameObject* copy : g.w.pool->lists[static_cast<size_t>(i)]) {
            copy->SetActive(true);
            inUse.push_back(copy);
        }

    constexpr uint64_t kSeed = 5;
    g.w.engine.random().SetSeed(kSeed);
    tile.SetPos();

    EXPECT_TRUE(tile.groundRockList.empty());
    EXPECT_EQ(g.ground->groundRocks, blockers);
    for (const int i : kThemes[0].rocks)
        for (const GameObject* copy : g.w.pool->lists[static_cast<size_t>(i)]) {
            EXPECT_EQ(std::count(tile.envObj.begin(), tile.envObj.end(), copy), 0);
            EXPECT_EQ(copy->activeSelf(), std::count(inUse.begin(), inUse.end(), copy) == 1)
                << "a rock that found no room is left out";
        }

    // Dressing stopped at the failed rock: its draws were the last.
    Random twin(kSeed);
    for (int placed = 0; placed < twin.Range(10, 20); ++placed) {
        twin.Range(0, 3);
        twin.Range(-50.0f, 50.0f);
        twin.Range(-50.0f, 50.0f);
    }
    for (int n = 0; n < 2 * 2; ++n) twin.Range(-50.0f, 50.0f);
    twin.Range(1, 4);
    twin.Range(0, 2);
    for (int candidate = 0; candidate < 1 + 4; ++candidate) {
        twin.Range(-50.0f, 50.0f);
        twin.Range(-50.0f, 50.0f);
    }
    EXPECT_EQ(g.w.engine.random().NextUInt(), twin.NextUInt());
}

// Every kind of the theme is made, before play, as often as all nine tiles could carry it at once, so a
// long walk re-dressing tile after tile takes only copies made at load and no pool grows.
TEST(WorldGridController, PoolsHoldWhatTheTilesCanCarrySoALongWalkNeverGrowsThem) {
    GroundWorld g;
    const std::size_t tiles = g.ground->grids.size();
    const ThemeIndexes& theme = kThemes[0];
    struct Need {
        int index;
        std::size_t copies;
    };
    std::vector<Need> needs{{PoolEntries::kGroundPatch.index, tiles * GridController::kGroundPatchesPerTile}};
    for (const int index : theme.decorations)
        needs.push_back({index, tiles * GridController::kMaxDecorations});
    for (const int index : theme.rocks) needs.push_back({index, tiles * GridController::kMaxRocks});
    std::vector<std::size_t> atLoad;
    for (const Need& need : needs) {
        const std::size_t size = g.w.pool->lists[static_cast<size_t>(need.index)].size();
        EXPECT_GE(size, need.copies) << "pool " << need.index;
        atLoad.push_back(size);
    }

    // Out and back along a line, then round a square, many times: every step re-dresses three tiles.
    std::vector<Tile> path;
    for (int lap = 0; lap < 10; ++lap) {
        for (int x = 1; x <= 4; ++x) path.push_back({x, 0});
        for (int z = 1; z <= 4; ++z) path.push_back({4, z});
        for (int x = 3; x >= 0; --x) path.push_back({x, 4});
        for (int z = 3; z >= 0; --z) path.push_back({0, z});
    }
    for (const auto& [x, z] : path) g.Enter(x, z);

    for (std::size_t i = 0; i < needs.size(); ++i)
        EXPECT_EQ(g.w.pool->lists[static_cast<size_t>(needs[i].index)].size(), atLoad[i])
            << "pool " << needs[i].index << " grew in play";
    ExpectDressingConsistent(g);
}

TEST(WorldGridController, PlacedRocksKeepTheirDistance) {
    for (const uint64_t seed : {1u, 2u, 3u}) {
        GroundOptions options;
        options.seed = seed;
        GroundWorld g(options);
        // A long walk re-dresses many tiles next to rocks placed earlier.
        const std::vector<Tile> path{{0, 1},  {0, 2},   {1, 2},  {2, 2},  {2, 1}, {2, 0}, {1, 0}, {1, -1},
                                     {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 2}, {2, 3}};
        for (const auto& [x, z] : path) {
            g.Enter(x, z);
            const std::vector<GameObject*>& rocks = g.ground->groundRocks;
            for (size_t i = 0; i < rocks.size(); ++i)
                for (size_t j = i + 1; j < rocks.size(); ++j)
                    EXPECT_GE(Vector3::FlatDistance(rocks[i]->transform().position(),
                                                    rocks[j]->transform().position()),
                              26.0f)
                        << "seed " << seed;
            ExpectDressingConsistent(g);
        }
    }
}

struct ClearCase {
    Vector2 pos;
    bool clear;
};

TEST(WorldGridController, CheckDistanceMeasuresFlatFromEveryRock) {
    GroundOptions options;
    options.tiles = {{0, 0}};
    GroundWorld g(options);
    GridController& tile = g.At(0, 0);
    g.ground->groundRocks.clear();
    for (const Vector3 at : {Vector3{0.0f, 0.0f, 0.0f}, Vector3{100.0f, 40.0f, 0.0f}}) {
        GameObject& rock = g.w.scene().CreateGameObject("Rock");
        rock.transform().SetPosition(at);
        g.ground->groundRocks.push_back(&rock);
    }
    const ClearCase cases[] = {
        {{25.9f, 0.0f}, false},
        {{26.0f, 0.0f}, true},
        {{0.0f, -25.0f}, false},
        {{18.5f, 18.5f}, true},
        // The second rock stands high: only x and z count.
        {{100.0f, 10.0f}, false},
        {{74.5f, 0.0f}, false},
        {{50.0f, 0.0f}, true},
    };
    for (const ClearCase& c : cases)
        EXPECT_EQ(tile.CheckDistance(c.pos), c.clear) << c.pos.x << ", " << c.pos.y;
}

// --- ground pieces ----------------------------------------------------------------------------------

struct PieceCase {
    const char* name;
    Vector3 edgeLocal;
    float heroX;
    float heroZ;
    // The coordinate given to the three farthest pieces, along x or along z.
    bool alongX;
    float to;
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

class WorldGroundTrigger : public testing::TestWithParam<PieceCase> {};

TEST_P(WorldGroundTrigger, HeroLeavingAnEdgeCarriesTheFarthestPieces) {
    const PieceCase& c = GetParam();
    GroundOptions options;
    options.tiles = {};
    options.heroAt = {c.heroX, 0.0f, c.heroZ};
    GroundWorld g(options);
    test::GameWorld& w = g.w;
    w.rb->isKinematic = true;

    // Five pieces in a row along x, the edge trigger on the middle one at (100, 0, 0).
    std::vector<GameObject*> pieces;
    GroundTrigger* edge = nullptr;
    {
        Scene::ConstructionScope scope(w.scene());
        for (int i = 0; i < 5; ++i) {
            GameObject& piece = w.scene().CreateGameObject("Piece" + std::to_string(i));
            piece.transform().SetPosition({static_cast<float>(i) * 50.0f, 0.0f, 7.0f});
            pieces.push_back(&piece);
        }
        GameObject& trigger = w.scene().CreateGameObject("Edge", &pieces[2]->transform());
        trigger.transform().SetLocalPosition(c.edgeLocal);
        BoxCollider& volume = trigger.AddComponent<BoxCollider>();
        volume.isTrigger = true;
        volume.size = {4.0f, 4.0f, 4.0f};
        edge = &trigger.AddComponent<GroundTrigger>();
    }
    g.ground->grounds = {pieces[4], pieces[0], pieces[3], pieces[1], pieces[2]};
    const Vector3 edgeAt = edge->transform().position();

    // An enemy leaving the edge moves nothing.
    GameObject& enemy = w.scene().CreateGameObject("Enemy");
    enemy.tag = "Enemy";
    enemy.transform().SetPosition(edgeAt);
    enemy.AddComponent<Rigidbody>().isKinematic = true;
    enemy.AddComponent<SphereCollider>();
    w.Frames(3);
    enemy.transform().SetPosition(edgeAt + Vector3{0.0f, 0.0f, 30.0f});
    w.Frames(3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pieces[i]->transform().position().x, static_cast<float>(i) * 50.0f);

    // The hero steps into the edge and out again, to where the case puts it.
    w.hero->transform().SetPosition(edgeAt);
    w.Frames(3);
    w.hero->transform().SetPosition({c.heroX, 0.0f, c.heroZ});
    w.Frames(3);

    // Farthest from the edge first; the three farthest moved along one axis, the others untouched.
    ASSERT_EQ(g.ground->grounds.size(), 5u);
    const std::set<const GameObject*> farthest(g.ground->grounds.begin(), g.ground->grounds.begin() + 3);
    for (int i = 0; i < 5; ++i) {
        const Vector3 start{static_cast<float>(i) * 50.0f, 0.0f, 7.0f};
        Vector3 expected = start;
        if (farthest.count(pieces[i])) (c.alongX ? expected.x : expected.z) = c.to;
        test::ExpectNear(pieces[i]->transform().position(), expected);
    }
    EXPECT_EQ(farthest,
              (std::set<const GameObject*>{pieces[0], pieces[4], c.edgeLocal.x > 0 ? pieces[1] : pieces[3]}));
}

INSTANTIATE_TEST_SUITE_P(Edges, WorldGroundTrigger,
                         testing::Values(
                             // Local x greater than local z: along x, from the piece's x (100).
                             PieceCase{"AlongXHeroFar", {20.0f, 0.0f, 0.0f}, 160.0f, 0.0f, true, 300.0f},
                             PieceCase{"AlongXHeroNear", {20.0f, 0.0f, 0.0f}, 130.0f, 0.0f, true, 0.0f},
                             // Otherwise along z, from the piece's z (7).
                             PieceCase{"AlongZHeroFar", {-20.0f, 0.0f, 0.0f}, 80.0f, 80.0f, false, 207.0f},
                             PieceCase{"AlongZHeroNear", {-20.0f, 0.0f, 0.0f}, 80.0f, 40.0f, false, -93.0f}),
                         [](const testing::TestParamInfo<PieceCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace wb
