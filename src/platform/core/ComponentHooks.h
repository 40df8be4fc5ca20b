#pragma once

#include <cstdint>
#include <type_traits>

namespace wb {

class Collider;
class Component;
struct Collision;

// The per-frame and contact hooks a component's class overrides. The scene's passes and the physics
// world's contact delivery skip components whose hook is the empty default: most components of a crowd
// have no FixedUpdate, LateUpdate or OnTriggerStay, and walking them costs more than the calls they make.
namespace ComponentHook {
inline constexpr uint8_t FixedUpdate = 1u << 0;
inline constexpr uint8_t Update = 1u << 1;
inline constexpr uint8_t LateUpdate = 1u << 2;
inline constexpr uint8_t TriggerEnter = 1u << 3;
inline constexpr uint8_t TriggerStay = 1u << 4;
inline constexpr uint8_t TriggerExit = 1u << 5;
inline constexpr uint8_t CollisionEnter = 1u << 6;
inline constexpr uint8_t All = 0x7f;
}  // namespace ComponentHook

namespace detail {

// A hook counts as the default only when `&T::hook` is visibly Component's own; an override that cannot be
// seen from here (private, protected, overloaded) counts as overridden, which only costs a call.
template <typename T>
constexpr uint8_t HooksOverriddenBy() {
    uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
        hooks |= ComponentHook::FixedUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
        hooks |= ComponentHook::Update;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
        hooks |= ComponentHook::LateUpdate;
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>;
                  })
        hooks |= ComponentHook::TriggerEnter;
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
                  })
        hooks |= ComponentHook::TriggerStay;
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>;
                  })
        hooks |= ComponentHook::TriggerExit;
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::OnCollisionEnter),
                                              void (Component::*)(const Collision&)>;
                  })
        hooks |= ComponentHook::CollisionEnter;
    return hooks;
}

}  // namespace detail
}  // namespace wb
