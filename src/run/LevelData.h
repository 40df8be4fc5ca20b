#pragma once

#include <string>
#include <vector>

#include "skills/SkillType.h"

namespace wb {

struct StageData {
    // Kill quota as a running total over the whole run (20, 45, 80, ...).
    int stageEnemyCount = 0;
    std::string stageName;
    int maxEnemyCount = 0;
};

struct SkillLevelData {
    SkillType::Type skilltype = SkillType::Type::MOVESPEED;
    int _skillMaxLevel = 0;
    float _skillAmount = 0.0f;
};

// One authored level: its spawn plan, stages and skill caps.
struct LevelData {
    struct EnemyData {
        // Name of the enemy kind (for messages) and the pool its copies come from.
        std::string enemy;
        int poolIndex = 0;
        int count = 0;
    };

    int level = 1;
    int maxPlayerLevel = 0;
    float levelTime = 0.0f;
    bool hasBoss = false;
    std::vector<EnemyData> enemies;
    std::vector<StageData> stageDatas;
    std::vector<SkillLevelData> skillLevelDatas;
};

}  // namespace wb
