/*
 * Builds the nine-tile ground in a reduced game scene and checks its layout and theme, how the
 * block follows the hero, and which bodies its triggers report. GroundScene sets up that world
 * from the embedded content. The tests then move objects through their transforms and run frames,
 * so physics finds the contacts and the tiles react. Results come from the hero's posX and posZ
 * and from the static GroundController::groundController, so ground() and Block() need a
 * GroundScene built first. Tiles are 100 units wide and centred on multiples of 100, which puts
 * the seams at 50, 150 and so on.
 */
#include "content/GroundBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentLoader.h"
#include "content/models/Models.h"
#include "enemies/EnemyController.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "player/PlayerController.h"
#include "projectiles/Bullet.h"
#include "support/Expectations.h"
#include "support/GameWorld.h"
#include "world/GridController.h"
#include "world/GroundController.h"

namespace wb {
namespace {

using Tile = std::pair<int, int>;

// Loaded on the first call and shared afterwards, so references taken into it, such as a theme,
// stay valid for the whole run.
const Content& RealContent() {
    static const Content content = ContentLoader::LoadEmbedded();
    return content;
}

// The cut-down game scene with the real ground on it, and a hero moved by hand.
class GroundScene {
public:
    test::GameWorld w;

    explicit GroundScene(const int storedLevel = 1) {
        // With a kinematic body and the hero's own behaviours off, the hero's position is what
        // Move sets.
        w.options.hero.kinematic = true;
        w.options.hero.controllerEnabled = false;
        w.options.hero.finderEnabled = false;
        w.options.hero.attackEnabled = false;
        w.record.playerLevel = storedLevel;
        w.Build();
        // The hero's collider as the content makes it.
        w.collider->radius = RealContent().hero.colliderRadius;
        w.collider->center = {0.0f, RealContent().hero.colliderHeight, 0.0f};
        GroundBuilder::Build(w.scene(), RealContent());
        w.Frame();
    }

    // The static pointer must be set before this is called; the layout test asserts that before
    // its first use.
    GroundController& ground() const { return *GroundController::groundController; }
    PlayerController& hero() const { return *w.player; }

    // Walks `who` in a straight line at 15 units a second, or puts it there at once.
    void Move(GameObject& who, const Vector3 to, const bool jump = false) {
        Transform& t = who.transform();
        // Stops once a step or less remains, and the line after the loop lands exactly on the
        // target: 52 units take 207 steps here and one final placement. A jump skips the loop, so
        // no frame sees a position in between.
        while (!jump && Vector3::Distance(t.position(), to) > kStep) {
            t.SetPosition(Vector3::MoveTowards(t.position(), to, kStep));
            w.Frame();
        }
        t.SetPosition(to);
        w.Frames(3);
    }

    // A set ignores the order of the tiles and merges duplicates, so two tiles claiming the same
    // coordinates leave fewer than nine entries and fail the comparison.
    std::set<Tile> Block() const {
        std::set<Tile> tiles;
        for (const GridController* tile : ground().grids) tiles.insert({tile->posX, tile->posZ});
        return tiles;
    }

    // The tiles whose trigger volume the hero's collider would touch with its centre at `centre`.
    std::vector<const GridController*> VolumesAt(const Vector3 centre) const {
        std::vector<const GridController*> tiles;
        for (Collider* collider :
             w.scene().physics().OverlapSphere(centre, RealContent().hero.colliderRadius))
            if (const GridController* tile = collider->gameObject().GetComponent<GridController>())
                tiles.push_back(tile);
        return tiles;
    }

private:
    static constexpr float kStep = 0.25f;
};

std::set<Tile> BlockAround(const int x, const int z) {
    std::set<Tile> tiles;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx) tiles.insert({x + dx, z + dz});
    return tiles;
}

class ContentGroundBuilderLayout : public testing::TestWithParam<int> {};

TEST_P(ContentGroundBuilderLayout, NineTilesOfTheStoredLevelsTheme) {
    const int storedLevel = GetParam();
    GroundScene g(storedLevel);
    const std::vector<GroundTheme>& themes = RealContent().groundThemes;
    // Level 1 takes index 0 and levels past the last theme wrap round: with three themes, level 4
    // would take index 0 again. The list must not be empty, or the modulo divides by zero.
    const GroundTheme& theme = themes[static_cast<size_t>(storedLevel - 1) % themes.size()];

    ASSERT_NE(GroundController::groundController, nullptr);
    ASSERT_EQ(g.ground().levelDataList.size(), themes.size());
    EXPECT_EQ(g.Block(), BlockAround(0, 0));
    for (const GridController* tile : g.ground().grids) {
        const std::string name = "Grid " + std::to_string(tile->posX) + "-" + std::to_string(tile->posZ);
        EXPECT_EQ(g.w.scene().Find(name), &tile->gameObject());
        test::ExpectNear(tile->transform().position(), {static_cast<float>(tile->posX) * 100.0f, 0.0f,
                                                        static_cast<float>(tile->posZ) * 100.0f});
        // Compares identity, not contents: GroundTile hands out one shared mesh for equal patches.
        EXPECT_EQ(tile->groundRenderer->mesh, Models::GroundTile(RealContent().groundPatches));
        ASSERT_NE(tile->groundRenderer->sharedMaterial(), nullptr);
        EXPECT_EQ(tile->groundRenderer->sharedMaterial()->GetColor("_Color"), theme.groundColor);
        EXPECT_EQ(tile->envObjIndex, theme.objIndexes);
        EXPECT_EQ(tile->groundRockIndex, theme.groundIndexes);
        EXPECT_FALSE(tile->envObj.empty());
        // A static trigger: the hero's body makes the pair report.
        const BoxCollider* volume = tile->gameObject().GetComponent<BoxCollider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->isTrigger);
        EXPECT_EQ(volume->attachedRigidbody(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(StoredLevels, ContentGroundBuilderLayout, testing::Values(1, 2, 3, 4));

TEST(ContentGroundBuilder, TheHeroIsInsideOneTileVolumeAtMostAtEveryHeightItFlies) {
    GroundScene g;
    const float centre = RealContent().hero.colliderHeight;
    // Diving into the portal (4 under the ground), walking, risen for the teleport (6 over it).
    for (const float feet : {-4.0f, 0.0f, 6.0f})
        for (float x = -148.0f; x <= 148.0f; x += 0.5f) {
            // The transform marks the feet, so the collider's height is added to get the sphere's
            // centre. With z at 30 and x within 148, the sweep stays inside the block's edge at
            // 150 and crosses just the seams at -50 and 50.
            const std::vector<const GridController*> tiles = g.VolumesAt({x, feet + centre, 30.0f});
            EXPECT_LE(tiles.size(), 1u) << "x " << x << ", feet at " << feet;
            // Away from the seams the hero is always on some tile.
            const float fromCentre = std::abs(std::fmod(x + 150.0f, 100.0f) - 50.0f);
            // Adding 150 keeps the fmod argument positive. At x = 60 it gives 210, then 10, then a
            // distance of 40 from the tile's centre, so one tile is required. Within 5 units of a
            // seam, touching no tile is accepted too.
            if (fromCentre < 45.0f) {
                ASSERT_EQ(tiles.size(), 1u) << "x " << x << ", feet at " << feet;
                EXPECT_EQ(tiles.front()->posX, static_cast<int>(std::lround(x / 100.0f)));
            }
        }
}

struct Waypoint {
    Vector3 to;
    bool jump = false;
};

struct WalkCase {
    const char* name;
    std::vector<Waypoint> path;
    Tile endsOn;
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class ContentGroundBuilderWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(ContentGroundBuilderWalk, RecentresTheBlockOnTheHerosTile) {
    const WalkCase& c = GetParam();
    GroundScene g;
    for (const Waypoint& point : c.path) g.Move(*g.w.hero, point.to, point.jump);

    EXPECT_EQ(g.hero().posX, c.endsOn.first);
    EXPECT_EQ(g.hero().posZ, c.endsOn.second);
    EXPECT_EQ(g.Block(), BlockAround(c.endsOn.first, c.endsOn.second));
    // Indices alone could be right while a tile stands elsewhere, so positions are checked as
    // well.
    for (const GridController* tile : g.ground().grids)
        test::ExpectNear(tile->transform().position(), {static_cast<float>(tile->posX) * 100.0f, 0.0f,
                                                        static_cast<float>(tile->posZ) * 100.0f});
}

// The expected tile is the end position divided by 100 and rounded: in Far, z 260 gives 3 and x
// -160 gives -2. The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Paths, ContentGroundBuilderWalk,
    testing::Values(
        WalkCase{"North", {{{0.0f, 0.0f, 52.0f}}}, {0, 1}},
        WalkCase{"IntoTheNextTileAndBack", {{{0.0f, 0.0f, 52.0f}}, {{0.0f, 0.0f, 40.0f}}}, {0, 0}},
        // Turning back on the seam, where a hero touching both tiles would enter the next and
        // never enter its own again.
        WalkCase{"TurnBackOnTheSeam", {{{0.0f, 0.0f, 50.3f}}, {{0.0f, 0.0f, 40.0f}}}, {0, 0}},
        WalkCase{"West", {{{-130.0f, 0.0f, 0.0f}}}, {-1, 0}},
        WalkCase{"Diagonal", {{{110.0f, 0.0f, 110.0f}}}, {1, 1}},
        WalkCase{"Far", {{{0.0f, 0.0f, 260.0f}}, {{-160.0f, 0.0f, 260.0f}}}, {-2, 3}},
        // The stage teleport: one tile along x in a single frame, deep in the portal.
        WalkCase{"TeleportWhileDiving",
                 {{{0.0f, -4.0f, 10.0f}}, {{100.0f, -4.0f, 10.0f}, true}, {{100.0f, 0.0f, 10.0f}}},
                 {1, 0}}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST(ContentGroundBuilder, OnlyTheHeroMovesTheGround) {
    GroundScene g;
    GameObject& enemy = g.w.scene().CreateGameObject("Enemy");
    enemy.tag = "Enemy";
    enemy.AddComponent<Rigidbody>().isKinematic = true;
    enemy.AddComponent<SphereCollider>();
    // The walk crosses the seams at 50 and 150 while the hero stays at the origin, so a tile that
    // reacted to this body would shift the block.
    g.Move(enemy, {0.0f, 0.0f, 160.0f});

    EXPECT_EQ(g.hero().posX, 0);
    EXPECT_EQ(g.hero().posZ, 0);
    EXPECT_EQ(g.Block(), BlockAround(0, 0));
}

// A crowd stands on the tile the hero is on: each enemy and shot met the tile's trigger every step, for a
// tile that listens for the hero alone.
class TriggerCount : public Component {
public:
    int withTiles = 0;
    void OnTriggerEnter(Collider& other) override {
        withTiles += other.gameObject().GetComponent<GridController>() != nullptr ? 1 : 0;
    }
    // Counting stays as well as enters matters for the hero, which already stands on its tile when
    // its counter is added.
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
};

TEST(ContentGroundBuilder, ATileMeetsTheHeroButNoEnemyOrShotOnIt) {
    GroundScene g;
    std::vector<TriggerCount*> counts;
    for (const int layer : {EnemyController::kLiveEnemyLayer, Bullet::kHeroBulletLayer}) {
        GameObject& other = g.w.scene().CreateGameObject("OnTheTile");
        other.layer = layer;
        other.transform().SetPosition({3.0f, 0.0f, 4.0f});
        other.AddComponent<Rigidbody>().isKinematic = true;
        other.AddComponent<SphereCollider>();
        counts.push_back(&other.AddComponent<TriggerCount>());
    }
    TriggerCount& hero = g.w.hero->AddComponent<TriggerCount>();
    g.w.Frames(5);

    for (const TriggerCount* count : counts) EXPECT_EQ(count->withTiles, 0) << count->gameObject().layer;
    // The control for the zeros above: it shows that tile contacts do get reported and counted in
    // this scene.
    EXPECT_GT(hero.withTiles, 0);
}

}  // namespace
}  // namespace wb
