/*
 * Runs an enemy's hit blink and its staged death as routines on the enemy itself. Death starts
 * DeathAnim, which takes its sizes and times from Shape, recolours through ChangeColor on tween
 * updates and ends by deactivating the object. The blink alternates FlashColors and RestoreColors.
 * The body and horn materials must be set before either routine runs, as they are used without a
 * check.
 */
#include "enemies/EnemyDeath.h"

#include "enemies/EnemyController.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/tween/TweenService.h"
#include "world/ObjectPool.h"

namespace wb {

void EnemyDeath::Death() {
    if (IsActive()) StartRoutine(DeathAnim());
}

void EnemyDeath::BlinkAnim() { StartRoutine(BlinkAnimWithDelay()); }

Routine EnemyDeath::BlinkAnimWithDelay() {
    for (int flash = 0; flash < kBlinkFlashes; ++flash) {
        FlashColors();
        co_await Wait(kBlinkStepSeconds);
        RestoreColors();
        co_await Wait(kBlinkStepSeconds);
    }
}

// Starts from the current colour, not the start colour, so calls compound: two calls with 0.5 take
// a green of 1 to 0.5, then to 0.25.
void EnemyDeath::ChangeColor(const float value) {
    bodyMat->SetColor(MaterialProperty::Color,
                      Toward(bodyMat->GetColor(MaterialProperty::Color), Color::red(), value));
}

Routine EnemyDeath::DeathAnim() {
    const DeathShape shape = Shape();
    const float t = shape.step;

    // 1. Swell (and rise) while the colour turns.
    if (!IsActive()) co_return;
    // Tweens already running on this object would compete with the move and scale started below.
    tweens().Kill(gameObject());
    if (shape.rise != 0.0f)
        tweens().MoveY(transform(), transform().position().y + shape.rise, t).SetEase(Ease::OutQuint);
    tweens()
        .Value(gameObject(), 0.0f, 1.0f, t, [this](const float value) { ChangeColor(value); })
        .SetEase(Ease::OutQuint);
    // With growth 1.5, a startScale of 2 swells to 3, while the absolute form gives 1.5.
    const Vector3 grown =
        shape.growthOfStartScale ? enemyController->startScale * shape.growth : Vector3::one() * shape.growth;
    tweens().Scale(transform(), grown, t);
    co_await Wait(t);

    // 2. Shrink away and burst.
    if (shape.shrinkBeforeActiveCheck) tweens().Scale(transform(), 0.0f, t);
    // The enemy may have been deactivated during the wait; then no burst is shown.
    if (!IsActive()) co_return;
    if (!shape.shrinkBeforeActiveCheck) tweens().Scale(transform(), 0.0f, t);
    ShowBurst(shape.effectIndex, shape.burstAboveEnemy
                                     ? transform().position() + Vector3::up() * shape.burstHeight
                                     : ModelPosition());
    // Lets the shrink finish before the object disappears.
    co_await Wait(t);

    // 3. Back to the pool.
    if (IsActive()) gameObject().SetActive(false);
}

void EnemyDeath::ShowBurst(const int index, const Vector3 position) const {
    GameObject* const effect = ObjectPool::SharedInstance->GetPooledEffect(index, kBurstSeconds);
    if (effect) effect->transform().SetPosition(position);
}

Vector3 EnemyDeath::ModelPosition() const { return transform().GetChild(0).position(); }

Color EnemyDeath::Toward(const Color colour, const Color goal, const float value) {
    // Weighted so that 1 lands exactly on the goal and 0 exactly on the colour.
    const float v = Mathf::Clamp01(value);
    const float keep = 1.0f - v;
    return {colour.r * keep + goal.r * v, colour.g * keep + goal.g * v, colour.b * keep + goal.b * v,
            colour.a * keep + goal.a * v};
}

}  // namespace wb
