#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "skills/SkillType.h"

namespace wb {

class Button;
class Image;
class Text;

// One entry of the skill menu, cloned from a template for each offer: both buttons choose it.
class SkillBarUI : public Component {
public:
    Button* button = nullptr;
    Button* button2 = nullptr;
    // The frame the skill's icon sits in.
    Image* skillImage = nullptr;
    Text* skillTitle = nullptr;
    // "New", or "Lv n" after n choices.
    Text* skillExplanation = nullptr;
    SkillType::Type skilltype = SkillType::Type::MOVESPEED;
    float skillAmount = 0.0f;
    int index = 0;
    // The icons drawn for the entry, one of which shows: each object is named after its icon.
    std::vector<GameObject*> icons;

    // Shows the icon of that name and hides the others.
    void ShowIcon(const std::string& name) const;
};

}  // namespace wb
