/*
 * Kick sets a strength and restarts the clock; LateUpdate turns them into a camera offset that
 * wobbles and dies away, until strength returns to 0, which marks the shake as over.
 */
#include "feel/ScreenShake.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "run/AccessSettings.h"

namespace wb {

namespace {

// The two axes wobble at unrelated rates, so the view does not trace a line or a circle.
constexpr float kSecondAxisRate = 1.37f;
constexpr float kSecondAxisPhase = 1.7f;

}  // namespace

Camera* ScreenShake::Target() {
    if (!view) view = Camera::main(scene());
    return view;
}

void ScreenShake::Kick(const float amplitude) {
    if (CurrentAccessSettings(engine()).reducedMotion) return;
    // A running shake of 0.45 counts as 0.225 at half time, so a kick of 0.2 is dropped and one of
    // 0.3 takes over.
    if (shaking() && amplitude <= strength * (1.0f - elapsed / look.seconds)) return;
    strength = amplitude;
    elapsed = 0.0f;
}

void ScreenShake::LateUpdate() {
    if (!shaking()) return;
    Camera* const camera = Target();
    elapsed += time().deltaTime;
    if (elapsed >= look.seconds) {
        strength = 0.0f;
        // Without this the view would stay at its last offset.
        if (camera) camera->viewOffset = Vector3::zero();
        return;
    }
    const float left = 1.0f - elapsed / look.seconds;
    const float size = strength * left * left;
    const float turn = 2.0f * Mathf::PI * look.frequency * elapsed;
    if (camera)
        camera->viewOffset = {size * std::sin(turn),
                              size * std::sin(turn * kSecondAxisRate + kSecondAxisPhase), 0.0f};
}

}  // namespace wb
