#include "enemies/MoliAttack.h"

#include "enemies/EnemyAnimatorParams.h"
#include "enemies/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/random/Random.h"
#include "platform/tween/TweenService.h"
#include "player/PlayerController.h"
#include "projectiles/MolotovBullet.h"
#include "world/ObjectPool.h"

#include <iterator>

namespace wb {

namespace {

// Bigger bombs form more slowly (with a slower throw), fly more slowly and leave more burning patches.
struct ThrowVariant {
    int flameCount = 0;
    float speed = 0.0f;
    float scaleMultiple = 0.0f;
    float attackDelay = 0.0f;
    float animSpeed = 0.0f;
};
constexpr ThrowVariant kThrowVariants[] = {
    {1, 20.0f, 0.5f, 1.0f, 1.0f},
    {2, 15.0f, 1.0f, 1.5f, 0.75f},
    {3, 10.0f, 1.5f, 2.0f, 0.5f},
};
constexpr int kThrowVariantCount = static_cast<int>(std::size(kThrowVariants));

}  // namespace

void MoliAttack::Attack(const float /*_damage*/) { StartRoutine(AttackDelay()); }

Routine MoliAttack::AttackDelay() {
    // 1. Draw this throw's variant.
    const ThrowVariant& variant = kThrowVariants[random().Range(0, kThrowVariantCount)];
    _flameCount = variant.flameCount;
    _speed = variant.speed;
    _scaleMultiple = variant.scaleMultiple;
    _attackDelay = variant.attackDelay;
    _animSpeed = variant.animSpeed;

    // 2. The throwing animation, as slow as the bomb forms.
    Animator* const anim = enemyController->anim;
    if (anim) {
        anim->SetTrigger(EnemyParams::Attack1);
        anim->speed = _animSpeed;
    }

    // 3. Form the bomb in the hand; it waits there until released. The routine keeps its own bomb, so a
    // throw begun while another bomb still forms releases the right one.
    MolotovBullet* const bomb = ObjectPool::SharedInstance->GetPooledMolotovBullet();
    molotovBullet = bomb;
    if (bomb) {
        Transform& ball = bomb->transform();
        bomb->flameCount = _flameCount;
        ball.SetParent(&transform());
        ball.SetPosition(flameBallPos->position());
        ball.SetLocalScale(Vector3::zero());
        bomb->moveSpeed = _speed;
        bomb->thrower = gameObject().name;
        bomb->gameObject().SetActive(true);
        tweens().Scale(ball, _scaleMultiple, _attackDelay);
    }
    co_await Wait(_attackDelay);

    // 4. Throw it at the spot where the hero stands now.
    if (anim) anim->speed = 1.0f;
    if (bomb) {
        bomb->transform().SetParent(nullptr, true);
        bomb->targetPos = PlayerController::playerController->transform().position();
        bomb->isReady = true;
    }
}

void MoliAttack::OnDisable() {
    // A bomb still in the hand vanishes with its thrower.
    if (!molotovBullet || molotovBullet->transform().parent() != &transform()) return;
    // Its growth must not carry on into the bomb's next use.
    tweens().Kill(molotovBullet->gameObject());
    molotovBullet->gameObject().SetActive(false);
}

}  // namespace wb
