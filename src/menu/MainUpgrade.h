#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "run/PlayerData.h"

namespace wb {

// A permanent upgrade the menu sells: it raises one upgrade record of a player record the menu has read,
// and the menu stores that record whole with the price taken, so a purchase is one write. The menu's rows
// are the three upgrades in the order of kUpgradeNames, which is also each one's index.
class MainUpgrade : public Component {
public:
    static constexpr int kUpgradeCount = 3;
    // The names the runner's --buy and the content's rows use, by index.
    static constexpr std::string_view kUpgradeNames[kUpgradeCount] = {"damage", "health", "money"};

    // The upgrade raised by `skillAmount` units in `data`, and its level by one.
    virtual void Raise(PlayerData& data, float skillAmount) const = 0;
    virtual int LevelIn(const PlayerData& data) const = 0;
    // What the upgrade gives in `data`, as the menu shows it ("55", "x1.2").
    virtual std::string ValueIn(const PlayerData& data) const = 0;
};

}  // namespace wb
