/*
 * Places the body each frame from the animator's progress and the rest position saved in Awake,
 * not from the previous frame, so no error builds up.
 */
#include "content/models/MenuHeroPose.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace wb {

namespace {

constexpr float kHopHeight = 0.7f;
constexpr float kTurnDegrees = 360.0f;

}  // namespace

void MenuHeroPose::Awake() { restPosition = transform().localPosition(); }

void MenuHeroPose::Update() {
    const bool celebrating = bodyAnim && bodyAnim->GetCurrentStateInfo().IsName("LevelUp");
    const float t = celebrating ? Mathf::Clamp01(bodyAnim->GetCurrentStateInfo().normalizedTime) : 0.0f;
    // Up and down once, turning fastest at the top.
    const float hop = std::sin(t * Mathf::PI);
    // Smoothstep: 0.25 gives 0.156 and 0.5 gives 0.5. At 1 the full 360 degrees match no turn, so
    // the end shows no jump.
    const float turn = t * t * (3.0f - 2.0f * t);
    transform().SetLocalPosition(restPosition + Vector3{0.0f, hop * kHopHeight, 0.0f});
    transform().SetLocalRotation(Quaternion::Euler(0.0f, turn * kTurnDegrees, 0.0f));
}

}  // namespace wb
