#include <gtest/gtest.h>

#include <string>

#include "../bosses/BossScene.h"
#include "bosses/Boss2.h"
#include "content/FeelBuilder.h"
#include "feel/DamageNumbers.h"
#include "feel/FeelManager.h"
#include "feel/HeroHealthWatch.h"
#include "feel/ScreenShake.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

// A boss fight with the game's effects on a screen canvas of its own.
class FeelBoss : public test::BossScene, public ::testing::Test {
protected:
    FeelBoss() {
        Build();
        Scene::ConstructionScope scope(scene());
        Canvas& canvas = UiFactory::CreateCanvas(scene(), "EffectsCanvas");
        FeelBuilder::Build(canvas.rectTransform(), test::GameSceneFixture::SharedContent(), SoundBank::For({}));
    }

    FeelManager& feel() const { return *FeelManager::feel; }
};

TEST_F(FeelBoss, EachHitOnTheBossShowsItsDamageAndItsSlamsShakeTheView) {
    BossFighterContent fighter = Fighter(BossKind::Boss2);
    // Only the slam, close enough to land.
    fighter.attackTypes = {test::Type(0, 6.0f, 0.5f)};
    Boss2& boss = AddBoss<Boss2>(fighter, {0.0f, 0.0f, 4.0f});
    RiseAndFight(boss);
    const Vector3 centre = boss.transform().position() + Vector3::up() * 1.5f;
    ShootAt(centre, 7.0f);
    engine.Step(0.03f);
    ASSERT_EQ(feel().numbers->liveCount(), 1);
    EXPECT_EQ(feel().numbers->label(0).text, "7");

    // Only the slam's own call may shake here, not the hero's health falling under it.
    scene().FindObjectOfType<HeroHealthWatch>()->shake = nullptr;
    EXPECT_TRUE(RunUntil([&] { return feel().shake->shaking(); }, 6.0f)) << "the slam came down and shook";
}

}  // namespace
}  // namespace wb
