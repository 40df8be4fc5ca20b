#pragma once

#include "content/FinalBuilder.h"
#include "content/RunHudBuilder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/CustomEventManager.h"
#include "run/FinalManager.h"
#include "run/GameManager.h"
#include "run/LevelData.h"
#include "run/LevelManager.h"
#include "run/RunHud.h"
#include "skills/SkillBulletDamage.h"
#include "skills/SkillElectricBullet.h"
#include "skills/SkillFireRate.h"
#include "skills/SkillManager.h"
#include "skills/SkillMoreBullet.h"
#include "skills/SkillMoveSpeed.h"
#include "skills/SkillPet.h"
#include "skills/SkillRotDefender.h"

#include <utility>
#include <vector>

namespace wb::test {

// A level with one spawn-plan entry and the given stages, quota and cap per stage.
inline LevelData MakeLevel(const int number, std::vector<StageData> stages, const int count = 1,
                           const int poolIndex = 0) {
    LevelData level;
    level.level = number;
    level.maxPlayerLevel = 10;
    level.enemies.push_back({"enemy", poolIndex, count});
    level.stageDatas = std::move(stages);
    return level;
}

// The knobs of the managers object; every field has the value a plain run needs.
struct ManagersOptions {
    bool isAdScene = false;
    // The level manager's levels; without any the scene runs without stages or spawning.
    std::vector<LevelData> levels;
    bool dontSpawn = false;
    // The level manager's own cap, kept by a level without stages.
    int maxEnemyCount = 0;
    // The skills the menu offers.
    std::vector<SkillData> skills;
    // The boss table of a boss level's final sequence.
    std::vector<GetFinalBoss::BossData> bosses;
};

// What BuildManagers made.
struct ManagerParts {
    GameObject* managers = nullptr;
    GameManager* gm = nullptr;
    CustomEventManager* events = nullptr;
    LevelManager* levels = nullptr;
    SkillManager* skills = nullptr;
    // The run's interface under the canvas, as the game scene builds it.
    RunHud* hud = nullptr;
    FinalManager* finalManager = nullptr;
    // Carries the seven passive skills.
    GameObject* skillsObj = nullptr;
};

// The managers object (game, analytics, level, skill) and the run's interface they drive, under `ui`.
inline ManagerParts BuildManagers(Scene& scene, RectTransform& ui, const ManagersOptions& options) {
    Scene::ConstructionScope scope(scene);
    ManagerParts parts;
    parts.managers = &scene.CreateGameObject("Managers");
    GameManager& gm = *(parts.gm = &parts.managers->AddComponent<GameManager>());
    gm.sound = &parts.managers->AddComponent<AudioSource>();
    parts.events = &parts.managers->AddComponent<CustomEventManager>();
    LevelManager& lm = *(parts.levels = &parts.managers->AddComponent<LevelManager>());
    SkillManager& sm = *(parts.skills = &parts.managers->AddComponent<SkillManager>());

    gm.isAdScene = options.isAdScene;
    lm.allLevels = options.levels;
    lm.dontSpawn = options.dontSpawn;
    lm.maxEnemyCount = options.maxEnemyCount;
    lm.skillManager = &sm;
    sm.allSkills = options.skills;
    // The seven passive skills; the companions' templates stay empty, so tests choose only the others.
    parts.skillsObj = &scene.CreateGameObject("Skills");
    parts.skillsObj->AddComponent<SkillMoveSpeed>();
    parts.skillsObj->AddComponent<SkillFireRate>();
    parts.skillsObj->AddComponent<SkillBulletDamage>();
    parts.skillsObj->AddComponent<SkillMoreBullet>();
    parts.skillsObj->AddComponent<SkillRotDefender>();
    parts.skillsObj->AddComponent<SkillPet>();
    parts.skillsObj->AddComponent<SkillElectricBullet>();
    sm.skillsObj = parts.skillsObj;
    // The game scene's own interface, so the managers drive what the player sees.
    parts.hud = &RunHudBuilder::Build(ui, {gm, lm, sm, nullptr});
    parts.finalManager = &FinalBuilder::Build(scene, lm, *parts.hud, options.bosses);
    return parts;
}

}  // namespace wb::test
