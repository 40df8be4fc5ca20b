#pragma once

#include <string_view>

#include "platform/animation/AnimatorParameter.h"

namespace wb {

// The parameters of the hero's two animators, named once here for the code that sets them and for the
// controllers the content builds from these tables. An animator asserts on any name its controller lacks,
// so a misspelt name fails at once instead of making a hero that never runs.

// The body: its local velocity, an attack speed, running, and the one-shot moves (a hit, death, an attack,
// the teleport's jump and landing).
namespace HeroBodyParams {
inline constexpr std::string_view x = "x";
inline constexpr std::string_view z = "z";
inline constexpr std::string_view attackSpeed = "attackSpeed";
inline constexpr std::string_view isRunning = "isRunning";
inline constexpr std::string_view isHit = "isHit";
inline constexpr std::string_view isDie = "isDie";
inline constexpr std::string_view isAttack = "isAttack";
inline constexpr std::string_view isJump = "isJump";
inline constexpr std::string_view isJumpDown = "isJumpDown";

inline constexpr AnimatorParameterDeclaration all[] = {
    FloatParameter(x),          FloatParameter(z),        FloatParameter(attackSpeed, 1.0f),
    BoolParameter(isRunning),   TriggerParameter(isHit),  TriggerParameter(isDie),
    TriggerParameter(isAttack), TriggerParameter(isJump), TriggerParameter(isJumpDown),
};
}  // namespace HeroBodyParams

// The wings: how fast they beat, folding back into a dive and flying again.
namespace HeroWingParams {
inline constexpr std::string_view wingSpeed = "wingSpeed";
inline constexpr std::string_view isDive = "isDive";
inline constexpr std::string_view isIdle = "isIdle";

inline constexpr AnimatorParameterDeclaration all[] = {
    FloatParameter(wingSpeed, 1.0f),
    TriggerParameter(isDive),
    TriggerParameter(isIdle),
};
}  // namespace HeroWingParams

}  // namespace wb
