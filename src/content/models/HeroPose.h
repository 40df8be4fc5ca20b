#pragma once

#include "platform/core/Component.h"

namespace wb {

class Animator;
class Transform;

// Moves the hero's model from its two animators, on game time (it holds still while the game is paused):
// the wings flap as fast as "wingSpeed" says and rest spread at 0, the model leans forward while
// "isRunning", noses down and folds the wings back in a dive (the wing animator's "isDive" until
// "isIdle"), flinches on a hit and tips over on its death. It sits on the model's pivot under the body,
// and turns only that pivot and the wings, never the body that the game turns toward its targets.
class HeroPose : public Component {
public:
    Animator* bodyAnim = nullptr;
    Animator* wingAnim = nullptr;
    Transform* leftWing = nullptr;
    Transform* rightWing = nullptr;

    void OnEnable() override;
    void Update() override;

private:
    void Apply() const;

    // Turns of the wing beat so far.
    float flapPhase = 0.0f;
    // 0..1 blends toward each look, eased so that nothing snaps.
    float lean = 0.0f;
    float dive = 0.0f;
    float hit = 0.0f;
    float fall = 0.0f;
    float flapAmplitude = 0.0f;
};

}  // namespace wb
