#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"
#include "skills/MainSkill.h"

namespace wb {

class RotDefenceObj;

// The defender skill: builds the ring of balls around the hero on the first choice and grows it after.
class SkillRotDefender : public Component, public MainSkill {
public:
    // Where the ring sits on the hero.
    static constexpr Vector3 kRingPosition{0.0f, 0.35f, 0.0f};

    Template rotDefenceObj;
    // The live ring; null until the first choice.
    RotDefenceObj* defenceObj = nullptr;
    int level = 0;

    void DoIt(float skillAmount) override;

private:
    void CreateRing();
};

}  // namespace wb
