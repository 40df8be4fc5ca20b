#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class ITurretAttack;

// A pet: keeps to one side of the hero, catches up when it falls behind, and shoots at an enemy picked
// at random from the hero's visible targets on its own cooldown. The hero and the managers exist before
// its first frame.
class PlayerTurret : public Component {
public:
    // The pets' spots: this far to the side of the hero, the first pet on -x and the second on +x.
    static constexpr float kSideOffset = 2.0f;
    // Following: beyond these distances from its spot the pet jumps there, hurries, or sets off; it
    // stops within kArriveDistance.
    static constexpr float kJumpDistance = 14.0f;
    static constexpr float kHurryDistance = 7.0f;
    static constexpr float kStartDistance = 4.0f;
    static constexpr float kArriveDistance = 2.0f;
    static constexpr float kHurrySpeed = 13.2f;
    static constexpr float kArrivedSpeed = 8.0f;
    static constexpr float kTurnSpeed = 7.0f;

    Vector3 targetPos;
    float moveSpeed = 0.0f;
    float damage = 0.0f;
    float attackDelay = 1.0f;
    float attackTimer = 0.0f;
    GameObject* player = nullptr;
    GameObject* targetEnemy = nullptr;
    bool isMove = false;
    bool canAttack = false;
    ITurretAttack* turretAttack = nullptr;
    float offSetX = 0.0f;
    float offSetZ = 0.0f;
    float dist = 0.0f;

    // Whether a pet may aim at `candidate`: it is in play and, when an enemy, not dying. A dying enemy
    // stays active through its death animation and ignores every hit, so a shot at it is wasted.
    static bool IsTarget(const GameObject& candidate);

    // Picks uniformly among the hero's visible targets that are targets (none if no entry is).
    void GetTarget();
    // Turns toward the target on the ground plane by the fraction deltaTime × speed.
    void LookTarget(const GameObject& _lookTarget, float speed);

    void Start() override;
    void Update() override;
    // Follows after everything else has moved, so it reads where the hero ended this frame.
    void LateUpdate() override;
};

}  // namespace wb
