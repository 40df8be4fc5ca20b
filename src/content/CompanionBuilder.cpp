#include "content/CompanionBuilder.h"

#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "skills/SkillPet.h"
#include "skills/SkillRotDefender.h"

namespace wb {

void AddCompanionSkills(GameObject& skillsObj, const Content&) {
    skillsObj.AddComponent<SkillRotDefender>();
    skillsObj.AddComponent<SkillPet>();
}

}  // namespace wb
