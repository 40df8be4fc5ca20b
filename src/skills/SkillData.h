#pragma once

#include <string>

#include "skills/SkillType.h"

namespace wb {

// One skill the menu can offer, as authored: what its entry shows and what a choice applies.
struct SkillData {
    std::string skillName;
    std::string skillExplanation;
    // Names the icon the menu draws for it.
    std::string skillImage;
    int skillId = 0;
    SkillType::Type skilltype = SkillType::Type::MOVESPEED;
    // Handed to the passive skill's DoIt at each choice.
    float skillAmount = 0.0f;
    // The cap where the level gives none.
    int maxLevel = 0;
    int level = 0;
    // The passive skill a choice applies: its place in SkillManager::mainSkills.
    int index = 0;
};

}  // namespace wb
