#pragma once

#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace wb {

// The game's turning rule: `who` turns toward `point` on the ground plane, by the fraction
// deltaTime × speed of the way from its rotation to the one that looks along the flat direction.
// A flat direction that is approximately zero (the point straight above or below) changes nothing.
void TurnToward(Transform& who, Vector3 point, float deltaTime, float speed);
// The same for a caller that has just read who's position (`from`), which it need not read again.
void TurnToward(Transform& who, Vector3 from, Vector3 point, float deltaTime, float speed);

}  // namespace wb
