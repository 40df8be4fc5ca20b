#pragma once

#include "bosses/BossFighter.h"
#include "content/BossTemplates.h"
#include "content/Content.h"
#include "content/ContentLoader.h"
#include "content/SoundBank.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/SphereCollider.h"
#include "projectiles/Bullet.h"
#include "support/GameWorld.h"
#include "world/PoolEntries.h"

#include <vector>

namespace wb::test {

// A boss fight cut down to the boss and the hero at the origin, which neither steers nor fires: the
// boss is built from the real content's template of its kind, with the attack list a suite gives it.
// The bullet pools are the hero's (with a trigger volume), the enemies' and the boss's heavy shot.
class BossScene : public GameWorld {
public:
    static constexpr float kBulletRadius = 0.3f;

    BossScene() {
        options.managers.levels = {MakeLevel(1, {{1000, "Stage", 10}})};
        options.managers.dontSpawn = true;
        options.hero.finderEnabled = false;
        options.hero.attackEnabled = false;
        options.hero.withSounds = false;
        options.pool.bulletCopies = 6;
        options.pool.bullets = {WithVolume(BulletTemplate({"PlayerBullet", 20.0f, false})),
                                WithVolume(BulletTemplate({"EnemyBullet", 10.0f, true})),
                                WithVolume(BulletTemplate({"BossBullet", 16.0f, true}))};
        engine.random().SetSeed(5);
    }

    // The real definition of a fighter kind, which a suite may change before AddBoss.
    static BossFighterContent Fighter(const BossKind kind) {
        static const BossesContent bosses = ContentLoader::LoadEmbedded().bosses;
        return *bosses.Find(kind);
    }

    // A boss of `fighter` at `position`, facing +z; it rises and fights from its next frames.
    template <typename Kind>
    Kind& AddBoss(const BossFighterContent& fighter, const Vector3 position = {0.0f, 0.0f, 8.0f}) {
        Content content;
        content.bosses.fighters = {fighter};
        const Template boss = BossTemplates::Make(content, fighter.kind, SoundBank::For({}));
        GameObject& root = boss.Instantiate(scene(), position, Quaternion::identity(), nullptr);
        return *root.GetComponent<Kind>();
    }

    // Runs until the boss has risen and fights.
    void RiseAndFight(const BossFighter& boss) {
        RunUntil([&] { return boss.state == BossFighter::State::FIGHT; }, 3.0f);
    }

    // A hero bullet of damage `damage` let go at `position`, flying nowhere.
    Bullet& ShootAt(const Vector3 position, const float damage) {
        Bullet& bullet = *pool->GetPooledBullet(PoolEntries::kPlayerStandard.index);
        bullet.transform().SetPosition(position);
        bullet.bulletDamage = damage;
        bullet.bulletSpeed = 0.0f;
        bullet.gameObject().SetActive(true);
        return bullet;
    }

    float heroHp() const { return stats->hp; }
    void PlaceHero(const Vector3 position) const { hero->transform().SetPosition(position); }

private:
    static Template WithVolume(const Template& bullet) {
        return Extended(bullet, [](GameObject& root) {
            SphereCollider& volume = root.AddComponent<SphereCollider>();
            volume.isTrigger = true;
            volume.radius = kBulletRadius;
            root.GetComponent<Bullet>()->col = &volume;
        });
    }
};

// One attack type for a test: the routine, its range and delay, and the slam's damage factor.
inline BossFighter::AttackType Type(const int animIndex, const float range, const float delay = 0.1f,
                                    const float damage = 1.0f) {
    BossFighter::AttackType type;
    type.animIndex = animIndex;
    type.attackRange = range;
    type.attackDelay = delay;
    type.damage = damage;
    return type;
}

}  // namespace wb::test
