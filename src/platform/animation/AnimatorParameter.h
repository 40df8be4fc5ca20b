#pragma once

#include <string>
#include <string_view>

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

// A parameter as the code that sets it declares it: a constexpr table of these, beside that code, is the
// one list of a controller's names (AnimatorController's constructor takes it), so the code and the
// controller cannot drift apart.
struct AnimatorParameterDeclaration {
    std::string_view name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    bool defaultBool = false;
};

constexpr AnimatorParameterDeclaration FloatParameter(const std::string_view name,
                                                      const float defaultValue = 0.0f) {
    return {name, AnimatorParameterType::Float, defaultValue, false};
}

constexpr AnimatorParameterDeclaration BoolParameter(const std::string_view name,
                                                     const bool defaultValue = false) {
    return {name, AnimatorParameterType::Bool, 0.0f, defaultValue};
}

constexpr AnimatorParameterDeclaration TriggerParameter(const std::string_view name) {
    return {name, AnimatorParameterType::Trigger, 0.0f, false};
}

}  // namespace wb
