#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "run/LevelData.h"

namespace wb {

class FinalManager;
class RunHud;
class SkillManager;

// Turns the stored level number into a level: stages, spawning around the hero, kill quotas and the
// stage change.
class LevelManager : public Component {
public:
    static inline LevelManager* levelManager = nullptr;

    // Enemies come into play, and come back after a stage change, on this circle around the hero.
    static constexpr float kSpawnRadius = 20.0f;

    std::vector<LevelData> allLevels;
    LevelData* levelData = nullptr;
    int maxEnemyCount = 0;
    int stageMaxCount = 0;
    int stageCounter = 0;
    std::vector<StageData> stageDatas;
    // Shows the kill counter and its bar, the stage label and the stage-change banner.
    RunHud* hud = nullptr;
    // Takes over after the last stage of a boss level.
    FinalManager* finalManager = nullptr;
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
    float SpawnRadius() const;
};

}  // namespace wb
