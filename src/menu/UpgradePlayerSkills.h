#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "run/PlayerData.h"

namespace wb {

struct AsyncOperation;
struct AudioClip;
class AudioSource;
class Image;
class MainUpgrade;
class MenuPlayerUpgradeAnim;
class Text;
class UpgaredeUI;
class UpgradeDamage;
class UpgradeHealth;
class UpgradeMoreMoney;

// The menu between runs: it shows the wallet and the level of the next run, sells the three permanent
// upgrades (each row's price is its level times the row's unit price) and starts the run behind a loading
// screen whose bar follows the load.
//
// A purchase the wallet cannot pay does nothing, and its button shows it cannot be tapped. A purchase is
// one write of the record (upgrade and price together), so a closed app never keeps one without the
// other. While a celebration plays or the run loads, taps on the buy and play buttons start nothing.
class UpgradePlayerSkills : public Component {
public:
    // A load reports this much progress once the scene is built; the bar is full from there.
    static constexpr float kBuiltProgress = 0.9f;

    GameObject* upgradeObj = nullptr;
    UpgradeDamage* damageUpgrade = nullptr;
    UpgradeHealth* healthUpgrade = nullptr;
    UpgradeMoreMoney* moneyUpgrade = nullptr;
    std::vector<MainUpgrade*> mainUpgrades;
    // The rows, by the index of their upgrade.
    std::vector<UpgaredeUI*> upgaredeUIs;
    Text* menuMoneyText = nullptr;
    Text* levelText = nullptr;
    MenuPlayerUpgradeAnim* playerUpgradeAnim = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> buttonSound;
    GameObject* loadingScreen = nullptr;
    Image* loadingBar = nullptr;
    // Authored: how the level reads ("LEVEL " + number) and how long the wallet takes to count.
    std::string levelLabel = "LEVEL ";
    float walletCountSeconds = 0.5f;

    // The buy button of a row: ignored while a celebration plays or the run loads.
    void UpgradeButton(UpgaredeUI& row);
    // The purchase itself: when the wallet pays the row's price, raises the upgrade and takes the price in
    // one write of the record, then celebrates. Returns whether it bought. The runner's --buy calls it.
    bool Buy(int rowIndex);
    void ButtonSound();
    // Starts loading the run, once.
    void PlayButton();

    // The record as stored now, and the wallet it holds.
    PlayerData Record() const;
    int wallet() const { return shownRecord.playerMoney; }
    bool isLoading() const { return loadingStarted; }
    // The loading bar's fill, 0 before PLAY.
    float loadingFill() const;

    void Awake() override;
    void Update() override;

private:
    void UpdateButtons();
    void ShowRows(const PlayerData& data);
    void CountWalletTo(int money);
    bool isBusy() const;
    Routine LoadScene();

    PlayerData shownRecord;
    float shownWallet = 0.0f;
    bool loadingStarted = false;
};

}  // namespace wb
