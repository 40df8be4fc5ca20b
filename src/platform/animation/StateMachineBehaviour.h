#pragma once

namespace wb {

class Animator;
struct AnimatorStateInfo;

// Code attached to one state of an animator controller. Each animator gets its own instances (made from
// the controller's factories), so a behaviour may keep per-animator fields.
class StateMachineBehaviour {
public:
    StateMachineBehaviour() = default;
    virtual ~StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = delete;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;

    // In the advance that enters the state, with its normalised time at entry (0 unless Play said else).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
    // In every later advance while the state lasts, after its time has moved on.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
    // When a transition or Play leaves the state, before the next state is entered.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/) {}
};

}  // namespace wb
