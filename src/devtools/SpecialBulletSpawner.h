#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace wb {

class SkillPet;
class SkillRotDefender;

// The developer keys of a hardware keyboard (a phone without one never presses them): C freezes the
// enemies around the hero, F calls a wave, Q wins the level, E throws the chain lightning, 1 brings the
// defender ring, 2 strengthens the hero's fire, 3 brings the pets, 4 clears the enemies. Checked every
// frame in that order.
class SpecialBulletSpawner : public Component {
public:
    // The wave of F and the blasts of SpawnLightBlast, authored with the aid.
    struct Wave {
        // First `mainCount` enemies from pool `mainPool`, then `randomCount` from pools drawn from 0 to
        // `randomPools` - 1, each on the circle of `radius` around the hero.
        int mainPool = 8;
        int mainCount = 50;
        int randomCount = 10;
        int randomPools = 8;
        float radius = 20.0f;
    };
    struct Blasts {
        int count = 3;
        float minRadius = 3.0f;
        float maxRadius = 12.0f;
        float height = 0.6f;
    };
    // What key 2 gives the hero.
    struct Strength {
        int extraBullets = 3;
        float attackDelayCut = 0.3f;
        float minAttackDelay = 0.1f;
        float maxAttackDelay = 1.0f;
    };

    // The chain lightning starts this far above the hero.
    static constexpr float kBulletHeight = 1.0f;
    // The clear routines' waits.
    static constexpr float kLevelUpSeconds = 1.0f;
    static constexpr float kWinSeconds = 0.5f;
    static constexpr float kEnemiesClearSeconds = 1.5f;

    Template bullet;
    Template skillStun;
    Template lightBlast;
    SkillRotDefender* rotDefender = nullptr;
    SkillPet* followers = nullptr;
    GameObject* levelUpParticle = nullptr;
    float levelUpParticleScale = 8.0f;
    Wave wave;
    Blasts blasts;
    Strength strength;

    void SpawnStunSkill();
    void SpawnBullet();
    void SpawnLightBlast();
    void SpawnWave();
    void StrengthenHero();
    void BringRotDefender();
    void BringFollowers();

    void Update() override;

private:
    Routine LevelClear();
    Routine EnemiesClear();
    // LevelClear's and EnemiesClear's first two steps.
    void StartClearLevelUp(bool keepMenuShut);
    void ClearListedEnemies();
    void PutIntoPlay(int poolIndex);
};

}  // namespace wb
