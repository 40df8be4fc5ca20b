#include "content/models/HeroPose.h"

#include <cmath>

#include "content/models/PoseWaves.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "player/HeroAnimatorParams.h"

namespace wb {

namespace {

// Wing beats per second at "wingSpeed" 1; the teleport's 5 makes a fast flutter.
constexpr float kFlapsPerSecond = 1.6f;
constexpr float kFlapDegrees = 30.0f;
// Spread a little upward when still, so that the wings read from the camera above.
constexpr float kRestRollDegrees = 12.0f;
constexpr float kLeanDegrees = 14.0f;
constexpr float kDivePitchDegrees = 28.0f;
// How far the wings fold back in a dive.
constexpr float kDiveSweepDegrees = 60.0f;
constexpr float kHitRecoilDegrees = 14.0f;
constexpr float kFallDegrees = 75.0f;
// The body rises and sinks a little with each beat.
constexpr float kBobHeight = 0.05f;
// Blend speeds, in full blends per second.
constexpr float kLeanRate = 5.0f;
constexpr float kDiveRate = 4.0f;
constexpr float kHitRate = 12.0f;
constexpr float kFallRate = 1.5f;
constexpr float kAmplitudeRate = 3.0f;

}  // namespace

void HeroPose::OnEnable() {
    flapPhase = 0.0f;
    lean = dive = hit = fall = 0.0f;
    flapAmplitude = wingAnim ? Mathf::Clamp01(wingAnim->GetFloat(HeroWingParams::wingSpeed)) : 0.0f;
    Apply();
}

void HeroPose::Update() {
    const float dt = time().deltaTime;
    if (dt <= 0.0f) return;

    const float wingSpeed = wingAnim ? std::max(0.0f, wingAnim->GetFloat(HeroWingParams::wingSpeed)) : 0.0f;
    flapPhase = std::fmod(flapPhase + dt * kFlapsPerSecond * wingSpeed, 1.0f);
    flapAmplitude = Mathf::MoveTowards(flapAmplitude, Mathf::Clamp01(wingSpeed), dt * kAmplitudeRate);

    const bool running = bodyAnim && bodyAnim->GetBool(HeroBodyParams::isRunning);
    lean = Mathf::MoveTowards(lean, running ? 1.0f : 0.0f, dt * kLeanRate);
    const bool diving = wingAnim && wingAnim->GetCurrentStateInfo().IsName("Dive");
    dive = Mathf::MoveTowards(dive, diving ? 1.0f : 0.0f, dt * kDiveRate);
    const bool hurt = bodyAnim && bodyAnim->GetCurrentStateInfo().IsName("Hit");
    hit = Mathf::MoveTowards(hit, hurt ? 1.0f : 0.0f, dt * kHitRate);
    const bool dead = bodyAnim && bodyAnim->GetCurrentStateInfo().IsName("Die");
    fall = Mathf::MoveTowards(fall, dead ? 1.0f : 0.0f, dt * kFallRate);
    Apply();
}

void HeroPose::Apply() const {
    const float beat = PoseWaves::Wave(flapPhase);
    const float pitch =
        lean * kLeanDegrees + dive * kDivePitchDegrees - hit * kHitRecoilDegrees + fall * kFallDegrees;
    transform().SetLocalRotation(Quaternion::Euler(pitch, 0.0f, 0.0f));
    transform().SetLocalPosition({0.0f, beat * kBobHeight * flapAmplitude * (1.0f - fall), 0.0f});

    // The right wing reaches along +x: a positive roll lifts its tip, a positive yaw sweeps it back. The
    // left one is its mirror image.
    const float roll = (kRestRollDegrees + beat * kFlapDegrees * flapAmplitude) * (1.0f - dive);
    const float sweep = dive * kDiveSweepDegrees;
    if (rightWing) rightWing->SetLocalRotation(Quaternion::Euler(0.0f, sweep, roll));
    if (leftWing) leftWing->SetLocalRotation(Quaternion::Euler(0.0f, -sweep, -roll));
}

}  // namespace wb
