#include "run/GameManager.h"

#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/DevicePreferences.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/CustomEventManager.h"
#include "run/LevelManager.h"
#include "run/PlayerRecord.h"
#include "run/RunHud.h"
#include "run/SceneNames.h"
#include "skills/SkillManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace wb {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kWinBonusPerLevel = 100;

// Saturates at the int range, for a stored level past what any run reaches.
int WinBonus(const int level) {
    const int64_t bonus = static_cast<int64_t>(level) * kWinBonusPerLevel;
    return static_cast<int>(std::min<int64_t>(bonus, std::numeric_limits<int>::max()));
}

// The end panels, and the end-of-level report with them, come this long after the run ends.
constexpr float kWinPanelDelay = 1.5f;
constexpr float kLosePanelDelay = 3.0f;

}  // namespace

void GameManager::Awake() {
    scene().Publish(gm, this);
    time().targetFrameRate = kTargetFrameRate;
    // A scene loaded while the settings panel had paused the game starts unpaused.
    time().timeScale = 1.0f;
}

void GameManager::Start() {
    startTime = time().time;
    level = GetData().playerLevel;
    isMuted = engine().store().GetInt(kMutedKey, 0) == 1;
    SetSound();
    ShowAccessSettings();
    CustomEventManager::instance->StartLevel(level);
}

PlayerData GameManager::GetData() { return ReadData(engine().store()); }

PlayerData GameManager::ReadData(KeyValueStore& store) {
    return ReadPlayerRecord(store, DefaultPlayerRecord(kFirstRunWallet));
}

void GameManager::EnemyKilled(EnemyController& enemy) {
    // The live list must be right before the level manager counts the kill, and the stage is checked
    // before the pickups drop; the death comes last.
    if (const auto found = std::find(enemies.begin(), enemies.end(), &enemy); found != enemies.end())
        enemies.erase(found);
    PlayerController& hero = *PlayerController::playerController;
    hero.playerStats->experience += enemy.enemyStats->experience;
    hero.deadEnemyCount += 1;
    // A scene without levels has no skill set-up.
    if (SkillManager::skillManager) SkillManager::skillManager->CheckExp();
    LevelManager::levelManager->CheckEnemyCount();
    enemy.GetBuff();
    enemy.Die();
}

void GameManager::Win() {
    if (isGameFinish) return;
    LevelManager::levelManager->dontSpawn = true;
    isGameFinish = true;

    PlayerController::playerController->StopForRunEnd();

    if (!isAdScene) hud->ShowWinBanner();
    StartRoutine(WinDelay());
}

Routine GameManager::WinDelay() {
    PlayerController& hero = *PlayerController::playerController;
    // The bonus goes through the money multiplier like every other gain, without the coin sound.
    hero.playerStats->SetMoney(WinBonus(level), false);
    // A record edited up to the top of the int range stays there rather than wrapping round.
    if (level < std::numeric_limits<int>::max()) level += 1;
    UpdateData();
    hud->HideInGamePanel();
    hud->ShowRunResult(Result());

    co_await Wait(kWinPanelDelay);

    CustomEventManager::instance->EndLevel(true);
    if (!isAdScene) hud->HideWinBanner();
    sound->PlayOneShot(winSound);
    hud->ShowWinPanel();
}

void GameManager::Lose() {
    if (isGameFinish) return;
    isGameFinish = true;
    StartRoutine(LoseDelay());
}

Routine GameManager::LoseDelay() {
    hud->HideInGamePanel();
    // An ad scene keeps the store as it was; `level` is unchanged, so a loss replays the same level.
    if (!isAdScene) UpdateData();
    hud->ShowRunResult(Result());

    co_await Wait(kLosePanelDelay);

    CustomEventManager::instance->EndLevel(false);
    sound->PlayOneShot(loseSound);
    hud->ShowLosePanel();
}

RunResult GameManager::Result() const {
    const PlayerController& hero = *PlayerController::playerController;
    const LevelManager* levels = LevelManager::levelManager;
    return {hero.deadEnemyCount, hero.playerStats->money, static_cast<float>(time().time - startTime),
            levels ? levels->stageCounter : 0, levels ? levels->stageMaxCount : 0};
}

void GameManager::UpdateData() {
    PlayerData data = GetData();
    data.playerMoney =
        SaturatingAdd(data.playerMoney, PlayerController::playerController->playerStats->money);
    data.playerLevel = level;
    WritePlayerRecord(engine().store(), data);
}

void GameManager::RestartLevel() { engine().scenes().LoadScene(engine().activeScene()->buildIndex()); }

void GameManager::HomeButton() {
    SceneManager& scenes = engine().scenes();
    // A test scene without the menu replays the level rather than failing.
    if (scenes.BuildIndexOf(kMenuSceneName) >= 0) {
        scenes.LoadScene(kMenuSceneName);
    } else {
        RestartLevel();
    }
}

void GameManager::OpenSettingsPanel() {
    // The device's preference may have changed while the game ran.
    ShowAccessSettings();
    hud->ShowSettingsPanel(true);
    time().timeScale = 0.0f;
}

void GameManager::CloseSettingsPanel() {
    hud->ShowSettingsPanel(false);
    // A skill menu behind the panel keeps the game paused until a skill is chosen.
    const bool skillMenuOpen = SkillManager::skillManager && SkillManager::skillManager->IsMenuOpen();
    time().timeScale = skillMenuOpen ? 0.0f : 1.0f;
}

void GameManager::SoundButton() {
    isMuted = !isMuted;
    SetSound();
}

void GameManager::SetSound() {
    engine().audio().SetPaused(isMuted);
    engine().store().SetInt(kMutedKey, isMuted ? 1 : 0);
    hud->ShowSound(isMuted);
}

void GameManager::AccessSettingButton(bool AccessSettings::*const setting) {
    const AccessSettings current = CurrentAccessSettings(engine());
    WriteAccessSetting(engine().store(), setting, !(current.*setting));
    ShowAccessSettings();
}

void GameManager::ShowAccessSettings() {
    hud->ShowAccessSettings(CurrentAccessSettings(engine()), engine().device().canVibrate());
}

}  // namespace wb
