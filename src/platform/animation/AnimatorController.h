#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimatorParameter.h"
#include "platform/animation/AnimatorState.h"
#include "platform/animation/AnimatorTransition.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace wb {

// The state machine of an animator, built once in code and shared by every animator that plays it:
// parameters with their defaults, states, transitions and a default state (the first state added unless
// set). Its parameters are the only ones its animators take; a condition or a state speed may name only a
// parameter declared before it, of the right kind (anything else is a programming error and asserts).
class AnimatorController {
public:
    AnimatorController() = default;
    // Declares the table's parameters, in its order.
    explicit AnimatorController(std::span<const AnimatorParameterDeclaration> declared);
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    // Declaring again changes the default.
    void AddFloat(std::string_view name, float defaultValue = 0.0f);
    void AddBool(std::string_view name, bool defaultValue = false);
    void AddTrigger(std::string_view name);

    // A state lasting `length` seconds per play at speed 1. Returns its index.
    int AddState(std::string_view name, float length, bool loop);
    void SetStateSpeed(std::string_view state, float speed);
    void SetStateSpeedParameter(std::string_view state, std::string_view floatParameter);
    void SetDefaultState(std::string_view state);
    void AddBehaviour(std::string_view state, StateMachineBehaviourFactory factory);
    // Every animator gets a fresh T built from copies of `args`.
    template <class T, class... Args>
    void AddBehaviour(std::string_view state, Args... args) {
        AddBehaviour(state,
                     StateMachineBehaviourFactory([args...]() -> std::unique_ptr<StateMachineBehaviour> {
                         return std::make_unique<T>(args...);
                     }));
    }

    // Transitions from any state are checked first, then those of the current state, each in the order
    // added; the first that can fire does.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);

    // -1 when there is no such state or parameter.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const { return parameterList; }
    const std::vector<AnimatorState>& states() const { return stateList; }
    const std::deque<AnimatorTransition>& transitions() const { return transitionList; }
    // Indices into transitions() of those from one state (-1: from any state), in the order added.
    const std::vector<int>& TransitionsFrom(const int state) const {
        return transitionsByFrom[static_cast<size_t>(state + 1)];
    }
    int defaultState() const { return defaultStateIndex; }

    // Stable 32-bit hash of a name (FNV-1a), for comparing state names cheaply.
    static int StringToHash(std::string_view name);

private:
    friend class AnimatorTransition;
    int Declare(std::string_view name, AnimatorParameterType type);
    // The index of a parameter declared before as that kind.
    int Declared(std::string_view name, AnimatorParameterType type);
    int StateIndex(std::string_view name) const;

    // A name's length and first eight bytes: a lookup by name, which animators do every frame, compares
    // these integers and reads the whole name only for a longer one that matches them.
    struct NameKey {
        size_t size = 0;
        uint64_t head = 0;
        explicit NameKey(std::string_view name);
        bool operator==(const NameKey&) const = default;
    };

    std::vector<AnimatorParameter> parameterList;
    std::vector<NameKey> parameterKeys;
    std::vector<AnimatorState> stateList;
    // A deque, so the reference AddTransition returns stays valid while more are added.
    std::deque<AnimatorTransition> transitionList;
    // Entry 0 holds the transitions from any state, entry i + 1 those from state i: an animator checks
    // only the lists that can fire, never the whole machine.
    std::vector<std::vector<int>> transitionsByFrom = std::vector<std::vector<int>>(1);
    int defaultStateIndex = -1;
};

}  // namespace wb
