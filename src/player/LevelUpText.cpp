/*
 * Pops a label up at the hero's position, holds it briefly, then shrinks it away.
 */
#include "player/LevelUpText.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"
#include "player/PlayerController.h"

namespace wb {

namespace {

constexpr float kPopStartScale = 0.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kShownSeconds = 0.5f;

}  // namespace

void LevelUpText::OpenText() { StartRoutine(TextAnim()); }

Routine LevelUpText::TextAnim() {
    transform().SetPosition(PlayerController::playerController->transform().position());
    textObj->SetActive(true);
    Transform& label = textObj->transform();
    label.SetLocalScale(Vector3::one() * kPopStartScale);
    // Ends a shrink left from an earlier pop, which would fight the new growth.
    tweens().Kill(*textObj);
    tweens().Scale(label, 1.0f, kPopSeconds).SetEase(Ease::OutCirc);
    // Includes the 0.2 s pop, leaving about 0.3 s at full size.
    co_await Wait(kShownSeconds);

    tweens().Scale(label, 0.0f, kPopSeconds);
}

}  // namespace wb
