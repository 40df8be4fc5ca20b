/*
 * Runs a one-time steering lesson: Start hides it if the stored flag is 1, and Update waits for
 * the first stick deflection to store that flag and switch the object off.
 */
#include "run/FirstRunHint.h"

#include "devtools/HandGestures.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/RectTransform.h"
#include "run/AccessSettings.h"

namespace wb {

void FirstRunHint::Start() {
    if (engine().store().GetInt(kFirstRunHintKey, 0) == 1) {
        gameObject().SetActive(false);
        return;
    }
    // Without the sway the lesson still shows, and Update still ends it.
    if (handArea == nullptr || swayDistance <= 0.0f || CurrentAccessSettings(engine()).reducedMotion) return;
    RectTransform* area = handArea;
    const float centre = area->anchoredPosition.x;
    // A centre of 100 and a distance of 30 sway x between 70 and 130 endlessly.
    tweens()
        .Value(gameObject(), centre - swayDistance, centre + swayDistance, swaySeconds,
               [area](const float x) { area->anchoredPosition.x = x; })
        .SetLoops(-1, LoopType::Yoyo);
}

void FirstRunHint::Update() {
    if (lesson != nullptr) lesson->SetActive(time().timeScale > 0.0f);
    if (joystick == nullptr || joystick->Direction().sqrMagnitude() == 0.0f) return;
    engine().store().SetInt(kFirstRunHintKey, 1);
    if (hand != nullptr) hand->ChangeHandVisibility(false);
    gameObject().SetActive(false);
}

bool FirstRunHint::isShowing() const {
    // With a lesson set, a pause makes this false too, as Update hides it.
    return gameObject().activeInHierarchy() && (lesson == nullptr || lesson->activeSelf());
}

}  // namespace wb
