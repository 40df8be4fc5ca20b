#pragma once

#include <string_view>

#include "platform/animation/AnimatorParameter.h"

namespace wb {

// The parameters of a boss fighter's animator, named once here for the code that sets them and for the
// controllers the content builds from this table.
namespace BossParams {
// The three attack routines, in the order of an attack type's animIndex.
inline constexpr std::string_view Attack0 = "Attack0";
inline constexpr std::string_view Attack1 = "Attack1";
inline constexpr std::string_view Attack2 = "Attack2";
inline constexpr std::string_view isIdle = "isIdle";
inline constexpr std::string_view isDie = "isDie";
// While the boss closes in; the pose swings its legs (the enemies' pose reads the same name).
inline constexpr std::string_view isRun = "isRun";

inline constexpr AnimatorParameterDeclaration all[] = {
    TriggerParameter(Attack0), TriggerParameter(Attack1), TriggerParameter(Attack2),
    TriggerParameter(isIdle),  TriggerParameter(isDie),   BoolParameter(isRun),
};
}  // namespace BossParams

}  // namespace wb
