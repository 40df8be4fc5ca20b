/*
 * Fills in a transition by chained calls that return the same object. The When methods build a
 * condition and pass it to Add, which turns the name into a parameter index through the owning
 * controller and appends the result. Exit time and self-transition are plain settings, so a later
 * call replaces an earlier one, while conditions accumulate.
 */
#include "platform/animation/AnimatorTransition.h"

#include "platform/animation/AnimatorController.h"
#include "platform/core/Assert.h"

namespace wb {

AnimatorTransition& AnimatorTransition::Add(const std::string_view parameter,
                                            const AnimatorParameterType type, AnimatorCondition condition) {
    condition.parameter = owner->Declared(parameter, type);
    // Recorded here so that needsTrigger answers without walking the conditions.
    if (condition.mode == AnimatorCondition::Mode::Trigger) testsTrigger = true;
    conditionList.push_back(condition);
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenTrigger(const std::string_view trigger) {
    AnimatorCondition condition;
    condition.mode = AnimatorCondition::Mode::Trigger;
    return Add(trigger, AnimatorParameterType::Trigger, condition);
}

AnimatorTransition& AnimatorTransition::WhenBool(const std::string_view parameter, const bool value) {
    AnimatorCondition condition;
    condition.mode = AnimatorCondition::Mode::BoolEquals;
    condition.boolValue = value;
    return Add(parameter, AnimatorParameterType::Bool, condition);
}

// Pairs with WhenLess to make a band: WhenGreater("Speed", 0.5f) and WhenLess("Speed", 2.0f) store
// two conditions on one parameter, and both must hold.
AnimatorTransition& AnimatorTransition::WhenGreater(const std::string_view parameter, const float threshold) {
    AnimatorCondition condition;
    condition.mode = AnimatorCondition::Mode::Greater;
    condition.threshold = threshold;
    return Add(parameter, AnimatorParameterType::Float, condition);
}

AnimatorTransition& AnimatorTransition::WhenLess(const std::string_view parameter, const float threshold) {
    AnimatorCondition condition;
    condition.mode = AnimatorCondition::Mode::Less;
    condition.threshold = threshold;
    return Add(parameter, AnimatorParameterType::Float, condition);
}

AnimatorTransition& AnimatorTransition::WithExitTime(const float normalizedTime) {
    WB_ASSERT(normalizedTime >= 0.0f, "an exit time is a normalised time, 0 or more");
    // A separate flag is needed because 0 is itself a valid exit time.
    exitTimeSet = true;
    exitNormalizedTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::CanTransitionToSelf(const bool allowed) {
    toSelf = allowed;
    return *this;
}

}  // namespace wb
