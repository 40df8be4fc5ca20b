#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "run/PlayerData.h"

namespace wb {

struct AudioClip;
class AudioSource;
class Button;
class EnemyController;
class KeyValueStore;
class Text;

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
    GameObject* winPanel = nullptr;
    GameObject* losePanel = nullptr;
    GameObject* inGamePanel = nullptr;
    GameObject* settingsPanel = nullptr;
    Text* killCountText = nullptr;
    Text* moneyCountText = nullptr;
    AudioSource* sound = nullptr;
    std::shared_ptr<const AudioClip> winSound;
    std::shared_ptr<const AudioClip> loseSound;
    std::vector<EnemyController*> enemies;
    int level = 0;
    Button* muteButton = nullptr;
    GameObject* soundOn = nullptr;
    GameObject* soundOff = nullptr;
    GameObject* killedBossText = nullptr;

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

    void Awake() override;
    void Start() override;

private:
    void UpdateData();
    void SetSound();
    Routine WinDelay();
    Routine LoseDelay();

    bool isMuted = false;
};

}  // namespace wb
