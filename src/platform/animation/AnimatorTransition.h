#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/AnimatorParameter.h"

namespace wb {

class AnimatorController;

struct AnimatorCondition {
    enum class Mode { Trigger, BoolEquals, Greater, Less };
    Mode mode = Mode::Trigger;
    // Index into the controller's parameters.
    int parameter = -1;
    bool boolValue = true;
    float threshold = 0.0f;
};

// Made by AnimatorController::AddTransition and configured by chaining:
//   controller.AddTransition("Idle", "Attack").WhenTrigger("Attack");
//   controller.AddTransition("Attack", "Idle").WithExitTime(1.0f);
// Fires when every condition holds and, with an exit time, the state's normalised time has reached it.
// The triggers it tests are consumed when it fires, and by nothing else.
class AnimatorTransition {
public:
    AnimatorTransition& WhenTrigger(std::string_view trigger);
    AnimatorTransition& WhenBool(std::string_view parameter, bool value);
    AnimatorTransition& WhenGreater(std::string_view parameter, float threshold);
    AnimatorTransition& WhenLess(std::string_view parameter, float threshold);
    // In a looping state an exit time below 1 is a point of every loop (0.5 means at 0.5, 1.5, ...) and
    // the transition can fire only in the advance that passes it; otherwise it can fire from then on.
    AnimatorTransition& WithExitTime(float normalizedTime);
    // For transitions from any state: whether one may fire while already in its destination, re-entering
    // it. On by default, as in the familiar engine.
    AnimatorTransition& CanTransitionToSelf(bool allowed);

    int from() const { return fromState; }
    int to() const { return toState; }
    const std::vector<AnimatorCondition>& conditions() const { return conditionList; }
    bool hasExitTime() const { return exitTimeSet; }
    float exitTime() const { return exitNormalizedTime; }
    bool canTransitionToSelf() const { return toSelf; }
    // Whether a condition tests a trigger: the transition cannot fire while no trigger is set.
    bool needsTrigger() const { return testsTrigger; }

private:
    friend class AnimatorController;
    AnimatorTransition(AnimatorController& owner, int from, int to)
        : owner(&owner),
          fromState(from),
          toState(to) {}
    AnimatorTransition& Add(std::string_view parameter, AnimatorParameterType type,
                            AnimatorCondition condition);

    AnimatorController* owner = nullptr;
    // -1 for a transition from any state.
    int fromState = -1;
    int toState = -1;
    std::vector<AnimatorCondition> conditionList;
    bool exitTimeSet = false;
    float exitNormalizedTime = 0.0f;
    bool toSelf = true;
    bool testsTrigger = false;
};

}  // namespace wb
