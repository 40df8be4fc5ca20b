/*
 * Adds bullet damage and a level to the record given, and reads the damage back as text.
 */
#include "menu/UpgradeDamage.h"

#include <string>

#include "run/PlayerRecord.h"

namespace wb {

void UpgradeDamage::Raise(PlayerData& data, const float skillAmount) const {
    // Multiplied before the fraction is dropped: 1 unit adds 5, half a unit 2.
    data.damage.bulletDamage =
        SaturatingAdd(data.damage.bulletDamage, static_cast<int64_t>(skillAmount * kDamagePerUnit));
    data.damage.skillLevel = SaturatingAdd(data.damage.skillLevel, 1);
}

std::string UpgradeDamage::ValueIn(const PlayerData& data) const {
    return std::to_string(data.damage.bulletDamage);
}

}  // namespace wb
