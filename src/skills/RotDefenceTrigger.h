#pragma once

#include "platform/core/Component.h"

namespace wb {

// A ball of the rotating defender ring. Enemies it strikes are pushed along its forward axis; its circling
// and hit detection arrive with the defender skill.
class RotDefenceTrigger : public Component {};

}  // namespace wb
