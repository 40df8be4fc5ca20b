#pragma once

#include "platform/core/Component.h"
#include "skills/MainSkill.h"

namespace wb {

// The damage skill: each choice adds the chosen amount to every bullet's damage.
class SkillBulletDamage : public Component, public MainSkill {
public:
    int level = 0;

    void DoIt(float skillAmount) override;
};

}  // namespace wb
