#pragma once

#include <string>

namespace wb {

enum class AnimatorParameterType { Float, Bool, Trigger };

// A parameter declared on a controller, with the value every animator starts from (and returns to when
// its object is reactivated).
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    bool defaultBool = false;
};

}  // namespace wb
