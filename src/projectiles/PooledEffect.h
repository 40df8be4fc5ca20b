#pragma once

#include "platform/math/Vector3.h"

namespace wb {

class GameObject;

// Shows the pooled effect `_index` at `position` for `_delay` seconds. An exhausted pool that may not grow
// hands out nothing: the effect is then simply not shown, and null comes back.
GameObject* ShowPooledEffect(int _index, float _delay, Vector3 position);

}  // namespace wb
