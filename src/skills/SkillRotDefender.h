#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "skills/MainSkill.h"

namespace wb {

class RotDefenceObj;

// The defender skill: builds the ring of balls around the hero on the first choice and grows it after.
class SkillRotDefender : public Component, public MainSkill {
public:
    Template rotDefenceObj;
    // The live ring; null until the first choice.
    RotDefenceObj* defenceObj = nullptr;
    int level = 0;

    void DoIt(float skillAmount) override;
};

}  // namespace wb
