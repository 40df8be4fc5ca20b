#include "content/models/EnemyPose.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "content/models/PoseWaves.h"
#include "enemies/EnemyAnimatorParams.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace wb {

namespace {

using PoseWaves::Wrap;

// Even a standing enemy breathes: its step cycle runs at this share of its rate.
constexpr float kIdleRateShare = 0.35f;
constexpr float kBreathHeight = 0.012f;
constexpr float kWaddleDegrees = 5.0f;
constexpr float kLungePitchDegrees = 16.0f;
constexpr float kArmStrikeDegrees = 75.0f;
constexpr float kThrowRaiseDegrees = 165.0f;
constexpr float kChargeSquash = 0.14f;
constexpr float kChargeRearDegrees = 10.0f;
constexpr float kHopSquash = 0.12f;
constexpr float kFlapDegrees = 35.0f;
constexpr float kTailSwayDegrees = 16.0f;
constexpr float kFallDegrees = 80.0f;
constexpr float kDashLeanDegrees = 18.0f;
// Flat speeds in world units per second at which a dashing kind starts and finishes
// leaning in: well above any walk, well below the dash.
constexpr float kDashLeanFrom = 7.0f;
constexpr float kDashLeanTo = 12.0f;
// The radius of a wheel at the model's own size (a ball of size 1's); a model scaled up rolls as a wheel of
// its size does.
constexpr float kWheelRadius = 0.55f;
// Blend speeds, in full blends per second; the throwing arm rises slowly and comes down fast.
constexpr float kRunRate = 4.0f;
constexpr float kChargeRate = 3.0f;
constexpr float kRaiseRate = 2.5f;
constexpr float kFlingRate = 9.0f;
constexpr float kDashRate = 6.0f;

// The states the pose reads, by their hash: one compare of integers per state and enemy each frame, the
// name itself only compared once a hash has matched.
struct PoseState {
    std::string_view name;
    int hash = 0;
    explicit PoseState(const std::string_view stateName)
        : name(stateName),
          hash(AnimatorController::StringToHash(stateName)) {}
    bool Is(const AnimatorStateInfo& state) const { return state.nameHash == hash && state.name == name; }
};

struct PoseStates {
    PoseState attack{"Attack"};
    PoseState charge{"Charge"};
    PoseState throwing{"Throw"};
    PoseState die{"Die"};
};

const PoseStates& States() {
    static const PoseStates states;
    return states;
}

// Sine and cosine of a cycle's angle: the wave of every limb on that cycle, at any phase, follows.
struct Cycle {
    float sine = 0.0f;
    float cosine = 1.0f;

    explicit Cycle(const float turns) {
        const float angle = turns * 2.0f * Mathf::PI;
        sine = std::sin(angle);
        cosine = std::cos(angle);
    }
    // sin(a + phase) = sin a cos phase + cos a sin phase.
    float At(const EnemyPose::Limb& limb) const { return sine * limb.phaseCosine + cosine * limb.phaseSine; }
};

enum class Axis { X, Y, Z };

// rest × Quaternion::Euler of `degrees` about one axis, multiplied out: the terms of the other two axes
// are products with zero, and leaving them out changes no value (at most the sign of a zero).
Quaternion TurnedAbout(const Quaternion& r, const Axis axis, const float degrees) {
    if (degrees == 0.0f) return r;
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    const float c = std::cos(half);
    switch (axis) {
        case Axis::X: return {r.w * s + r.x * c, r.y * c + r.z * s, r.z * c - r.y * s, r.w * c - r.x * s};
        case Axis::Y: return {r.x * c - r.z * s, r.w * s + r.y * c, r.z * c + r.x * s, r.w * c - r.y * s};
        case Axis::Z: return {r.x * c + r.y * s, r.y * c - r.x * s, r.w * s + r.z * c, r.w * c - r.z * s};
    }
    return r;
}

}  // namespace

void EnemyPose::SetMotion(const EnemyRig& rig) {
    bodyPosition = rig.bodyPosition;
    gait = rig.gait;
    stepRate = rig.stepRate;
    bob = rig.bob;
    swing = rig.swing;
    lunge = rig.lunge;
    flapRate = rig.flapRate;
    leanWithSpeed = rig.leanWithSpeed;
}

void EnemyPose::OnEnable() {
    // Copies of a kind start at different points of their step, from where they stand: no draw from the
    // game's random numbers.
    lastPosition = transform().position();
    stepPhase = Wrap(lastPosition.x * 0.37f + lastPosition.z * 0.61f);
    flapPhase = stepPhase;
    rolled = 0.0f;
    run = attack = charge = raise = fall = dash = 0.0f;
    // Whatever happened to the limbs while away, the first pose sets every one.
    for (Limb& limb : limbs) limb.posedAngle = std::numeric_limits<float>::quiet_NaN();
    Apply();
}

void EnemyPose::Update() {
    const float dt = time().deltaTime;
    if (dt <= 0.0f) return;

    const Vector3 position = transform().position();
    const float speed = Vector3::FlatDistance(position, lastPosition) / dt;
    lastPosition = position;

    const bool running = anim && anim->GetBool(EnemyParams::isRun);
    run = Mathf::MoveTowards(run, running ? 1.0f : 0.0f, dt * kRunRate);
    const float rate = gait == EnemyGait::Hover ? stepRate * 0.5f
                                                : stepRate * (kIdleRateShare + (1.0f - kIdleRateShare) * run);
    stepPhase = Wrap(stepPhase + dt * rate);
    flapPhase = Wrap(flapPhase + dt * flapRate * (1.0f + 0.5f * run));
    // A spawn or a teleport jumps the enemy far in one frame: not a roll.
    const float wheelRadius = kWheelRadius * transform().localScale().x;
    if (speed < kDashLeanTo * 2.0f && wheelRadius > 0.0f) {
        // Within a turn already, the remainder is the angle itself: fmod only at each new turn.
        const float turned = rolled + speed * dt / wheelRadius * Mathf::Rad2Deg;
        rolled = turned >= 0.0f && turned < 360.0f ? turned : std::fmod(turned, 360.0f);
    }

    AnimatorStateInfo state;
    if (anim) state = anim->GetCurrentStateInfo();
    const PoseStates& states = States();
    attack = states.attack.Is(state) ? std::sin(Mathf::PI * Mathf::Clamp01(state.normalizedTime)) : 0.0f;
    charge = Mathf::MoveTowards(charge, states.charge.Is(state) ? 1.0f : 0.0f, dt * kChargeRate);
    const bool throwing = states.throwing.Is(state);
    raise = Mathf::MoveTowards(raise, throwing ? 1.0f : 0.0f, dt * (throwing ? kRaiseRate : kFlingRate));
    fall = states.die.Is(state) ? Mathf::Clamp01(state.normalizedTime) : 0.0f;
    const float dashing =
        leanWithSpeed ? Mathf::Clamp01((speed - kDashLeanFrom) / (kDashLeanTo - kDashLeanFrom)) : 0.0f;
    dash = Mathf::MoveTowards(dash, dashing, dt * kDashRate);
    Apply();
}

void EnemyPose::Apply() {
    const Cycle stepCycle(stepPhase);
    const float step = stepCycle.sine;
    float lift = 0.0f;
    float roll = 0.0f;
    float squash = charge * kChargeSquash;
    switch (gait) {
        case EnemyGait::Walk:
            lift = std::fabs(step) * bob * run;
            roll = step * kWaddleDegrees * run;
            break;
        case EnemyGait::Trot:
        case EnemyGait::Roll: lift = std::fabs(step) * bob * run; break;
        case EnemyGait::Hop: {
            // One hop per half cycle; squashed as it lands.
            const float hop = std::fabs(step);
            lift = hop * bob * run;
            squash += (1.0f - hop) * kHopSquash * run;
            break;
        }
        case EnemyGait::Hover: lift = step * bob; break;
    }
    // Breathing runs at twice the step: sin 2a = 2 sin a cos a.
    lift += 2.0f * stepCycle.sine * stepCycle.cosine * kBreathHeight * (1.0f - run);

    if (body) {
        const float pitch = attack * kLungePitchDegrees + dash * kDashLeanDegrees -
                            charge * kChargeRearDegrees - fall * kFallDegrees;
        if (pitch != bodyPitch || roll != bodyRoll) {
            bodyPitch = pitch;
            bodyRoll = roll;
            bodyTurn = Quaternion::Euler(pitch, 0.0f, roll);
        }
        body->SetLocalPosition(bodyPosition + Vector3(0.0f, lift, attack * lunge));
        body->SetLocalRotation(bodyTurn);
        body->SetLocalScale({1.0f + squash * 0.5f, 1.0f - squash, 1.0f + squash * 0.5f});
    }

    // The wing beat and the tail's sway (half the step) have cycles of their own, taken once if needed.
    std::optional<Cycle> flapCycle;
    std::optional<Cycle> swayCycle;
    for (Limb& limb : limbs) {
        if (!limb.transform) continue;
        if (limb.phaseOfSines != limb.phase) {
            const Cycle phase(limb.phase);
            limb.phaseOfSines = limb.phase;
            limb.phaseSine = phase.sine;
            limb.phaseCosine = phase.cosine;
        }
        const float wave = stepCycle.At(limb);
        float angle = 0.0f;
        Axis axis = Axis::X;
        switch (limb.motion) {
            case LimbMotion::Leg: angle = wave * swing * run; break;
            case LimbMotion::Arm: angle = wave * swing * 0.8f * run - attack * kArmStrikeDegrees; break;
            case LimbMotion::ThrowArm:
                angle = wave * swing * 0.5f * run * (1.0f - raise) - raise * kThrowRaiseDegrees;
                break;
            case LimbMotion::Wing:
                if (!flapCycle) flapCycle.emplace(flapPhase);
                angle = flapCycle->At(limb) * kFlapDegrees * limb.side;
                axis = Axis::Z;
                break;
            case LimbMotion::Tail:
                if (!swayCycle) swayCycle.emplace(stepPhase * 0.5f);
                angle = swayCycle->At(limb) * kTailSwayDegrees;
                axis = Axis::Y;
                break;
            case LimbMotion::Wheel: angle = rolled; break;
        }
        // The same angle from the same rest is the same rotation: equal floats give equal products.
        if (angle == limb.posedAngle && limb.rest == limb.posedRest) continue;
        limb.posedAngle = angle;
        limb.posedRest = limb.rest;
        limb.transform->SetLocalRotation(TurnedAbout(limb.rest, axis, angle));
    }
}

}  // namespace wb
