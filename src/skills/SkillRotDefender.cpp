#include "skills/SkillRotDefender.h"

namespace wb {

void SkillRotDefender::DoIt(float) { ++level; }

}  // namespace wb
