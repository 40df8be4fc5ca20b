#include "player/TurretAttack.h"

#include "platform/animation/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "player/PetAnimatorParams.h"
#include "player/PlayerTurret.h"
#include "projectiles/Bullet.h"
#include "world/ObjectPool.h"

namespace wb {

void TurretAttack::Attack(const float damage, GameObject& target) {
    StartRoutine(AttackDelay(damage, target));
}

Routine TurretAttack::AttackDelay(const float damage, GameObject& target) {
    if (anim) anim->SetTrigger(PetParams::Attack);
    co_await Wait(kWindUpSeconds);

    // A target killed or put away during the wind-up is no target any more: the shot is not wasted on it.
    if (!PlayerTurret::IsTarget(target)) co_return;
    // An exhausted pool that may not grow gives nothing: this shot is left out.
    Bullet* const bullet = ObjectPool::SharedInstance->GetPooledBullet(PoolEntries::kPlayerStandard.index);
    if (bullet == nullptr) co_return;
    const Vector3 from = transform().position();
    bullet->direction = (target.transform().position() - from).normalized();
    bullet->transform().SetPosition(from + kMuzzleOffset);
    bullet->bulletDamage = damage;
    bullet->gameObject().SetActive(true);
    if (muzzleFlash) muzzleFlash->Play();
}

}  // namespace wb
