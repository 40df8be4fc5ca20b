#pragma once

#include "platform/core/Component.h"
#include "skills/MainSkill.h"

namespace wb {

// The speed skill: each choice makes the hero move faster by the chosen amount.
class SkillMoveSpeed : public Component, public MainSkill {
public:
    int level = 0;

    void DoIt(float skillAmount) override;
};

}  // namespace wb
