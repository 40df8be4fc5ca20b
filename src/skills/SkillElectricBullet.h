#pragma once

#include "platform/core/Component.h"
#include "skills/MainSkill.h"

namespace wb {

// The electric skill: from the first choice on the hero fires chaining bullets.
class SkillElectricBullet : public Component, public MainSkill {
public:
    // Times chosen.
    int level = 0;

    void DoIt(float skillAmount) override;
};

}  // namespace wb
