/*
 * Builds the controller's tables and resolves names to indices, so that states, conditions and
 * transitions refer to one another by position. Parameters and states are only appended, which
 * keeps indices already handed out valid. Parameters are added through Declare, which finds a name
 * or appends it, while Declared also expects it to exist already. States must be added before the
 * transitions, speeds or behaviours that name them.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Assert.h"

namespace wb {

AnimatorController::AnimatorController(const std::span<const AnimatorParameterDeclaration> declared) {
    for (const AnimatorParameterDeclaration& d : declared) {
        // Declare may grow parameterList, so the reference is taken from the index it returns. A
        // name listed twice keeps one entry and ends with the later default.
        AnimatorParameter& parameter = parameterList[static_cast<size_t>(Declare(d.name, d.type))];
        parameter.defaultFloat = d.defaultFloat;
        parameter.defaultBool = d.defaultBool;
    }
}

// Leaves the defaults of a known name alone; callers that carry a default write it through the
// returned index.
int AnimatorController::Declare(const std::string_view name, const AnimatorParameterType type) {
    const int found = FindParameter(name);
    if (found >= 0) {
        WB_ASSERT(parameterList[static_cast<size_t>(found)].type == type,
                  "an animator parameter is used as two different kinds");
        return found;
    }
    AnimatorParameter parameter;
    parameter.name = std::string(name);
    parameter.type = type;
    parameterList.push_back(std::move(parameter));
    // Entry i here must describe entry i of parameterList, because FindParameter searches the keys
    // and returns the position as an index into the parameters.
    parameterKeys.emplace_back(name);
    return static_cast<int>(parameterList.size()) - 1;
}

int AnimatorController::Declared(const std::string_view name, const AnimatorParameterType type) {
    WB_ASSERT(FindParameter(name) >= 0,
              "a condition or a state speed names an undeclared animator parameter");
    // Declare checks the kind; in a release build it also adds a missing name, so that a stray condition
    // is one that never holds rather than an index out of range.
    return Declare(name, type);
}

void AnimatorController::AddFloat(const std::string_view name, const float defaultValue) {
    parameterList[static_cast<size_t>(Declare(name, AnimatorParameterType::Float))].defaultFloat =
        defaultValue;
}

void AnimatorController::AddBool(const std::string_view name, const bool defaultValue) {
    parameterList[static_cast<size_t>(Declare(name, AnimatorParameterType::Bool))].defaultBool = defaultValue;
}

void AnimatorController::AddTrigger(const std::string_view name) {
    Declare(name, AnimatorParameterType::Trigger);
}

int AnimatorController::AddState(const std::string_view name, const float length, const bool loop) {
    WB_ASSERT(FindState(name) < 0, "two animator states with one name");
    WB_ASSERT(length > 0.0f, "an animator state needs a positive length");
    AnimatorState state;
    state.name = std::string(name);
    state.nameHash = StringToHash(name);
    state.length = length;
    state.loop = loop;
    stateList.push_back(std::move(state));
    // Keeps this table one longer than stateList: the first state, index 0, gets list 1, as list 0
    // belongs to transitions from any state.
    transitionsByFrom.emplace_back();
    if (defaultStateIndex < 0) defaultStateIndex = 0;
    return static_cast<int>(stateList.size()) - 1;
}

int AnimatorController::StateIndex(const std::string_view name) const {
    const int index = FindState(name);
    WB_ASSERT(index >= 0, "no animator state of that name");
    return index;
}

void AnimatorController::SetStateSpeed(const std::string_view state, const float speed) {
    stateList[static_cast<size_t>(StateIndex(state))].speed = speed;
}

void AnimatorController::SetStateSpeedParameter(const std::string_view state,
                                                const std::string_view floatParameter) {
    const int parameter = Declared(floatParameter, AnimatorParameterType::Float);
    stateList[static_cast<size_t>(StateIndex(state))].speedParameter = parameter;
}

void AnimatorController::SetDefaultState(const std::string_view state) {
    defaultStateIndex = StateIndex(state);
}

void AnimatorController::AddBehaviour(const std::string_view state, StateMachineBehaviourFactory factory) {
    WB_ASSERT(factory != nullptr, "a behaviour factory is needed");
    stateList[static_cast<size_t>(StateIndex(state))].behaviours.push_back(std::move(factory));
}

AnimatorTransition& AnimatorController::AddTransition(const std::string_view from,
                                                      const std::string_view to) {
    const int fromIndex = StateIndex(from);
    // The size before the push below is the index the new transition will get. From state 2 it
    // goes into list 3.
    transitionsByFrom[static_cast<size_t>(fromIndex + 1)].push_back(static_cast<int>(transitionList.size()));
    transitionList.push_back(AnimatorTransition(*this, fromIndex, StateIndex(to)));
    return transitionList.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string_view to) {
    transitionsByFrom[0].push_back(static_cast<int>(transitionList.size()));
    transitionList.push_back(AnimatorTransition(*this, -1, StateIndex(to)));
    return transitionList.back();
}

int AnimatorController::FindState(const std::string_view name) const {
    for (size_t i = 0; i < stateList.size(); ++i)
        if (stateList[i].name == name) return static_cast<int>(i);
    return -1;
}

// Packs the bytes lowest first, so "Run" gives 0x6E7552. Unused high bytes stay zero, and the size
// tells apart names that share their first eight bytes but differ in length.
AnimatorController::NameKey::NameKey(const std::string_view name) : size(name.size()) {
    const size_t count = std::min(name.size(), sizeof head);
    for (size_t i = 0; i < count; ++i)
        head |= static_cast<uint64_t>(static_cast<uint8_t>(name[i])) << (8 * i);
}

int AnimatorController::FindParameter(const std::string_view name) const {
    const NameKey key(name);
    // Equal keys settle a name of up to eight bytes, such as "Grounded". "IsGrounded" is also
    // compared in full, since another ten-byte name may begin the same way.
    for (size_t i = 0; i < parameterKeys.size(); ++i)
        if (parameterKeys[i] == key && (key.size <= sizeof key.head || parameterList[i].name == name))
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::StringToHash(const std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast makes a byte above 127 count as 128 to 255 instead of sign-extending where char
        // is signed. The multiplication wraps modulo 2^32, as unsigned arithmetic does, and the
        // returned int can be negative.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace wb
