#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Component.h"

namespace wb {

// Plays a shared AnimatorController: named float, bool and trigger parameters, and a state machine whose
// current state carries a normalised time that its behaviours are told about.
//
// It advances in its LateUpdate (in component order among the others), after the frame's updates,
// routines and tweens, by the frame's scaled time × `speed`; a paused frame (time scale 0) and a disabled
// animator hold everything. In the advance a state is entered its behaviours get OnStateEnter; in every
// later one its time moves on, the transitions are checked (one may fire per advance) and, if none fired,
// its behaviours get OnStateUpdate. Deactivating the object resets state and parameters to the
// controller's defaults, as the familiar engine does.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Playback speed multiplier of the whole animator.
    float speed = 1.0f;
    // Keeps state and parameters when the object is deactivated instead of resetting them.
    bool keepStateOnDisable = false;

    // Starts over in the controller's default state with its default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return ownController.get(); }

    // The parameters are the controller's, and only those: setting or reading a name it does not declare,
    // or a parameter as the wrong kind, is a programming error that asserts (a release build drops the
    // write and reads 0 or false), so a misspelt name cannot quietly make a parameter nothing reads.
    void SetFloat(std::string_view name, float value);
    // Moves the float toward `value` by one step of `deltaTime` seconds of a critically damped spring with
    // `dampTime` as its smoothing time (a step from 0 to 1 stands near 0.59 after dampTime, 0.96 after
    // 2.5 × dampTime), never overshooting. With dampTime 0 it is set at once.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition that tests it fires, or until ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return Find(name) >= 0; }

    // Jumps to the state at once (leaving the current one); it is entered at the next advance.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentStateInfo() const;
    // Parameters to the controller's defaults, back to the default state, entered at the next advance.
    void Rebind();

    // The first behaviour of type T in any state of this animator, or nullptr.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& list : behaviours)
            for (const auto& b : list)
                if (auto* typed = dynamic_cast<T*>(b.get())) return typed;
        return nullptr;
    }

    void LateUpdate() override;
    void OnObjectDeactivated() override;

private:
    // The value of the controller's parameter of the same index.
    struct Parameter {
        float value = 0.0f;
        bool flag = false;
        // Rate of change carried between calls of the damped setter.
        float velocity = 0.0f;
    };

    int Find(std::string_view name) const;
    // The index of the declared parameter of that name and kind; -1 (after the assertion) if there is none.
    int DeclaredIndex(std::string_view name, AnimatorParameterType type) const;
    // Its value, or null.
    Parameter* Declared(std::string_view name, AnimatorParameterType type);
    const Parameter* Declared(std::string_view name, AnimatorParameterType type) const;
    // Sets or clears a trigger's flag, keeping the count of those set.
    void SetTriggerFlag(Parameter& trigger, bool set);

    void Advance(float step);
    float StateSpeed(const AnimatorState& state) const;
    // Index into the controller's transitions of the first that fires for this advance of the state's
    // time, or -1.
    int FindTransition(double before, double now) const;
    bool Holds(const AnimatorTransition& transition, double before, double now) const;
    // Whether the current state has behaviours to call: most have none, and their animators then never
    // read their own (empty) lists.
    bool HasBehaviours() const;
    void Enter();
    void Exit();
    // Leaves the current state and makes `state` current, to be entered; false if an exit callback
    // switched elsewhere first.
    bool SwitchTo(int state, double normalizedTime);

    std::shared_ptr<const AnimatorController> ownController;
    // One per controller parameter, in its order, so conditions can index them.
    std::vector<Parameter> parameterValues;
    // This animator's own behaviours, per state.
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
    int currentState = -1;
    // Normalised time of the current state; double so that long loops keep their precision.
    double stateTime = 0.0;
    bool entered = false;
    // Counts state changes, so a callback loop can tell that a callback moved the animator on.
    unsigned stateSerial = 0;
    // How many triggers are set: while none is, the transitions that test one are passed over unread.
    int setTriggers = 0;
};

}  // namespace wb
