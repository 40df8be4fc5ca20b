#pragma once

namespace wb {

// The permanent upgrades, the wallet and the next level's number: the game's stored progress.
struct PlayerHealth {
    int hp = 30;
    int skillLevel = 1;
};

struct MoneyMultiple {
    float moneyMultipleCount = 1.0f;
    int skillLevel = 1;
};

struct Damage {
    int bulletDamage = 50;
    int skillLevel = 1;
};

struct PlayerData {
    PlayerHealth playerHealt;
    MoneyMultiple moneyMultiple;
    Damage damage;
    int playerMoney = 0;
    int playerLevel = 1;

    PlayerData() = default;
    PlayerData(PlayerHealth _playerHealt, MoneyMultiple _moneyMultiple, Damage _damage, int _money,
               int _level)
        : playerHealt(_playerHealt),
          moneyMultiple(_moneyMultiple),
          damage(_damage),
          playerMoney(_money),
          playerLevel(_level) {}
};

}  // namespace wb
