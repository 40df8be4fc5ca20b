#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "run/AccessSettings.h"
#include "run/CanvasManager.h"
#include "run/PlayerData.h"

namespace wb {

struct AudioClip;
class AudioSource;
class EnemyController;
class KeyValueStore;
class RunHud;

// Owns one run of the game scene: its level number, the live enemies, the end of the run and the
// in-run buttons.
class GameManager : public Component {
public:
    static inline GameManager* gm = nullptr;
    // A device whose first scene is the game starts with this much in its wallet (the menu starts it at 0).
    static constexpr int kFirstRunWallet = 950;

    bool isGameFinish = false;
    bool isBossFight = false;
    bool isAdScene = false;
    // The run's interface: panels, banner and read-outs show what this manager tells them.
    RunHud* hud = nullptr;
    AudioSource* sound = nullptr;
    std::shared_ptr<const AudioClip> winSound;
    std::shared_ptr<const AudioClip> loseSound;
    std::vector<EnemyController*> enemies;
    int level = 0;

    // The bookkeeping of a kill, in the order the run relies on; the enemy calls it when a hit kills it.
    void EnemyKilled(EnemyController& enemy);
    void Win();
    void Lose();
    PlayerData GetData();
    // GetData for a store outside a running scene (a runner choosing the level before the scene starts).
    static PlayerData ReadData(KeyValueStore& store);

    void RestartLevel();
    void HomeButton();
    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void SoundButton();
    // Flips one of the player's presentation settings (reduced motion, vibration, colour-blind palette),
    // stores it and shows it on the settings panel; effects follow from their next play.
    void AccessSettingButton(bool AccessSettings::*setting);

    void Awake() override;
    void Start() override;

private:
    void UpdateData();
    // The run's numbers for its end panel.
    RunResult Result() const;
    void SetSound();
    void ShowAccessSettings();
    Routine WinDelay();
    Routine LoseDelay();

    bool isMuted = false;
    // Game time when the run started, for the time survived.
    double startTime = 0.0;
};

}  // namespace wb
