#pragma once

#include "platform/math/Vector2.h"

namespace wb {

struct BotSkill;

// Moves the stick from `stick` toward `wanted` as far as a thumb can in `seconds`: its direction turns by
// at most the skill's turn rate and its length changes by at most its length rate. A stick at rest takes
// the wanted direction at once (the thumb lands where it means to go) and only its length grows.
Vector2 MoveStick(Vector2 stick, Vector2 wanted, float seconds, const BotSkill& skill);

}  // namespace wb
