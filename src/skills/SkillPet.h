#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "skills/MainSkill.h"

namespace wb {

// The pet skill: the first two choices each bring a pet turret to the hero's side.
class SkillPet : public Component, public MainSkill {
public:
    static constexpr int kMaxPets = 2;
    // Pets fly at this height, which they keep.
    static constexpr float kPetHeight = 2.4f;

    Template pet;
    int level = 0;

    void DoIt(float skillAmount) override;
};

}  // namespace wb
