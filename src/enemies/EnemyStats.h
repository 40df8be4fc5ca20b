#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wb {

// One row of an enemy kind's level table.
struct EnemyData {
    int level = 1;
    float hp = 0.0f;
    float damage = 0.0f;
    float moveSpeed = 0.0f;
};

// An enemy's numbers, scaled with the stored level number when created.
class EnemyStats : public Component {
public:
    float hp = 0.0f;
    float startHp = 0.0f;
    float damage = 0.0f;
    float attackRange = 0.0f;
    float moveSpeed = 0.0f;
    float attackDelay = 0.0f;
    float experience = 0.0f;
    std::vector<EnemyData> enemyDatas;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace wb
