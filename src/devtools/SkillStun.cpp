/*
 * Freezes the enemies around this object and releases them after a delay. Stun finds them by
 * overlap, sets them to WAIT and stops their animators, then StunDelay returns them to FIGHT. The
 * enemies list carries the frozen set between the two, so it must stay unchanged until the wait
 * ends.
 */
#include "devtools/SkillStun.h"

#include "enemies/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleEffect.h"
#include "world/ObjectPool.h"
#include "world/PoolEntries.h"

namespace wb {

namespace {

// The frost effect's particles rise from the ground.
const Quaternion kEffectRotation = Quaternion::Euler(-90.0f, 0.0f, 0.0f);

}  // namespace

void SkillStun::Stun() {
    // Every enemy within reach stands still under frost.
    enemies.clear();
    physics().OverlapSphere(transform().position(), radius, targetMask, overlap);
    for (Collider* hit : overlap) {
        EnemyController* enemy = hit->gameObject().GetComponent<EnemyController>();
        // The mask can also match colliders whose object has no controller.
        if (enemy == nullptr) continue;
        enemy->state = EnemyController::State::WAIT;
        ObjectPool* pool = ObjectPool::SharedInstance;
        // The frost is optional: with no pool or no free effect the enemy is frozen all the same.
        // A freeze of 3 seconds requests the effect for 4.5 with the default extra.
        if (ParticleEffect* frost = pool != nullptr
                                        ? pool->GetPooledParticle(PoolEntries::kFreezeEffect.index,
                                                                  freezeTime + effectExtraSeconds)
                                        : nullptr) {
            frost->transform().SetRotation(kEffectRotation);
            frost->transform().SetPosition(enemy->transform().position());
            frost->startLifetime = freezeTime;
        }
        if (enemy->anim != nullptr) enemy->anim->SetEnabled(false);
        enemies.push_back(enemy);
    }
    StartRoutine(StunDelay());
}

Routine SkillStun::StunDelay() {
    co_await Wait(freezeTime);
    // Those still in play move again.
    for (EnemyController* enemy : enemies) {
        // An enemy put away during the freeze keeps the state it has now instead of being sent
        // into the fight.
        if (!enemy->gameObject().activeInHierarchy()) continue;
        if (enemy->anim != nullptr) enemy->anim->SetEnabled(true);
        enemy->state = EnemyController::State::FIGHT;
    }
}

}  // namespace wb
