#include "skills/SkillManager.h"

#include "platform/core/Scene.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/LevelData.h"
#include "run/LevelManager.h"
#include "run/RunHud.h"

namespace wb {
namespace {

// Experience that hero level `level` needs for the next: 13 at level 1, 16 at level 2, 25 at level 5.
constexpr float ExperienceToLevelUp(const int level) { return static_cast<float>(3 * level + 10); }

}  // namespace

void SkillManager::SetData() {
    scene().Publish(skillManager, this);
    hud->ShowLevel(1);
}

void SkillManager::CheckExp() {
    const PlayerStats& stats = *PlayerController::playerController->playerStats;
    const int level = stats.playerLevel;
    const float experience = stats.experience;

    // Past the level's cap the bar stays full and no further level-up can happen in this run.
    if (level > LevelManager::levelManager->levelData->maxPlayerLevel) {
        hud->FillExperienceBar();
        return;
    }

    const float threshold = ExperienceToLevelUp(level);
    hud->ShowExperience(experience / threshold, gameObject());

    if (experience >= threshold) {
        hud->ShowLevel(level + 1);
        // The hero's level-up sequence starts here (unless in an ad scene) once the skill menu exists.
    }
}

}  // namespace wb
