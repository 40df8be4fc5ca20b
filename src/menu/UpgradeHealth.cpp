/*
 * Adds health and a level to the record given, and reads the health back as text.
 */
#include "menu/UpgradeHealth.h"

#include <string>

#include "run/PlayerRecord.h"

namespace wb {

void UpgradeHealth::Raise(PlayerData& data, const float skillAmount) const {
    // The fraction is dropped: 1.5 units add 1 point, while the level still rises by one.
    data.playerHealt.hp = SaturatingAdd(data.playerHealt.hp, static_cast<int64_t>(skillAmount));
    data.playerHealt.skillLevel = SaturatingAdd(data.playerHealt.skillLevel, 1);
}

std::string UpgradeHealth::ValueIn(const PlayerData& data) const {
    return std::to_string(data.playerHealt.hp);
}

}  // namespace wb
