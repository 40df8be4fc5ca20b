#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class Animator;
class Transform;

// Moves a pet's model from its animator, on game time: the wings beat and the body floats all the time,
// the body kicks back in the "Attack" state, and the bored idles show as "BoredAnimation" nears an odd
// value (1: it looks around, 3: it hops). It sits on the model and moves only the model's children (the
// body and the wings), never the model itself, whose facing the pet's turret turns.
class PetPose : public Component {
public:
    // The states of the pet's animator, as its controller names them.
    static constexpr std::string_view kIdleState = "Idle";
    static constexpr std::string_view kAttackState = "Attack";

    Animator* anim = nullptr;
    Transform* body = nullptr;
    Transform* leftWing = nullptr;
    Transform* rightWing = nullptr;
    // Wing beats per second.
    float flapRate = 4.5f;

    void Update() override;

private:
    // Turns so far of the wing beat, the float and the two bored moves.
    float flapPhase = 0.0f;
    float floatPhase = 0.0f;
    float lookPhase = 0.0f;
    float hopPhase = 0.0f;
    // 0..1 blend toward the kick of a shot.
    float kick = 0.0f;
    Vector3 bodyRest;
    bool restTaken = false;
};

}  // namespace wb
