/*
 * Computes a turn angle and a bob phase from game time and writes both to its own transform,
 * offsetting from the position stored in Awake so the bob never drifts.
 */
#include "content/models/SpinPose.h"

#include <cmath>

#include "content/models/PoseWaves.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace wb {

void SpinPose::Awake() { restPosition = transform().localPosition(); }

void SpinPose::Update() {
    const float dt = time().deltaTime;
    // A paused frame leaves the pose as it was.
    if (dt <= 0.0f) return;
    angle = Mathf::Repeat360(angle + degreesPerSecond * dt);
    phase = std::fmod(phase + bobRate * dt, 1.0f);
    transform().SetLocalRotation(Quaternion::Euler(0.0f, angle, 0.0f));
    transform().SetLocalPosition(restPosition + Vector3(0.0f, PoseWaves::Wave(phase) * bobHeight, 0.0f));
}

}  // namespace wb
