#pragma once

#include "platform/math/Color.h"

namespace wb {

// Relative luminance of a colour as the web's contrast rules define it (sRGB channels linearised), 0 for
// black to 1 for white; alpha is ignored.
float RelativeLuminance(Color color);
// (lighter + 0.05) / (darker + 0.05): 1 for equal luminances, 21 for black against white. Text wants at
// least 4.5, the edge of a shape 3.
float ContrastRatio(Color a, Color b);

}  // namespace wb
