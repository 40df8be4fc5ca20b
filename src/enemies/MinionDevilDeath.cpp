#include "enemies/MinionDevilDeath.h"

#include "enemies/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenService.h"

namespace wb {

namespace {

// The model's shader shows its own colours at "_HSV_S" 0.
constexpr float kRestHsv = 0.0f;
constexpr float kFallSeconds = 4.0f;
constexpr float kSinkDepth = 1.0f;
constexpr float kSinkSeconds = 1.0f;

}  // namespace

void MinionDevilDeath::Awake() {
    bodyMat = bodyRenderer->materials().front();
    headMat = headRenderer->material();
    hornMat = hornRenderer->material();
    startBodyColor = bodyMat->GetColor("_Color");
    startHeadColor = headMat->GetColor("_Color");
    startHornColor = hornMat->GetColor("_Color");
}

void MinionDevilDeath::OnDisable() {
    bodyMat->SetColor("_Color", startBodyColor);
    headMat->SetColor("_Color", startHeadColor);
    hornMat->SetColor("_Color", startHornColor);
}

void MinionDevilDeath::FlashColors() {
    for (Material* const mat : {bodyMat.get(), headMat.get(), hornMat.get()}) {
        mat->SetFloat("_HSV_S", kFlashHsv);
        mat->SetColor("_Color", Color::white());
    }
}

void MinionDevilDeath::RestoreColors() {
    for (Material* const mat : {bodyMat.get(), headMat.get(), hornMat.get()})
        mat->SetFloat("_HSV_S", kRestHsv);
    bodyMat->SetColor("_Color", startBodyColor);
    headMat->SetColor("_Color", startHeadColor);
    hornMat->SetColor("_Color", startHornColor);
}

Routine MinionDevilDeath::DeathAnim() {
    // 1. The death animation plays out, with the burst at the model.
    if (!IsActive()) co_return;
    if (enemyController->anim) enemyController->anim->SetTrigger("isDie");
    ShowBurst(PoolEntries::kDeathBurst.index, ModelPosition());
    co_await Wait(kFallSeconds);

    // 2. Sink into the ground.
    tweens().LocalMoveY(transform(), transform().position().y - kSinkDepth, kSinkSeconds);
    co_await Wait(kSinkSeconds);

    // 3. Back to the pool.
    if (IsActive()) gameObject().SetActive(false);
}

}  // namespace wb
