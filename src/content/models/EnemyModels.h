#pragma once

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/models/Models.h"
#include "platform/math/Vector3.h"

namespace wb {

// How an enemy moves about: the pose picks its bob and its limbs' swing from this.
enum class EnemyGait { Walk, Trot, Hop, Roll, Hover };

// What drives a limb: legs and arms swing with the step (arms also strike), a throwing arm rises while
// the throw is held, wings flap all the time, a tail sways, a wheel rolls with the ground covered.
enum class LimbMotion { Leg, Arm, ThrowArm, Wing, Tail, Wheel };

// One moving part, a child of the body with a mesh of its own.
struct EnemyLimb {
    std::string name;
    ModelRecipe model;
    // Pivot (hip, shoulder, wing root) in the body's axes, and its rest turn in degrees.
    Vector3 position;
    Vector3 restEuler;
    LimbMotion motion = LimbMotion::Leg;
    // Place in the step cycle, in turns: a pair of legs is half a turn apart.
    float phase = 0.0f;
    // +1 on the right, -1 on the left: mirrored motions (wings, tails) turn the other way.
    float side = 1.0f;
};

// The look of one enemy kind: a body whose pivot stands on the ground (or hovers), horns, a head for the
// kinds whose death tints it apart, and limbs. The meshes are white where the material's colour shows.
struct EnemyRig {
    EnemyGait gait = EnemyGait::Walk;
    ModelRecipe body;
    // The body's pivot in the model's axes: its feet on the ground, or its centre at hovering height.
    Vector3 bodyPosition;
    ModelRecipe horn;
    // In the body's axes, or the head's when `hornOnHead`.
    Vector3 hornPosition;
    bool hornOnHead = false;
    // Empty unless the death tints a head of its own; otherwise the head is part of the body.
    ModelRecipe head;
    Vector3 headPosition;
    std::vector<EnemyLimb> limbs;
    float shadowRadius = 0.6f;
    // Step cycles per second at full run.
    float stepRate = 2.0f;
    // Height of the bob in a step (a hop for the hoppers).
    float bob = 0.05f;
    // Degrees a leg or an arm swings to either side in a step.
    float swing = 30.0f;
    // How far forward the body lunges in an attack.
    float lunge = 0.3f;
    // Wing beats per second.
    float flapRate = 6.0f;
    // Leans into a fast move (a dash).
    bool leanWithSpeed = false;
};

// The enemies' models, one distinct silhouette per kind: the Minion's horns and stubby legs, the spiked
// rolling Ball, the one-horned bat-winged FlyMinion, the Devil's separate horned head and arrow tail, the
// four-legged Dasher with its nose horn, the barrel-bodied Moli and its throwing arm, the huge-armed
// Brute with tusks, the long-eared, long-tailed little Imp, the four-winged Firefly with its antennae.
// A kind of another name gets a plain horned walker.
class EnemyModels {
public:
    // The rig of a kind; a death with a head of its own (MinionDevilDeath) gets the head apart.
    // A splitting ball (BallDeath) of any name gets the unit ball of BallRig.
    static EnemyRig Rig(const std::string& kindName, DeathKind death);
    // The splitting ball, one unit across round the model's pivot for its size to scale; the boss's is
    // `crowned`.
    static EnemyRig BallRig(const std::string& kindName, bool crowned);
};

}  // namespace wb
