#pragma once

#include <optional>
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
    // What each level beyond the last row of the table adds.
    static constexpr float kHpPerExtraLevel = 10.0f;
    static constexpr float kDamagePerExtraLevel = 0.5f;

    float hp = 0.0f;
    float startHp = 0.0f;
    float damage = 0.0f;
    float attackRange = 0.0f;
    float moveSpeed = 0.0f;
    float attackDelay = 0.0f;
    float experience = 0.0f;
    std::vector<EnemyData> enemyDatas;

    // The numbers of level `level` from a table in ascending level order: the row of that level, else the
    // last row below it, else (every row below it) the last row extrapolated. None when the table is empty
    // or starts above the level, so the template's own values stay.
    static std::optional<EnemyData> RowForLevel(const std::vector<EnemyData>& table, int level);

    void Awake() override;
    void OnEnable() override;
};

}  // namespace wb
