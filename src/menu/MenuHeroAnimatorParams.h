#pragma once

#include <string_view>

#include "platform/animation/AnimatorParameter.h"
#include "player/HeroAnimatorParams.h"

namespace wb {

// The menu hero's body: it never runs (its pose reads the flag all the same) and celebrates a purchase.
namespace MenuHeroParams {
inline constexpr std::string_view isLevelUp = "isLevelUp";

inline constexpr AnimatorParameterDeclaration all[] = {
    BoolParameter(HeroBodyParams::isRunning),
    TriggerParameter(isLevelUp),
};
}  // namespace MenuHeroParams

}  // namespace wb
