#include "skills/SkillPet.h"

namespace wb {

void SkillPet::DoIt(float) { ++level; }

}  // namespace wb
