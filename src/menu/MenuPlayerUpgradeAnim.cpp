/*
 * Plays the purchase celebration as one timed routine, with waits between its steps and tweens
 * running across them. The flag isUpgrade is raised for its length: LevelUpAnim refuses a second
 * start by it, and the upgrade menu reads it to hold back its buy buttons. Start must have run
 * first, since it fetches the wing material, its resting colour and the buttons to rock.
 */
#include "menu/MenuPlayerUpgradeAnim.h"

#include "menu/MenuHeroAnimatorParams.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"

namespace wb {
namespace {

constexpr float kChargeScale = 2.5f;
constexpr float kChargeSeconds = 1.3f;
constexpr float kChargeShrinkSeconds = 0.4f;
constexpr float kGlowOutline = 0.1f;
// Spans the shrink and the burst (0.4 + 0.4 = 0.8), so the fade out begins just as the fade in
// ends.
constexpr float kGlowInSeconds = 0.8f;
constexpr float kBurstSeconds = 0.4f;
constexpr float kRestOutline = 0.05f;
constexpr float kGlowOutSeconds = 0.4f;
constexpr float kJiggleStep = 0.1f;
constexpr float kJiggleDegrees = 10.0f;

}  // namespace

void MenuPlayerUpgradeAnim::Start() {
    wingMat = wingRenderer->material();
    // Read before any glow changes it: this is the colour ChangeColor returns to at 0.
    startWingOutlineColor = wingMat->GetColor(MaterialProperty::OutlineColor);
    allButton = scene().FindObjectsOfType<Button>();
}

void MenuPlayerUpgradeAnim::LevelUpAnim() {
    if (isUpgrade) return;
    StartRoutine(PlayerUpgredeAnim());
}

Routine MenuPlayerUpgradeAnim::PlayerUpgredeAnim() {
    isUpgrade = true;
    anim->SetTrigger(MenuHeroParams::isLevelUp);
    // A scale tween left on the effect would fight the new one, so it is stopped before the scale
    // returns to zero.
    tweens().Kill(*firstParticle);
    firstParticle->transform().SetLocalScale(Vector3::zero());
    firstParticle->SetActive(true);
    tweens().Scale(firstParticle->transform(), kChargeScale, kChargeSeconds);
    co_await Wait(kChargeSeconds);

    tweens().Scale(firstParticle->transform(), 0.0f, kChargeShrinkSeconds);
    wingMat->SetFloat(MaterialProperty::Outline, kGlowOutline);
    tweens().Value(gameObject(), 0.0f, 1.0f, kGlowInSeconds,
                   [this](const float value) { ChangeColor(value); });
    co_await Wait(kChargeShrinkSeconds);

    ButtonJiggle();
    firstParticle->SetActive(false);
    levelUpParticle->gameObject().SetActive(true);
    levelUpParticle->Play();
    co_await Wait(kBurstSeconds);

    wingMat->SetFloat(MaterialProperty::Outline, kRestOutline);
    tweens().Value(gameObject(), 1.0f, 0.0f, kGlowOutSeconds,
                   [this](const float value) { ChangeColor(value); });
    // Cleared 2.1 seconds in (1.3 + 0.4 + 0.4), while the outline still fades for another 0.4. A
    // celebration started now reaches its own glow only after 1.3 seconds, when that fade is over.
    isUpgrade = false;
}

void MenuPlayerUpgradeAnim::ChangeColor(const float _val) {
    // Blends each channel from the resting colour at 0 to the glow at 1; a red of 0.2 is 0.6
    // halfway to 1.0.
    const float t = Mathf::Clamp01(_val);
    const Color& a = startWingOutlineColor;
    const Color& b = kGlowColor;
    wingMat->SetColor(MaterialProperty::OutlineColor, {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                                       a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
}

void MenuPlayerUpgradeAnim::ButtonJiggle() {
    for (Button* button : allButton)
        StartRoutine(ButtonsJigAnim(button->gameObject(), kJiggleStep,
                                    random().Range(-kJiggleDegrees, kJiggleDegrees)));
}

Routine MenuPlayerUpgradeAnim::ButtonsJigAnim(GameObject& _button, const float delay, const float rot) {
    Transform& rocked = _button.transform();
    tweens().LocalRotate(rocked, {0.0f, 0.0f, rot}, delay);
    co_await Wait(delay);
    tweens().LocalRotate(rocked, {0.0f, 0.0f, -rot}, delay);
    // Twice the step: one to swing across to -rot, one to rest there. With a step of 0.1 the whole
    // rock takes 0.4 seconds.
    co_await Wait(2.0f * delay);
    tweens().LocalRotate(rocked, Vector3::zero(), delay);
}

}  // namespace wb
