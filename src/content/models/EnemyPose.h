#pragma once

#include <limits>
#include <vector>

#include "content/models/EnemyModels.h"
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace wb {

class Animator;
class Transform;

// Moves an enemy's body and limbs from its animator, on game time (it holds still while the game is
// paused): a step bob and swinging legs while "isRun", a lunge with striking arms in the "Attack" state, a
// squash while it charges ("Charge"), the throwing arm raised through "Throw" and flung down after, a fall
// in "Die"; wings flap all the time, and a kind that dashes leans into a fast move. It sits on the model
// and turns only the model's own children (the body and the limbs under it), never the model itself,
// whose place the game reads.
class EnemyPose : public Component {
public:
    struct Limb {
        Transform* transform = nullptr;
        LimbMotion motion = LimbMotion::Leg;
        float phase = 0.0f;
        float side = 1.0f;
        Quaternion rest;
        // Sine and cosine of the angle of `phaseOfSines`, kept equal to `phase` before each pose: the
        // limb's wave then follows from its cycle's sine and cosine by the sum formula.
        float phaseOfSines = 0.0f;
        float phaseSine = 0.0f;
        float phaseCosine = 1.0f;
        // The turn last given, in degrees about the limb's one axis, and the rest it turned from: a limb
        // whose angle has not moved (a standing enemy's legs, a still wheel) keeps its rotation untouched.
        // NaN until the first pose, which then always sets it.
        float posedAngle = std::numeric_limits<float>::quiet_NaN();
        Quaternion posedRest = Quaternion::identity();
    };

    Animator* anim = nullptr;
    Transform* body = nullptr;
    Vector3 bodyPosition;
    std::vector<Limb> limbs;
    EnemyGait gait = EnemyGait::Walk;
    float stepRate = 2.0f;
    float bob = 0.05f;
    float swing = 30.0f;
    float lunge = 0.3f;
    float flapRate = 6.0f;
    bool leanWithSpeed = false;

    // Takes the kind's way of moving from its rig: gait, step, bob, swing, lunge, flapping, lean.
    void SetMotion(const EnemyRig& rig);

    void OnEnable() override;
    void Update() override;

private:
    // Poses the body and the limbs; first takes the sines of any limb's phase that is new or has changed.
    void Apply();

    // Turns of the step cycle and of the wing beat so far.
    float stepPhase = 0.0f;
    float flapPhase = 0.0f;
    // Degrees a wheel has rolled.
    float rolled = 0.0f;
    // 0..1 blends toward each look.
    float run = 0.0f;
    float attack = 0.0f;
    float charge = 0.0f;
    float raise = 0.0f;
    float fall = 0.0f;
    float dash = 0.0f;
    Vector3 lastPosition;
    // The body's last pitch and roll and the rotation made of them, reused while they hold.
    float bodyPitch = 0.0f;
    float bodyRoll = 0.0f;
    Quaternion bodyTurn;
};

}  // namespace wb
