#pragma once

namespace wb {

class EnemyController;

// An enemy's attack behaviour, beside its controller on the same object.
class IAttack {
public:
    virtual ~IAttack() = default;
    virtual void Attack(float _damage) = 0;

    // Assigned by the controller when it is created.
    EnemyController* enemyController = nullptr;
};

}  // namespace wb
