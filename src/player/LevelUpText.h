#pragma once

#include "platform/core/Component.h"

namespace wb {

// The label that pops up over the hero at a level-up.
class LevelUpText : public Component {
public:
    // The label, authored with its text; it ends each pop at scale 0, still active.
    GameObject* textObj = nullptr;

    void OpenText();
    Routine TextAnim();
};

}  // namespace wb
