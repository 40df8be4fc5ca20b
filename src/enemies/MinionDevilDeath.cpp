/*
 * Flashes three materials at once and replaces the shared grow-and-burst death with a timed
 * sequence: animation, sink, deactivation. Awake saves the three start colours, which
 * RestoreColors writes back after a flash and OnDisable when the enemy leaves play.
 */
#include "enemies/MinionDevilDeath.h"

#include "enemies/EnemyAnimatorParams.h"
#include "enemies/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenService.h"

namespace wb {

namespace {

// The model's shader shows its own colours at "_HSV_S" 0.
constexpr float kRestHsv = 0.0f;
// Together with the sink, this keeps a dead enemy active for about 4 + 1 = 5 seconds.
constexpr float kFallSeconds = 4.0f;
constexpr float kSinkDepth = 1.0f;
constexpr float kSinkSeconds = 1.0f;

}  // namespace

void MinionDevilDeath::Awake() {
    // The body renderer can carry several materials; only the first is flashed and restored.
    bodyMat = bodyRenderer->materials().front();
    headMat = headRenderer->material();
    hornMat = hornRenderer->material();
    startBodyColor = bodyMat->GetColor(MaterialProperty::Color);
    startHeadColor = headMat->GetColor(MaterialProperty::Color);
    startHornColor = hornMat->GetColor(MaterialProperty::Color);
}

void MinionDevilDeath::OnDisable() {
    bodyMat->SetColor(MaterialProperty::Color, startBodyColor);
    headMat->SetColor(MaterialProperty::Color, startHeadColor);
    hornMat->SetColor(MaterialProperty::Color, startHornColor);
}

void MinionDevilDeath::FlashColors() {
    for (Material* const mat : {bodyMat.get(), headMat.get(), hornMat.get()}) {
        mat->SetFloat(MaterialProperty::HsvS, kFlashHsv);
        mat->SetColor(MaterialProperty::Color, Color::white());
    }
}

void MinionDevilDeath::RestoreColors() {
    // One resting value serves all three parts, but their colours differ and are restored one by
    // one.
    for (Material* const mat : {bodyMat.get(), headMat.get(), hornMat.get()})
        mat->SetFloat(MaterialProperty::HsvS, kRestHsv);
    bodyMat->SetColor(MaterialProperty::Color, startBodyColor);
    headMat->SetColor(MaterialProperty::Color, startHeadColor);
    hornMat->SetColor(MaterialProperty::Color, startHornColor);
}

// Overrides the shared animation entirely, so neither Shape nor ChangeColor plays a part in this
// death.
Routine MinionDevilDeath::DeathAnim() {
    // 1. The death animation plays out, with the burst at the model.
    if (!IsActive()) co_return;
    if (enemyController->anim) enemyController->anim->SetTrigger(EnemyParams::isDie);
    // The burst is requested for 1.5 seconds, so its time is up well before the sinking starts at
    // 4 seconds.
    ShowBurst(PoolEntries::kDeathBurst.index, ModelPosition());
    co_await Wait(kFallSeconds);

    // 2. Sink into the ground.
    tweens().LocalMoveY(transform(), transform().position().y - kSinkDepth, kSinkSeconds);
    // Holds the object active until the sink tween has run its full second.
    co_await Wait(kSinkSeconds);

    // 3. Back to the pool.
    if (IsActive()) gameObject().SetActive(false);
}

}  // namespace wb
