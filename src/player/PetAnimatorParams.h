#pragma once

#include <string_view>

#include "platform/animation/AnimatorParameter.h"

namespace wb {

// The parameters of a pet's animator, named once for the code that sets them and the controller the
// content builds from this table: the shot's wind-up, and which bored idle the idle state blends toward
// (odd values are the bored moves, even ones the plain idle between them).
namespace PetParams {
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view BoredAnimation = "BoredAnimation";

inline constexpr AnimatorParameterDeclaration all[] = {
    TriggerParameter(Attack),
    FloatParameter(BoredAnimation),
};
}  // namespace PetParams

}  // namespace wb
