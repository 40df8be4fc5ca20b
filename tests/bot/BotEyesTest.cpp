#include <gtest/gtest.h>

#include <vector>

#include "bot/BotEyes.h"
#include "bot/BotView.h"
#include "enemies/EnemyController.h"
#include "pickups/BuffObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "projectiles/PooledEffect.h"
#include "support/GameSceneFixture.h"
#include "world/ObjectPool.h"
#include "world/PoolEntries.h"

namespace wb {
namespace {

using test::GameSceneFixture;

// Offsets from the hero on the ground: up the screen and a little aside are on it; far to a side (the
// portrait screen is narrow) and far down are not.
struct Place {
    Vector2 offset;
    bool onScreen;
};
constexpr Place kPlaces[] = {
    {{0.0f, 6.0f}, true},    {{-3.0f, -4.0f}, true},  {{2.0f, 0.5f}, true},   {{15.0f, 0.0f}, false},
    {{-15.0f, 3.0f}, false}, {{0.0f, -25.0f}, false}, {{0.0f, 60.0f}, false},
};

struct Seen {
    const char* what;
    // Puts one of the kind at `at` (ground x, z) and returns its object.
    GameObject* (*put)(GameSceneFixture&, Vector3 at);
    // The view's list of that kind, by position.
    std::vector<Vector2> (*listed)(const BotView&);
    // Out of sight again afterwards, a live enemy stays and is led far away; pooled things go back.
    bool stays;
};

constexpr Vector3 kFarAway{500.0f, 0.0f, 500.0f};

std::vector<Vector2> Positions(const std::vector<BotView::Body>& bodies) {
    std::vector<Vector2> positions;
    for (const BotView::Body& body : bodies) positions.push_back(body.position);
    return positions;
}

TEST(BotEyes, SeeWhatTheScreenShowsAndNothingBeyondIt) {
    const Seen kinds[] = {
        {"a heal",
         [](GameSceneFixture&, const Vector3 at) -> GameObject* {
             BuffObject* heal = ObjectPool::SharedInstance->GetPooledBuffObject(PoolEntries::kHeal.index);
             heal->transform().SetPosition(at);
             heal->gameObject().SetActive(true);
             return &heal->gameObject();
         },
         [](const BotView& view) { return view.heals; }, false},
        {"a burning patch",
         [](GameSceneFixture&, const Vector3 at) {
             return ShowPooledEffect(PoolEntries::kBurningPatch.index, 7.0f, at);
         },
         [](const BotView& view) { return Positions(view.patches); }, false},
        {"an enemy",
         [](GameSceneFixture& game, const Vector3 at) -> GameObject* {
             EnemyController* enemy = game.gm().enemies.front();
             enemy->transform().SetPosition(at);
             return &enemy->gameObject();
         },
         [](const BotView& view) { return Positions(view.enemies); }, true},
    };
    GameSceneFixture game;
    game.StoreLevel(1);
    game.Load();
    // Until the first enemies have risen, and lead them away so only the one placed is near.
    for (int frame = 0; frame < 600 && game.gm().enemies.empty(); ++frame) game.Frame();
    ASSERT_FALSE(game.gm().enemies.empty());
    for (EnemyController* enemy : game.gm().enemies) enemy->transform().SetPosition(kFarAway);

    BotEyes eyes;
    BotView view;
    const Vector3 hero = game.hero().transform().position();
    for (const Seen& kind : kinds) {
        for (const Place& place : kPlaces) {
            SCOPED_TRACE(testing::Message()
                         << kind.what << " at " << place.offset.x << "," << place.offset.y);
            const Vector3 at{hero.x + place.offset.x, 0.5f, hero.z + place.offset.y};
            GameObject* const thing = kind.put(game, at);
            ASSERT_NE(thing, nullptr);
            ASSERT_TRUE(eyes.Look(game.engine, view));
            const std::vector<Vector2> listed = kind.listed(view);
            ASSERT_EQ(listed.size(), place.onScreen ? 1u : 0u);
            if (place.onScreen) {
                EXPECT_NEAR(listed[0].x, at.x, 1e-4f);
                EXPECT_NEAR(listed[0].y, at.z, 1e-4f);
            }
            if (kind.stays)
                thing->transform().SetPosition(kFarAway);
            else
                thing->SetActive(false);
        }
    }
    // The screen reaches farther up and down than to the sides, and the hero is seen where it stands.
    EXPECT_GT(view.sightSide, 3.0f);
    EXPECT_GT(view.sightUp, view.sightSide);
    EXPECT_GT(view.sightDown, view.sightSide);
    EXPECT_NEAR(view.hero.x, hero.x, 1e-4f);
    EXPECT_NEAR(view.hero.y, hero.z, 1e-4f);
}

TEST(BotEyes, ReadTheHeroHealthFromItsBar) {
    GameSceneFixture game;
    game.StoreLevel(1);
    game.Load();
    game.Frames(5);
    BotEyes eyes;
    BotView view;
    ASSERT_TRUE(eyes.Look(game.engine, view));
    EXPECT_FLOAT_EQ(view.heroHealth, 1.0f);
    game.hero().GetDamage(15.0f, "Minion");
    // The bar runs down over a moment; the eyes follow the bar, not the number behind it.
    game.Frames(120);
    ASSERT_TRUE(eyes.Look(game.engine, view));
    EXPECT_NEAR(view.heroHealth, 0.5f, 0.02f);
}

}  // namespace
}  // namespace wb
