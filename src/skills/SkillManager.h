#pragma once

#include "platform/core/Component.h"

namespace wb {

class RunHud;

// Turns kills into experience-bar progress and decides when the hero levels up inside a run.
class SkillManager : public Component {
public:
    // Published by SetData, not at creation.
    static inline SkillManager* skillManager = nullptr;

    // Shows the bar and the level; the builder of the run's interface hands it over.
    RunHud* hud = nullptr;
    bool dontOpenBar = false;

    void SetData();
    void CheckExp();
};

}  // namespace wb
