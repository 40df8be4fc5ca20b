#pragma once

#include "platform/math/Color.h"

namespace wb::ModelColors {

// Vertex colours the model recipes share. The renderer multiplies them by the material's colour: white
// takes that colour whole, the shade darkens it for undersides and folds, the eye is near black on any body.
inline constexpr Color kTinted = Color::white();
inline constexpr Color kShade{0.78f, 0.78f, 0.8f};
inline constexpr Color kEye{0.07f, 0.07f, 0.1f};

}  // namespace wb::ModelColors
