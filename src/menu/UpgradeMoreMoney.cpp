#include "menu/UpgradeMoreMoney.h"

#include <cstdio>
#include <string>

#include "run/PlayerRecord.h"

namespace wb {

void UpgradeMoreMoney::Raise(PlayerData& data, const float skillAmount) const {
    data.moneyMultiple.moneyMultipleCount += skillAmount * kMultiplePerUnit;
    data.moneyMultiple.skillLevel = SaturatingAdd(data.moneyMultiple.skillLevel, 1);
}

std::string UpgradeMoreMoney::ValueIn(const PlayerData& data) const {
    // Tenths are what a purchase changes; "x1.2" reads as a factor.
    char text[32] = {};
    std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(data.moneyMultiple.moneyMultipleCount));
    return text;
}

}  // namespace wb
