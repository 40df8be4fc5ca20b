#pragma once

#include "platform/math/Vector2.h"

namespace wb {

struct BotSkill;
struct BotView;

// Where a good thumb would steer, given only what it saw: a unit heading on the ground plane, or zero to
// stand. It pictures each of the skill's headings (and standing) for a second ahead and takes the one that
// costs least: closing on an enemy's reach, a dash lane, a shot's path, a burning patch or a bomb's
// landing spot costs much; leaving the crowd out of the auto-fire's reach, turning sharply, and, when hurt,
// staying away from a heal (or from a closed chest) cost a little. `heading` is where the stick points now.
// With nothing in view it stands and lets the crowd come. Deterministic: ties go to the first heading in a
// fixed order.
Vector2 ChooseHeading(const BotView& view, Vector2 heading, const BotSkill& skill);

}  // namespace wb
