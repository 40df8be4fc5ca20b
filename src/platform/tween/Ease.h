#pragma once

namespace wb {

// The standard Penner curves. Unset is what a tween has when no ease was given: it plays as OutQuad.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for linear progress t. t = 0 gives exactly 0 and t = 1 exactly 1 for every curve; in
// between, back and elastic curves leave 0..1 on purpose. t outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

}  // namespace wb
