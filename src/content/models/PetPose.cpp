/*
 * Advances four cyclic phases and a kick blend each frame, then writes the body's position and
 * rotation and the wings' rotations outright from them. The position is computed from a rest
 * position stored once, so offsets never pile up from frame to frame. With no animator the kick
 * and the bored moves stay at zero, and the float and wing beat go on.
 */
#include "content/models/PetPose.h"

#include <algorithm>
#include <cmath>

#include "content/models/PoseWaves.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "player/PetAnimatorParams.h"

namespace wb {

namespace {

using PoseWaves::Wave;
using PoseWaves::Wrap;

constexpr float kFlapDegrees = 40.0f;
constexpr float kFloatRate = 0.7f;
constexpr float kFloatHeight = 0.08f;
constexpr float kKickDegrees = -22.0f;
constexpr float kKickBack = 0.12f;
// Full blends per second into the kick and out of it.
constexpr float kKickInRate = 12.0f;
constexpr float kKickOutRate = 4.0f;
constexpr float kLookAroundDegrees = 55.0f;
constexpr float kLookAroundRate = 0.9f;
constexpr float kHopHeight = 0.3f;
constexpr float kHopRate = 1.6f;

}  // namespace

void PetPose::Update() {
    const float dt = time().deltaTime;
    if (dt <= 0.0f) return;
    // Taken before the first write to the body below; read any later, the rest position would
    // already include a lift or kick.
    if (!restTaken) {
        bodyRest = body->localPosition();
        restTaken = true;
    }
    flapPhase = Wrap(flapPhase + flapRate * dt);
    floatPhase = Wrap(floatPhase + kFloatRate * dt);
    lookPhase = Wrap(lookPhase + kLookAroundRate * dt);
    hopPhase = Wrap(hopPhase + kHopRate * dt);

    const bool attacking = anim && anim->GetCurrentStateInfo().IsName(kAttackState);
    // The kick reaches full strength in 1/12 s and fades over 1/4 s.
    kick = Mathf::MoveTowards(kick, attacking ? 1.0f : 0.0f, dt * (attacking ? kKickInRate : kKickOutRate));

    // The nearest bored move and how far the blend has gone toward it: 1 on its odd value, 0 on the even
    // values either side.
    const float blend = anim ? anim->GetFloat(PetParams::BoredAnimation) : 0.0f;
    // Picks the nearest odd number: a blend of 2.6 gives round(0.8) = 1, so odd is 3 and bored is
    // 0.6. A blend of 0 gives -1 and a bored of 0.
    const float odd = 2.0f * std::round((blend - 1.0f) / 2.0f) + 1.0f;
    const float bored = std::clamp(1.0f - std::fabs(blend - odd), 0.0f, 1.0f);
    const bool hop = static_cast<int>(odd) % 4 == 3;

    const float lookAround = hop ? 0.0f : bored * kLookAroundDegrees * Wave(lookPhase);
    // The absolute value keeps the hop from going below rest and makes two hops per turn of
    // hopPhase.
    const float lift =
        kFloatHeight * Wave(floatPhase) + (hop ? bored * kHopHeight * std::fabs(Wave(hopPhase)) : 0.0f);
    body->SetLocalPosition(bodyRest + Vector3(0.0f, lift, -kKickBack * kick));
    body->SetLocalRotation(Quaternion::Euler(kKickDegrees * kick, lookAround, 0.0f));

    const float flap = kFlapDegrees * Wave(flapPhase);
    if (leftWing) leftWing->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, -flap));
    if (rightWing) rightWing->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, flap));
}

}  // namespace wb
