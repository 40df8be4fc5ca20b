#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "platform/core/Transform.h"
#include "player/PlayerController.h"
#include "support/GameSceneFixture.h"
#include "world/GridController.h"
#include "world/GroundController.h"

namespace wb {
namespace {

using Tile = std::pair<int, int>;

TEST(ContentGroundBuilderGameScene, HeroWalkingNorthEndsOnTheNextTile) {
    test::GameSceneFixture game;
    game.Load();
    game.Frame();
    ASSERT_NE(GroundController::groundController, nullptr) << "the game scene has no ground";
    const GroundController& ground = *GroundController::groundController;

    // 120 units along +z by hand, a quarter unit a frame, whatever the stick says.
    Transform& hero = game.hero().transform();
    for (int step = 0; step < 480; ++step) {
        hero.Translate({0.0f, 0.0f, 0.25f});
        game.Frame();
    }

    const PlayerController& player = game.hero();
    EXPECT_EQ(player.posZ, 1);
    // A stage teleport on the way would have carried the hero one tile along x.
    EXPECT_EQ(player.posX, static_cast<int>(std::lround(hero.position().x / 100.0f)));
    std::set<Tile> block;
    for (const GridController* tile : ground.grids) block.insert({tile->posX, tile->posZ});
    std::set<Tile> expected;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx) expected.insert({player.posX + dx, player.posZ + dz});
    EXPECT_EQ(block, expected);
}

}  // namespace
}  // namespace wb
