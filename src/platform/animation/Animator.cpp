/*
 * Runs a shared, read-only controller as a per-object state machine: the controller holds the
 * states, transitions and parameter declarations, while this object holds the current values, the
 * behaviours and the time. Both sides are matched by index, so SetController sizes the lists
 * before anything reads them. LateUpdate feeds scaled time to Advance, which either enters a
 * pending state, fires one transition through FindTransition and SwitchTo, or updates the
 * behaviours. Callbacks may switch the state while they run, so every switch bumps stateSerial,
 * and the callback loops stop once it differs from the value they started with.
 */
#include "platform/animation/Animator.h"

#include <cmath>
#include <utility>

#include "platform/core/Assert.h"
#include "platform/core/Time.h"

namespace wb {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// The factories run once per animator, so behaviours can keep state of their own although the
// controller is shared. The old behaviours are dropped without OnStateExit. With a null controller
// both lists stay empty and Rebind leaves no current state.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    ownController = std::move(controller);
    behaviours.clear();
    parameterValues.assign(ownController ? ownController->parameters().size() : 0, Parameter{});
    if (ownController) {
        for (const AnimatorState& state : ownController->states()) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> made;
            for (const StateMachineBehaviourFactory& factory : state.behaviours) made.push_back(factory());
            behaviours.push_back(std::move(made));
        }
    }
    Rebind();
}

// Resets without calling OnStateExit. The serial is raised even if the default state was already
// current, so a callback loop that was running when a behaviour called this stops.
void Animator::Rebind() {
    setTriggers = 0;
    if (ownController) {
        const auto& declared = ownController->parameters();
        for (size_t i = 0; i < declared.size(); ++i) {
            parameterValues[i].value = declared[i].defaultFloat;
            parameterValues[i].flag = declared[i].defaultBool;
            parameterValues[i].velocity = 0.0f;
            if (declared[i].type == AnimatorParameterType::Trigger && declared[i].defaultBool) ++setTriggers;
        }
    }
    // -1 stands for no state at all; LateUpdate and GetCurrentStateInfo check for it before they
    // index the states.
    currentState = ownController && !ownController->states().empty() ? ownController->defaultState() : -1;
    stateTime = 0.0;
    entered = false;
    ++stateSerial;
}

// --- parameters ---------------------------------------------------------------------------------------

int Animator::Find(const std::string_view name) const {
    return ownController ? ownController->FindParameter(name) : -1;
}

int Animator::DeclaredIndex(const std::string_view name, const AnimatorParameterType type) const {
    const int index = Find(name);
    WB_ASSERT(index >= 0, "the animator's controller declares no parameter of that name");
    const bool rightKind = index >= 0 && ownController->parameters()[static_cast<size_t>(index)].type == type;
    // Passes for a missing name, which the assertion above has already reported.
    WB_ASSERT(index < 0 || rightKind, "animator parameter used as the wrong kind");
    return rightKind ? index : -1;
}

Animator::Parameter* Animator::Declared(const std::string_view name, const AnimatorParameterType type) {
    const int index = DeclaredIndex(name, type);
    return index >= 0 ? &parameterValues[static_cast<size_t>(index)] : nullptr;
}

const Animator::Parameter* Animator::Declared(const std::string_view name,
                                              const AnimatorParameterType type) const {
    const int index = DeclaredIndex(name, type);
    return index >= 0 ? &parameterValues[static_cast<size_t>(index)] : nullptr;
}

void Animator::SetFloat(const std::string_view name, const float value) {
    Parameter* const p = Declared(name, AnimatorParameterType::Float);
    if (!p) return;
    p->value = value;
    // Drops the speed left by earlier damped calls, so the next one starts from rest at this
    // value.
    p->velocity = 0.0f;
}

void Animator::SetFloat(const std::string_view name, const float value, const float dampTime,
                        const float deltaTime) {
    Parameter* const found = Declared(name, AnimatorParameterType::Float);
    if (!found) return;
    Parameter& p = *found;
    if (dampTime <= 0.0f) {
        p.value = value;
        p.velocity = 0.0f;
        return;
    }
    // A paused frame keeps both value and velocity, so the damping resumes where it stopped.
    if (deltaTime <= 0.0f) return;
    // One step of a critically damped spring with the usual rational approximation of its exponential
    // (as the familiar engine's smooth damp), clamped so it never passes the target.
    const float omega = 2.0f / dampTime;
    // From 0 toward 1 with dampTime 1 and deltaTime 0.5: omega is 2, x is 1, decay about 0.368,
    // change and temp both -1, so next is about 0.26 and the velocity about 0.74.
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = p.value - value;
    const float temp = (p.velocity + omega * change) * deltaTime;
    float next = value + (change + temp) * decay;
    p.velocity = (p.velocity - omega * temp) * decay;
    // The left side says the value was rising, the right side that it now lies above the target.
    // When they agree the step has passed the target (or, coming from above, just reached it), so
    // it is pinned there and stopped.
    if ((value - p.value > 0.0f) == (next > value)) {
        next = value;
        p.velocity = 0.0f;
    }
    p.value = next;
}

float Animator::GetFloat(const std::string_view name) const {
    const Parameter* const p = Declared(name, AnimatorParameterType::Float);
    return p ? p->value : 0.0f;
}

void Animator::SetBool(const std::string_view name, const bool value) {
    if (Parameter* const p = Declared(name, AnimatorParameterType::Bool)) p->flag = value;
}

bool Animator::GetBool(const std::string_view name) const {
    const Parameter* const p = Declared(name, AnimatorParameterType::Bool);
    return p && p->flag;
}

// Counts only real changes, so setting a trigger twice still counts once. FindTransition relies on
// the count, so once Rebind has set the defaults, trigger flags must change through here.
void Animator::SetTriggerFlag(Parameter& trigger, const bool set) {
    if (trigger.flag != set) setTriggers += set ? 1 : -1;
    trigger.flag = set;
}

void Animator::SetTrigger(const std::string_view name) {
    if (Parameter* const p = Declared(name, AnimatorParameterType::Trigger)) SetTriggerFlag(*p, true);
}

void Animator::ResetTrigger(const std::string_view name) {
    if (Parameter* const p = Declared(name, AnimatorParameterType::Trigger)) SetTriggerFlag(*p, false);
}

bool Animator::GetTrigger(const std::string_view name) const {
    const Parameter* const p = Declared(name, AnimatorParameterType::Trigger);
    return p && p->flag;
}

// --- states -------------------------------------------------------------------------------------------

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    if (currentState < 0) return info;
    const AnimatorState& state = ownController->states()[static_cast<size_t>(currentState)];
    info.name = state.name;
    info.nameHash = state.nameHash;
    // Not wrapped at 1: on a looping state 2.25 means a quarter of the way through the third pass.
    info.normalizedTime = static_cast<float>(stateTime);
    info.length = state.length;
    info.loop = state.loop;
    info.speed = speed * StateSpeed(state);
    return info;
}

float Animator::StateSpeed(const AnimatorState& state) const {
    const float parameter =
        state.speedParameter >= 0 ? parameterValues[static_cast<size_t>(state.speedParameter)].value : 1.0f;
    return state.speed * parameter;
}

// The exit callbacks of the old state run inside this call, while the new state's enter callbacks
// wait for the next advance. Playing the current state again restarts it the same way.
void Animator::Play(const std::string_view stateName, const float normalizedTime) {
    WB_ASSERT(ownController != nullptr, "Play needs a controller");
    const int state = ownController->FindState(stateName);
    WB_ASSERT(state >= 0, "no animator state of that name");
    SwitchTo(state, normalizedTime);
}

bool Animator::SwitchTo(const int state, const double normalizedTime) {
    const unsigned serial = stateSerial;
    // A state that was never entered gets no OnStateExit. The flag is cleared before the
    // callbacks, so one that calls Play does not trigger a second exit.
    if (entered) {
        entered = false;
        Exit();
    }
    if (stateSerial != serial) return false;  // an exit callback already moved on
    currentState = state;
    stateTime = normalizedTime;
    ++stateSerial;
    return true;
}

void Animator::Enter() {
    // Set before the callbacks, so a behaviour that calls Play from OnStateEnter still has this
    // state exited properly.
    entered = true;
    if (!HasBehaviours()) return;
    const unsigned serial = stateSerial;
    auto& list = behaviours[static_cast<size_t>(currentState)];
    for (size_t i = 0; i < list.size() && stateSerial == serial; ++i)
        list[i]->OnStateEnter(*this, GetCurrentStateInfo());
}

void Animator::Exit() {
    if (!HasBehaviours()) return;
    const unsigned serial = stateSerial;
    auto& list = behaviours[static_cast<size_t>(currentState)];
    for (size_t i = 0; i < list.size() && stateSerial == serial; ++i)
        list[i]->OnStateExit(*this, GetCurrentStateInfo());
}

bool Animator::HasBehaviours() const {
    return !ownController->states()[static_cast<size_t>(currentState)].behaviours.empty();
}

void Animator::LateUpdate() {
    if (currentState < 0) return;
    // Only the frame time is tested, not `speed`: at speed 0 states are still entered and
    // transitions still checked, though the state's time stands still.
    const float frame = time().deltaTime;
    if (frame <= 0.0f) return;  // paused: hold as tweens and waits do
    Advance(frame * speed);
}

void Animator::Advance(const float step) {
    // The advance that enters a state after Play or Rebind neither moves its time nor checks
    // transitions.
    if (!entered) {
        Enter();
        return;
    }
    const AnimatorState& state = ownController->states()[static_cast<size_t>(currentState)];
    const double before = stateTime;
    // Seconds become a share of the state's length: a step of 0.1 in a state of length 0.5 at
    // speed 1 adds 0.2.
    stateTime += static_cast<double>(step) * StateSpeed(state) / state.length;
    const int fired = FindTransition(before, stateTime);
    if (fired >= 0) {
        const AnimatorTransition& transition = ownController->transitions()[static_cast<size_t>(fired)];
        // Uses up just the triggers this transition tests; others stay set. This comes before the
        // switch, so a trigger set again by an exit or enter callback survives.
        for (const AnimatorCondition& c : transition.conditions())
            if (c.mode == AnimatorCondition::Mode::Trigger)
                SetTriggerFlag(parameterValues[static_cast<size_t>(c.parameter)], false);
        // Unlike after Play, the new state is entered in the same advance, from time 0. If an exit
        // callback switched elsewhere, that state waits for the next advance instead.
        if (SwitchTo(transition.to(), 0.0)) Enter();
        return;
    }
    if (state.behaviours.empty()) return;
    const unsigned serial = stateSerial;
    auto& list = behaviours[static_cast<size_t>(currentState)];
    for (size_t i = 0; i < list.size() && stateSerial == serial; ++i)
        list[i]->OnStateUpdate(*this, GetCurrentStateInfo());
}

int Animator::FindTransition(const double before, const double now) const {
    const auto& all = ownController->transitions();
    // From any state first, then from the current one.
    for (int pass = 0; pass < 2; ++pass) {
        const int from = pass == 0 ? -1 : currentState;
        // The first match wins, so the order of this list is the priority among transitions from
        // the same source.
        for (const int i : ownController->TransitionsFrom(from)) {
            const AnimatorTransition& t = all[static_cast<size_t>(i)];
            if (setTriggers == 0 && t.needsTrigger()) continue;
            if (from < 0 && !t.canTransitionToSelf() && t.to() == currentState) continue;
            if (Holds(t, before, now)) return i;
        }
    }
    return -1;
}

// All conditions must hold, and then the exit time if there is one. With neither, the transition
// fires at the first check.
bool Animator::Holds(const AnimatorTransition& transition, const double before, const double now) const {
    for (const AnimatorCondition& c : transition.conditions()) {
        const Parameter& p = parameterValues[static_cast<size_t>(c.parameter)];
        switch (c.mode) {
            case AnimatorCondition::Mode::Trigger:
                if (!p.flag) return false;
                break;
            case AnimatorCondition::Mode::BoolEquals:
                if (p.flag != c.boolValue) return false;
                break;
            case AnimatorCondition::Mode::Greater:
                // Strict comparison: a value equal to the threshold does not pass, here or for
                // Less.
                if (!(p.value > c.threshold)) return false;
                break;
            case AnimatorCondition::Mode::Less:
                if (!(p.value < c.threshold)) return false;
                break;
        }
    }
    if (!transition.hasExitTime()) return true;
    // Measured on the current state, also for a transition from any state.
    const double exit = transition.exitTime();
    const AnimatorState& state = ownController->states()[static_cast<size_t>(currentState)];
    if (state.loop && exit < 1.0) {
        // The exit point recurs at exit, 1 + exit, 2 + exit, ...: fire only in the advance that passes one.
        // An exit time of 0 is passed on the first advance after entering.
        if (before <= 0.0 && exit <= 0.0) return true;
        // With exit 0.75, going from 0.7 to 0.8 lifts the floor from -1 to 0 and fires; 0.8 to 0.9
        // stays at 0 and does not. If the conditions fail at that moment, the next chance is at
        // 1.75.
        return std::floor(now - exit) > std::floor(before - exit);
    }
    // Stays true once reached, so conditions met later still fire. On a loop, an exit time of 2.5
    // waits for two and a half passes.
    return now >= exit;
}

void Animator::OnObjectDeactivated() {
    // Disabling the component alone holds the animator; deactivating its object resets it, even while the
    // component is switched off (a frozen enemy that dies and goes back to its pool).
    if (!keepStateOnDisable) Rebind();
}

}  // namespace wb
