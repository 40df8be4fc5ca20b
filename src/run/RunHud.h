#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "run/AccessSettings.h"
#include "run/CanvasManager.h"

namespace wb {

class Button;
class FloatingJoystick;
class Image;
class Text;

// The run's interface: it shows what the managers tell it (quota, stage, coins, the hero's level and
// experience, the banners, the panels, the sound icons) and decides nothing itself; the managers keep the
// rules. BuildRunHud makes it and its parts, on the screen canvas.
class RunHud : public Component {
public:
    // The seconds the stage banner takes to shrink away, which the stage change waits for.
    static constexpr float kNextStageShrinkSeconds = 1.0f;

    GameObject* inGamePanel = nullptr;
    GameObject* winPanel = nullptr;
    GameObject* losePanel = nullptr;
    GameObject* settingsPanel = nullptr;
    Text* killCountText = nullptr;
    Text* moneyCountText = nullptr;
    Button* muteButton = nullptr;
    GameObject* soundOn = nullptr;
    GameObject* soundOff = nullptr;
    // The settings panel's toggles of the presentation settings and their captions.
    struct AccessToggle {
        Button* button = nullptr;
        Text* caption = nullptr;
    };
    AccessToggle reducedMotionToggle;
    AccessToggle vibrationToggle;
    AccessToggle colourBlindToggle;
    GameObject* killedBossText = nullptr;
    Text* enemyCounterText = nullptr;
    Text* nextStageText = nullptr;
    Text* stageText = nullptr;
    Image* counterBar = nullptr;
    // The boss's health bar in the quota bar's place: its frame, hidden until the boss fight, and its fill.
    Image* bossHpBarImage = nullptr;
    Image* bossHpBar = nullptr;
    Text* coinText = nullptr;
    Image* expBar = nullptr;
    Text* playerInGameLevelText = nullptr;
    // The hero's parts on the screen: the stick it steers by and the teleport's white cover.
    FloatingJoystick* joystick = nullptr;
    Image* teleportBG = nullptr;
    // Animates the end panels and shows the run's numbers on them (the win panel's kill and coin counts
    // above are two of its texts).
    CanvasManager* endScreens = nullptr;

    // Kills against the stage's quota: the counter at once, the bar from empty.
    void ShowFirstQuota(int kills, int quota);
    // Kills against the stage's quota: the counter at once, the bar sliding there from where it stands.
    // Each slide belongs to the object of the manager that asks (`owner`), so cancelling that object's
    // tweens stops it, as the rules expect of their own bars.
    void ShowQuota(int kills, int quota, GameObject& owner);
    void ShowStage(int stage, int stageCount);
    void HideStage();
    // The stage-change banner: it pulses (stands still with reduced motion), shrinks away, goes.
    void PulseNextStageBanner();
    void ShrinkNextStageBanner();
    void HideNextStageBanner();
    void ShowMoney(int money);
    // The hero's level inside the run, as "LVL n".
    void ShowLevel(int level);
    // The experience bar slides to `fill` on `owner` (0 empties it at once); a slide still under way, held
    // by the skill menu's pause for instance, is dropped, so it never refills a bar emptied since.
    void ShowExperience(float fill, GameObject& owner);
    void FillExperienceBar();
    // The win banner grows in at the win (is there at once with reduced motion) and goes when the win
    // panel opens.
    void ShowWinBanner();
    void HideWinBanner();
    void HideInGamePanel();
    // The end panels' numbers of the run, filled in before a panel opens; the win panel counts the
    // coins up.
    void ShowRunResult(const RunResult& result);
    void ShowWinPanel();
    void ShowLosePanel();
    void ShowSettingsPanel(bool shown);
    bool SettingsPanelShown() const;
    void ShowSound(bool muted);
    // Each toggle says its setting and whether it is on; where the device has no motor the vibration
    // toggle says so and takes no taps.
    void ShowAccessSettings(const AccessSettings& settings, bool canVibrate);

private:
    int resultMoney = 0;
    Tween experienceSlide;
};

}  // namespace wb
