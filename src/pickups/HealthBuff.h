#pragma once

#include "platform/core/Component.h"

namespace wb {

// Marks the healing buff's template; it has no state and no behaviour of its own.
class HealthBuff : public Component {};

}  // namespace wb
