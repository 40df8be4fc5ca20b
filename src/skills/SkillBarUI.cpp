/*
 * Switches each icon by exact name match; an unmatched name hides them all.
 */
#include "skills/SkillBarUI.h"

#include "platform/core/GameObject.h"

namespace wb {

void SkillBarUI::ShowIcon(const std::string& name) const {
    for (GameObject* icon : icons) icon->SetActive(icon->name == name);
}

}  // namespace wb
