#pragma once

#include "menu/MainUpgrade.h"

namespace wb {

// The factor on every money gain of a run: a tenth a unit, in single precision.
class UpgradeMoreMoney : public MainUpgrade {
public:
    static constexpr float kMultiplePerUnit = 0.1f;

    void Raise(PlayerData& data, float skillAmount) const override;
    int LevelIn(const PlayerData& data) const override { return data.moneyMultiple.skillLevel; }
    std::string ValueIn(const PlayerData& data) const override;
};

}  // namespace wb
