/*
 * Counts idle time on state updates and, past the limit, picks a bored move that lasts until its
 * loop nears the end. Each update also damps the blend parameter toward the current choice, so a
 * reset only moves the goal and the pose glides back.
 */
#include "player/PlayerFollowerIdleAnim.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/core/Time.h"
#include "platform/random/Random.h"
#include "player/PetAnimatorParams.h"

namespace wb {

void PlayerFollowerIdleAnim::ResetIdle() {
    // Back to the plain idle just below the bored move that played.
    if (_isBored) --_boredAnimation;
    _isBored = false;
    _idleTime = 0.0f;
}

void PlayerFollowerIdleAnim::OnStateEnter(Animator&, const AnimatorStateInfo&) { ResetIdle(); }

void PlayerFollowerIdleAnim::OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo) {
    const float deltaTime = animator.time().deltaTime;
    const float loop = stateInfo.normalizedTime - std::floor(stateInfo.normalizedTime);
    if (!_isBored) {
        _idleTime += deltaTime;
        // The time limit alone is not enough: waiting for a loop start gives the move nearly a
        // whole loop.
        if (_idleTime > _timeUntilBored && loop < kLoopStart && _numberOfBoredAnimations > 0) {
            _isBored = true;
            const int pick = animator.random().Range(1, _numberOfBoredAnimations + 1);
            // With three moves, picks 1 to 3 give 1, 3 or 5; ResetIdle later turns 3 into 2.
            _boredAnimation = 2 * pick - 1;
            // Starts from the plain idle below the move, wherever the blend stood.
            animator.SetFloat(PetParams::BoredAnimation, static_cast<float>(_boredAnimation - 1));
        }
    } else if (loop > kLoopEnd) {
        ResetIdle();
    }
    animator.SetFloat(PetParams::BoredAnimation, static_cast<float>(_boredAnimation), kDampSeconds,
                      deltaTime);
}

}  // namespace wb
