/*
 * Turns the values passed in by the managers into texts, bar fills and shown or hidden objects on
 * the run's screen. Texts change at once, while bars and banners can move through tweens that
 * write to them on later frames. A sliding bar starts from its current fill, so a call made
 * mid-slide carries on from where the bar stands. Banner tweens are ended through the banner
 * object, the experience slide through its stored handle. The run's coins are kept from
 * ShowRunResult until ShowWinPanel passes them on, so the result has to come first.
 */
#include "run/RunHud.h"

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

namespace wb {
namespace {

constexpr float kQuotaBarTime = 0.5f;
constexpr float kExpBarTime = 0.5f;
// The stage banner pulses twice while the hero teleports.
constexpr float kBannerPulseScale = 1.2f;
constexpr float kBannerPulseTime = 1.0f;
constexpr int kBannerPulseLoops = 2;
constexpr float kWinBannerScale = 1.2f;
constexpr float kWinBannerGrowTime = 0.5f;

// "kills/quota", written over the label's own text: the label changes at every kill, and a new string
// each time would allocate once the digits outgrow the string's inline room.
void WriteQuotaLabel(std::string& label, const int kills, const int quota) {
    // Fits the longest pair exactly: two ints of 11 characters each, the slash and the closing
    // zero make 24.
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%d/%d", kills, quota);
    // A failed snprintf returns a negative length, which becomes 0 and leaves the label empty.
    label.assign(digits, static_cast<std::size_t>(std::max(length, 0)));
}

void ShowToggle(const RunHud::AccessToggle& toggle, const std::string& name, const bool on) {
    toggle.caption->text = name + (on ? ": ON" : ": OFF");
}

}  // namespace

void RunHud::ShowFirstQuota(const int kills, const int quota) {
    WriteQuotaLabel(enemyCounterText->text, kills, quota);
    counterBar->fillAmount = 0.0f;
}

void RunHud::ShowQuota(const int kills, const int quota, GameObject& owner) {
    WriteQuotaLabel(enemyCounterText->text, kills, quota);
    Image* bar = counterBar;
    // The casts keep the fraction: 3 kills of 12 slide the bar to 0.25, where int division would
    // give 0. The quota must not be 0.
    tweens().Value(owner, bar->fillAmount, static_cast<float>(kills) / static_cast<float>(quota),
                   kQuotaBarTime, [bar](const float fill) { bar->fillAmount = fill; });
}

void RunHud::ShowStage(const int stage, const int stageCount) {
    stageText->text = "Stage " + std::to_string(stage) + "/" + std::to_string(stageCount);
}

void RunHud::HideStage() { stageText->gameObject().SetActive(false); }

void RunHud::PulseNextStageBanner() {
    GameObject& banner = nextStageText->gameObject();
    // An earlier shrink leaves the scale at 0, so the size is restored before the banner shows.
    banner.transform().SetLocalScale(Vector3::one());
    banner.SetActive(true);
    // Comes before the reduced-motion return, so a shrink still running cannot move a banner meant
    // to stand still.
    tweens().Kill(banner);
    // Reduced motion: the banner stands still.
    if (CurrentAccessSetting(engine(), &AccessSettings::reducedMotion)) return;
    // Out to 1.2 in one second and back to 1.0 in the next, so the banner ends at its normal size.
    tweens()
        .Scale(banner.transform(), kBannerPulseScale, kBannerPulseTime)
        .SetLoops(kBannerPulseLoops, LoopType::Yoyo);
}

void RunHud::ShrinkNextStageBanner() {
    GameObject& banner = nextStageText->gameObject();
    tweens().Kill(banner);
    tweens().Scale(banner.transform(), 0.0f, kNextStageShrinkSeconds);
}

void RunHud::HideNextStageBanner() { nextStageText->gameObject().SetActive(false); }

void RunHud::ShowMoney(const int money) { coinText->text = std::to_string(money); }

void RunHud::ShowLevel(const int level) { playerInGameLevelText->text = "LVL " + std::to_string(level); }

void RunHud::ShowExperience(const float fill, GameObject& owner) {
    // The old slide goes first on both paths, or its next step would overwrite the emptied bar;
    // other tweens of the owner go on.
    tweens().Kill(experienceSlide);
    if (fill == 0.0f) {
        expBar->fillAmount = 0.0f;
        return;
    }
    Image* bar = expBar;
    experienceSlide = tweens().Value(owner, bar->fillAmount, fill, kExpBarTime,
                                     [bar](const float value) { bar->fillAmount = value; });
}

void RunHud::FillExperienceBar() {
    tweens().Kill(experienceSlide);
    expBar->fillAmount = 1.0f;
}

void RunHud::ShowWinBanner() {
    killedBossText->SetActive(true);
    // Reduced motion: the banner is there at its size at once.
    if (CurrentAccessSetting(engine(), &AccessSettings::reducedMotion)) {
        killedBossText->transform().SetLocalScale(Vector3::one() * kWinBannerScale);
        return;
    }
    killedBossText->transform().SetLocalScale(Vector3::zero());
    tweens().Scale(killedBossText->transform(), kWinBannerScale, kWinBannerGrowTime);
}

void RunHud::HideWinBanner() { killedBossText->SetActive(false); }

void RunHud::HideInGamePanel() { inGamePanel->SetActive(false); }

void RunHud::ShowRunResult(const RunResult& result) {
    resultMoney = result.money;
    endScreens->ShowRunResult(result);
}

void RunHud::ShowWinPanel() { endScreens->OpenWinCanvas(resultMoney); }

void RunHud::ShowLosePanel() { endScreens->OpenLoseScreen(); }

void RunHud::ShowSettingsPanel(const bool shown) { settingsPanel->SetActive(shown); }

bool RunHud::SettingsPanelShown() const { return settingsPanel->activeSelf(); }

void RunHud::ShowSound(const bool muted) {
    soundOn->SetActive(!muted);
    soundOff->SetActive(muted);
}

void RunHud::ShowAccessSettings(const AccessSettings& settings, const bool canVibrate) {
    ShowToggle(reducedMotionToggle, "REDUCED MOTION", settings.reducedMotion);
    ShowToggle(colourBlindToggle, "COLOUR-BLIND COLOURS", settings.colourBlindPalette);
    // Set on every call, so a toggle disabled earlier takes taps again once vibration is possible.
    vibrationToggle.button->interactable = canVibrate;
    if (canVibrate) {
        ShowToggle(vibrationToggle, "VIBRATION", settings.vibration);
    } else {
        vibrationToggle.caption->text = "VIBRATION: NONE HERE";
    }
}

}  // namespace wb
