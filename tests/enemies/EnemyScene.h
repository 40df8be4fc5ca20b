#pragma once

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "projectiles/Bullet.h"
#include "run/LevelData.h"
#include "support/GameWorld.h"
#include "support/TestDoubles.h"
#include "support/TestEnemy.h"
#include "world/PoolEntries.h"

#include <functional>
#include <vector>

namespace wb::test {

// The game scene cut down to what an enemy touches, with the hero at the origin; it neither steers, looks
// for targets nor fires. Set the knobs in `options` and `record`, call Build(), then add enemies.
class EnemyScene : public GameWorld {
public:
    static constexpr int kEnemyBulletIndex = PoolEntries::kEnemyLava.index;

    // Called when a money buff is activated.
    std::function<void()> onMoneyDrop;

    EnemyScene() {
        options.managers.levels = {MakeLevel(1, {{1000, "Stage", 10}})};
        // The tests place their enemies themselves.
        options.managers.dontSpawn = true;
        options.hero.finderEnabled = false;
        options.hero.attackEnabled = false;
        options.hero.withSounds = false;
        options.pool.buffs[0] = Extended(options.pool.buffs[0], [this](GameObject& buff) {
            buff.AddComponent<EnableProbe>().onEnable = [this] {
                if (onMoneyDrop) onMoneyDrop();
            };
        });
    }

    // The stored record, then the scene; the win banner carries a probe for the tests to set.
    void Build() {
        engine.random().SetSeed(11);
        GameWorld::Build();
        hud->killedBossText->AddComponent<EnableProbe>();
    }

    // An enemy at `position`; `addBehaviours` adds its attack and death (and sets what they need).
    EnemyRig AddEnemy(const Vector3 position, const EnemyBehaviours& addBehaviours,
                      const EnemyNumbers& numbers = {}) {
        return PlaceEnemy(scene(), position, addBehaviours, numbers);
    }

    // The plain enemy of the controller tests: a recording attack and death.
    EnemyRig AddSpyEnemy(const Vector3 position, const EnemyNumbers& numbers = {}) {
        return AddEnemy(position, AddSpies, numbers);
    }

    static SpyAttack& AttackOf(const EnemyRig& rig) { return *rig.root->GetComponent<SpyAttack>(); }
    static SpyDeath& DeathOf(const EnemyRig& rig) { return *rig.root->GetComponent<SpyDeath>(); }

    std::vector<Bullet*> FlyingEnemyBullets() const { return BulletsInFlight(kEnemyBulletIndex); }
};

}  // namespace wb::test
