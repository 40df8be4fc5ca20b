#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wb {

class Button;
class Text;

// One row of the upgrade menu: what the upgrade gives now and after the next purchase, its level, its
// price and its buy button. The menu sets `level`, `price` and `index` on every refresh.
class UpgaredeUI : public Component {
public:
    Text* levelText = nullptr;
    Text* priceText = nullptr;
    Button* upgradeButton = nullptr;
    int level = 0;
    int price = 0;
    int index = 0;
    // "Health 30 → 31": the title, the value now and the value after one more purchase.
    Text* effectText = nullptr;
    std::string title;
    // The price of a purchase at level 1; each level costs as many times more.
    int unitPrice = 0;
};

}  // namespace wb
