#pragma once

#include <string_view>

#include "platform/animation/AnimatorParameter.h"

namespace wb {

// The parameters of an enemy's animator, named once here for the code that sets them and for the
// controller the content builds from this table; an animator asserts on any other name.
namespace EnemyParams {
inline constexpr std::string_view isRun = "isRun";
// A swing or a shot.
inline constexpr std::string_view Attack = "Attack";
// The flier's charge before its shot.
inline constexpr std::string_view ReadyAttack = "ReadyAttack";
// The fire bomb's throw.
inline constexpr std::string_view Attack1 = "Attack1";
inline constexpr std::string_view isDie = "isDie";

inline constexpr AnimatorParameterDeclaration all[] = {
    BoolParameter(isRun),      TriggerParameter(Attack), TriggerParameter(ReadyAttack),
    TriggerParameter(Attack1), TriggerParameter(isDie),
};
}  // namespace EnemyParams

}  // namespace wb
