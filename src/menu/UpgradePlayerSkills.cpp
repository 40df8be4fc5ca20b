/*
 * Runs the menu around the stored record. Awake wires the rows and draws them; a tap goes through
 * UpgradeButton to Buy, which reads the record afresh, changes it, writes it and has UpdateButtons
 * read it again and redraw. The copy in shownRecord serves only display and the buttons' state,
 * which Update sets every frame. PlayButton hands over to a routine that loads the game scene.
 */
#include "menu/UpgradePlayerSkills.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "menu/MainUpgrade.h"
#include "menu/MenuPlayerUpgradeAnim.h"
#include "menu/UpgaredeUI.h"
#include "menu/UpgradeDamage.h"
#include "menu/UpgradeHealth.h"
#include "menu/UpgradeMoreMoney.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/PlayerRecord.h"
#include "run/SceneNames.h"

namespace wb {
namespace {

// A device whose first scene is the menu starts with an empty wallet.
constexpr int kMenuFirstWallet = 0;
constexpr const char* kValueArrow = " → ";

// The product is taken in 64 bits, where two ints cannot overflow, before it is brought back to an
// int. Level 3 at a unit price of 50 costs 150.
int PriceAt(const int level, const int unitPrice) {
    return SaturatingAdd(0, static_cast<int64_t>(level) * unitPrice);
}

}  // namespace

void UpgradePlayerSkills::Awake() {
    // A time scale of 0 left behind by the game's settings panel does not carry into the menu.
    time().timeScale = 1.0f;
    damageUpgrade = upgradeObj->GetComponent<UpgradeDamage>();
    healthUpgrade = upgradeObj->GetComponent<UpgradeHealth>();
    moneyUpgrade = upgradeObj->GetComponent<UpgradeMoreMoney>();
    // The order is the row order and that of kUpgradeNames. Buy and ShowRows look upgrades up by
    // row index, so rows and upgrades must match in number.
    mainUpgrades = {damageUpgrade, healthUpgrade, moneyUpgrade};
    for (size_t r = 0; r < upgaredeUIs.size(); ++r) {
        UpgaredeUI* row = upgaredeUIs[r];
        row->index = static_cast<int>(r);
        row->upgradeButton->onClick.AddListener([this, row] { UpgradeButton(*row); });
    }
    // Unreadable text is kept aside by the reader and the menu opens on a fresh record.
    shownRecord = Record();
    // Set to the stored money before the first refresh, so the wallet appears at once instead of
    // counting up from 0.
    shownWallet = static_cast<float>(shownRecord.playerMoney);
    levelText->text = levelLabel + std::to_string(shownRecord.playerLevel);
    UpdateButtons();
}

PlayerData UpgradePlayerSkills::Record() const {
    return ReadPlayerRecord(engine().store(), DefaultPlayerRecord(kMenuFirstWallet));
}

void UpgradePlayerSkills::Update() {
    // Taps wait while a celebration plays or the run loads; the buttons show it.
    const bool busy = isBusy();
    for (UpgaredeUI* row : upgaredeUIs)
        row->upgradeButton->interactable = !busy && row->price <= shownRecord.playerMoney;
}

bool UpgradePlayerSkills::isBusy() const { return loadingStarted || playerUpgradeAnim->isUpgrade; }

void UpgradePlayerSkills::UpgradeButton(UpgaredeUI& row) {
    if (isBusy()) return;
    Buy(row.index);
}

// Does not look at isBusy, which UpgradeButton checks for taps: a direct call during a celebration
// still buys, and LevelUpAnim then starts no second one.
bool UpgradePlayerSkills::Buy(const int rowIndex) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(mainUpgrades.size())) return false;
    PlayerData data = Record();
    const MainUpgrade& upgrade = *mainUpgrades[static_cast<size_t>(rowIndex)];
    // Priced from the level just read, not from the price on the row, so the charge always fits
    // the record being changed.
    const int price = PriceAt(upgrade.LevelIn(data), upgaredeUIs[static_cast<size_t>(rowIndex)]->unitPrice);
    // A price equal to the wallet is accepted and leaves 0.
    if (price > data.playerMoney) return false;
    upgrade.Raise(data, 1.0f);
    data.playerMoney -= price;
    WritePlayerRecord(engine().store(), data);
    playerUpgradeAnim->LevelUpAnim();
    ButtonSound();
    UpdateButtons();
    return true;
}

void UpgradePlayerSkills::ButtonSound() {
    if (source) source->PlayOneShot(buttonSound);
}

void UpgradePlayerSkills::PlayButton() {
    if (loadingStarted) return;
    // Set before the routine starts, so a second tap cannot begin another load; it also keeps the
    // buy buttons off.
    loadingStarted = true;
    StartRoutine(LoadScene());
}

float UpgradePlayerSkills::loadingFill() const { return loadingBar->fillAmount; }

void UpgradePlayerSkills::UpdateButtons() {
    const PlayerData data = Record();
    ShowRows(data);
    CountWalletTo(data.playerMoney);
    shownRecord = data;
    // Run at once, after shownRecord is replaced, so the buttons follow the new prices and wallet
    // without waiting for the next frame.
    Update();
}

void UpgradePlayerSkills::ShowRows(const PlayerData& data) {
    for (UpgaredeUI* row : upgaredeUIs) {
        const MainUpgrade& upgrade = *mainUpgrades[static_cast<size_t>(row->index)];
        row->level = upgrade.LevelIn(data);
        row->price = PriceAt(row->level, row->unitPrice);
        row->levelText->text = "Level " + std::to_string(row->level);
        row->priceText->text = std::to_string(row->price);
        // The next value comes from raising a copy by the same one unit Buy uses, so the preview
        // matches the purchase and the record stays as it is. Damage of 50 reads "50 → 55".
        PlayerData next = data;
        upgrade.Raise(next, 1.0f);
        row->effectText->text =
            row->title + " " + upgrade.ValueIn(data) + kValueArrow + upgrade.ValueIn(next);
    }
}

void UpgradePlayerSkills::CountWalletTo(const int money) {
    // Stops a count still under way. shownWallet keeps the last value it reached, so a count from
    // 500 to 400 stopped at 450 continues from 450 to the new amount.
    tweens().Kill(menuMoneyText->gameObject());
    if (static_cast<float>(money) == shownWallet) {
        menuMoneyText->text = std::to_string(money);
        return;
    }
    Text* text = menuMoneyText;
    tweens()
        .Value(menuMoneyText->gameObject(), shownWallet, static_cast<float>(money), walletCountSeconds,
               [this, text](const float value) {
                   shownWallet = value;
                   text->text = std::to_string(static_cast<int>(std::lround(value)));
               })
        .OnComplete([this, text, money] {
            // Ends on the exact integer: a float cannot hold every int above 16777216, so the last
            // tweened value could be off by a little.
            shownWallet = static_cast<float>(money);
            text->text = std::to_string(money);
        });
}

Routine UpgradePlayerSkills::LoadScene() {
    playerUpgradeAnim->gameObject().SetActive(false);
    const std::shared_ptr<AsyncOperation> load = engine().scenes().LoadSceneAsync(kGameSceneName);
    loadingScreen->SetActive(true);
    while (!load->isDone) {
        // Rescaled so that the bar is full at kBuiltProgress: 0.45 shows as half, and the clamp
        // holds it at 1 beyond 0.9.
        loadingBar->fillAmount = Mathf::Clamp01(load->progress / kBuiltProgress);
        co_await NextFrame();
    }
}

}  // namespace wb
