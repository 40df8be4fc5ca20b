#pragma once

#include <cmath>

#include "platform/math/Mathf.h"

namespace wb::PoseWaves {

// The poses count their cycles in turns: a sine over one turn, and the part of a turn a phase has reached.
inline float Wave(const float turns) { return std::sin(turns * 2.0f * Mathf::PI); }
inline float Wrap(const float turns) { return turns - std::floor(turns); }

}  // namespace wb::PoseWaves
