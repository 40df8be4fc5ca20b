#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "run/LevelData.h"

namespace wb {

class Image;
class SkillManager;
class Text;

// Turns the stored level number into a level: stages, spawning around the hero, kill quotas and the
// stage change.
class LevelManager : public Component {
public:
    static inline LevelManager* levelManager = nullptr;

    std::vector<LevelData> allLevels;
    LevelData* levelData = nullptr;
    int maxEnemyCount = 0;
    int stageMaxCount = 0;
    int stageCounter = 0;
    std::vector<StageData> stageDatas;
    Text* enemyCounterText = nullptr;
    Text* nextStageText = nullptr;
    Text* stageText = nullptr;
    Image* counterBar = nullptr;
    bool isNextStage = false;
    bool hasBoss = false;
    SkillManager* skillManager = nullptr;
    bool dontSpawn = false;

    void CheckEnemyCount();
    Vector3 FindPos(float _radius);

    void Awake() override;
    void Start() override;

private:
    Routine SpawnDelay();
    Routine NextStage();
};

}  // namespace wb
