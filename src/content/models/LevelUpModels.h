#pragma once

#include "content/models/Models.h"

namespace wb::LevelUpModels {

// The edge of the level-up's shock wave: a thin white ring of radius 1 lying just above the ground, which
// the wave scales to its reach and its material tints.
ModelRecipe WaveRing();

}  // namespace wb::LevelUpModels
