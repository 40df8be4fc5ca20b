#include "player/PlayerStats.h"

#include <cmath>
#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/core/Assert.h"
#include "platform/render/ParticleEffect.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Slider.h"
#include "player/PlayerController.h"
#include "run/GameManager.h"
#include "run/RunHud.h"

namespace wb {

namespace {

// Both read-outs animate over half a second.
constexpr float kReadoutTweenSeconds = 0.5f;

// Truncates toward zero and saturates at the int range, so a huge value can neither wrap nor be undefined.
int TruncateSaturated(const double value) {
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    if (!(value < kMax)) return std::numeric_limits<int>::max();
    if (!(value > kMin)) return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(value));
}

}  // namespace

void PlayerStats::Awake() {
    WB_ASSERT(PlayerController::playerController,
              "the hero controller publishes itself before its stats load");
    SetData();
    PlayerController::playerController->hpSlider->SetValue(1.0f);
}

void PlayerStats::SetData() {
    CoinText(0.0f);
    // An ad scene shows the hero as authored, whatever the device has bought.
    if (GameManager::gm->isAdScene) return;
    const PlayerData data = GameManager::gm->GetData();
    hp = static_cast<float>(data.playerHealt.hp);
    moneyMultiple = data.moneyMultiple.moneyMultipleCount;
    bulletDamage = static_cast<float>(data.damage.bulletDamage);
}

void PlayerStats::SetMoney(const int _coin, const bool playSound) {
    PlayerController& player = *PlayerController::playerController;
    if (playSound) player.source->PlayOneShot(player.pickMoneySound);
    const float gain = moneyMultiple * static_cast<float>(_coin);
    const int oldMoney = money;
    // A wallet at the top of the int range stays there rather than wrapping round to a debt.
    money = TruncateSaturated(static_cast<double>(money) + std::trunc(static_cast<double>(gain)));
    tweens()
        .Value(gameObject(), static_cast<float>(oldMoney), static_cast<float>(money), kReadoutTweenSeconds,
               [this](const float value) { CoinText(value); })
        .SetEase(Ease::Linear);
}

void PlayerStats::SetHeal(const float _healCount) {
    const PlayerController& player = *PlayerController::playerController;
    // A heal already flying when the hero died must not lift a lost run's health off zero.
    if (player.isDead) return;
    if (_healCount > 0.0f && healParticle) healParticle->Play();
    hp += _healCount;
    if (hp > player.startHp) hp = player.startHp;
    // From wherever the bar stands now, so a hit during a running slide carries on from there.
    const float from = player.hpSlider->value() * player.startHp;
    tweens()
        .Value(gameObject(), from, hp, kReadoutTweenSeconds,
               [this](const float value) { AddHealBarAnim(value); })
        .SetEase(Ease::Linear);
}

void PlayerStats::CoinText(const float val) { GameManager::gm->hud->ShowMoney(TruncateSaturated(val)); }

void PlayerStats::AddHealBarAnim(const float val) {
    const PlayerController& player = *PlayerController::playerController;
    // A slide from a hit just before the lethal one must not lift a dead hero's bar off empty.
    if (player.isDead) return;
    player.hpSlider->SetValue(val / player.startHp);
}

}  // namespace wb
