#pragma once

#include "menu/MainUpgrade.h"

namespace wb {

// The hero's health at the start of a run: one point a unit.
class UpgradeHealth : public MainUpgrade {
public:
    void Raise(PlayerData& data, float skillAmount) const override;
    int LevelIn(const PlayerData& data) const override { return data.playerHealt.skillLevel; }
    std::string ValueIn(const PlayerData& data) const override;
};

}  // namespace wb
