#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "run/CustomEventManager.h"
#include "run/GameManager.h"
#include "run/LevelData.h"
#include "run/LevelManager.h"
#include "skills/SkillManager.h"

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
};

// What BuildManagers made; the interface it drives hangs off the managers' own fields.
struct ManagerParts {
    GameObject* managers = nullptr;
    GameManager* gm = nullptr;
    CustomEventManager* events = nullptr;
    LevelManager* levels = nullptr;
    SkillManager* skills = nullptr;
};

// The managers object (game, analytics, level, skill) with the panels, labels and bars they drive under `ui`.
inline ManagerParts BuildManagers(Scene& scene, RectTransform& ui, const ManagersOptions& options) {
    Scene::ConstructionScope scope(scene);
    ManagerParts parts;
    parts.managers = &scene.CreateGameObject("Managers");
    GameManager& gm = *(parts.gm = &parts.managers->AddComponent<GameManager>());
    gm.sound = &parts.managers->AddComponent<AudioSource>();
    parts.events = &parts.managers->AddComponent<CustomEventManager>();
    LevelManager& lm = *(parts.levels = &parts.managers->AddComponent<LevelManager>());
    SkillManager& sm = *(parts.skills = &parts.managers->AddComponent<SkillManager>());

    const auto hidden = [&ui](const char* name) -> GameObject& {
        GameObject& panel = UiFactory::CreateRect(ui, name).gameObject();
        panel.SetActive(false);
        return panel;
    };
    gm.isAdScene = options.isAdScene;
    gm.inGamePanel = &UiFactory::CreateRect(ui, "InGamePanel").gameObject();
    gm.winPanel = &hidden("WinPanel");
    gm.losePanel = &hidden("LosePanel");
    gm.settingsPanel = &hidden("SettingsPanel");
    gm.killCountText = &UiFactory::CreateText(ui, "KillCount");
    gm.moneyCountText = &UiFactory::CreateText(ui, "MoneyCount");
    gm.soundOn = &UiFactory::CreateRect(ui, "SoundOn").gameObject();
    gm.soundOff = &UiFactory::CreateRect(ui, "SoundOff").gameObject();
    gm.killedBossText = &UiFactory::CreateText(ui, "KilledBoss").gameObject();
    gm.killedBossText->SetActive(false);

    lm.allLevels = options.levels;
    lm.dontSpawn = options.dontSpawn;
    lm.maxEnemyCount = options.maxEnemyCount;
    lm.skillManager = &sm;
    lm.enemyCounterText = &UiFactory::CreateText(ui, "EnemyCounter");
    lm.nextStageText = &UiFactory::CreateText(ui, "NextStage", "Next Stage");
    lm.nextStageText->gameObject().SetActive(false);
    lm.stageText = &UiFactory::CreateText(ui, "StageText");
    lm.counterBar = &UiFactory::CreateImage(ui, "CounterBar");
    lm.counterBar->type = Image::Type::Filled;

    sm.expBar = &UiFactory::CreateImage(ui, "ExpBar");
    sm.expBar->type = Image::Type::Filled;
    sm.expBar->fillAmount = 0.0f;
    sm.playerInGameLevelText = &UiFactory::CreateText(ui, "PlayerLevel");
    return parts;
}

}  // namespace wb::test
