#pragma once

#include "platform/core/Component.h"
#include "skills/MainSkill.h"

namespace wb {

// The fire-rate skill: each choice shortens the pause between volleys and quickens the attack move.
class SkillFireRate : public Component, public MainSkill {
public:
    int level = 0;

    void DoIt(float skillAmount) override;
};

}  // namespace wb
