#pragma once

#include "platform/animation/StateMachineBehaviour.h"

namespace wb {

// On a pet's idle state: after a while of idling the pet plays one of its bored moves now and then, by
// steering the animator's "BoredAnimation" toward an odd value for one loop of the state and back to the
// even value below it after.
class PlayerFollowerIdleAnim : public StateMachineBehaviour {
public:
    // The loop just restarted when its fractional time is below this, and is about to when above the end.
    static constexpr float kLoopStart = 0.02f;
    static constexpr float kLoopEnd = 0.98f;
    static constexpr float kDampSeconds = 0.2f;

    PlayerFollowerIdleAnim(float timeUntilBored, int numberOfBoredAnimations)
        : _timeUntilBored(timeUntilBored),
          _numberOfBoredAnimations(numberOfBoredAnimations) {}

    float _timeUntilBored = 0.0f;
    int _numberOfBoredAnimations = 0;
    bool _isBored = false;
    float _idleTime = 0.0f;
    int _boredAnimation = 0;

    void ResetIdle();

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo) override;
};

}  // namespace wb
