#include "skills/SkillManager.h"

#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/LevelData.h"
#include "run/LevelManager.h"

#include <string>

namespace wb {
namespace {

constexpr float kExpBarTime = 0.5f;

// Experience that hero level `level` needs for the next: 13 at level 1, 16 at level 2, 25 at level 5.
constexpr float ExperienceToLevelUp(const int level) { return static_cast<float>(3 * level + 10); }

std::string LevelLabel(const int level) { return "LVL " + std::to_string(level); }

}  // namespace

void SkillManager::SetData() {
    scene().Publish(skillManager, this);
    playerInGameLevelText->text = LevelLabel(1);
}

void SkillManager::CheckExp() {
    const PlayerStats& stats = *PlayerController::playerController->playerStats;
    const int level = stats.playerLevel;
    const float experience = stats.experience;

    // Past the level's cap the bar stays full and no further level-up can happen in this run.
    if (level > LevelManager::levelManager->levelData->maxPlayerLevel) {
        expBar->fillAmount = 1.0f;
        return;
    }

    const float threshold = ExperienceToLevelUp(level);
    const float fill = experience / threshold;
    if (fill != 0.0f) {
        Image* bar = expBar;
        tweens().Value(gameObject(), bar->fillAmount, fill, kExpBarTime,
                       [bar](const float value) { bar->fillAmount = value; });
    } else {
        expBar->fillAmount = 0.0f;
    }

    if (experience >= threshold) {
        playerInGameLevelText->text = LevelLabel(level + 1);
        // The hero's level-up sequence starts here (unless in an ad scene) once the skill menu exists.
    }
}

}  // namespace wb
