#pragma once

#include "platform/core/Component.h"
#include "skills/MainSkill.h"

namespace wb {

// The volley skill: each choice adds bullets to every volley.
class SkillMoreBullet : public Component, public MainSkill {
public:
    int level = 0;

    void DoIt(float skillAmount) override;
};

}  // namespace wb
