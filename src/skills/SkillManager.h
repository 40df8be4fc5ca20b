#pragma once

#include "platform/core/Component.h"

namespace wb {

class Image;
class Text;

// Turns kills into experience-bar progress and decides when the hero levels up inside a run.
class SkillManager : public Component {
public:
    // Published by SetData, not at creation.
    static inline SkillManager* skillManager = nullptr;

    Image* expBar = nullptr;
    Text* playerInGameLevelText = nullptr;
    bool dontOpenBar = false;

    void SetData();
    void CheckExp();
};

}  // namespace wb
