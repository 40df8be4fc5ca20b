#pragma once

#include "menu/MainUpgrade.h"

namespace wb {

// Bullet damage: five points a unit.
class UpgradeDamage : public MainUpgrade {
public:
    static constexpr int kDamagePerUnit = 5;

    void Raise(PlayerData& data, float skillAmount) const override;
    int LevelIn(const PlayerData& data) const override { return data.damage.skillLevel; }
    std::string ValueIn(const PlayerData& data) const override;
};

}  // namespace wb
