#pragma once

namespace wb {

class GameObject;

// How a pet shoots, beside its PlayerTurret on the same object.
class ITurretAttack {
public:
    virtual ~ITurretAttack() = default;
    virtual void Attack(float damage, GameObject& target) = 0;

protected:
    ITurretAttack() = default;
    ITurretAttack(const ITurretAttack&) = default;
    ITurretAttack& operator=(const ITurretAttack&) = default;
};

}  // namespace wb
