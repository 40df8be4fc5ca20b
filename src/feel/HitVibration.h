#pragma once

#include "platform/core/Component.h"

namespace wb {

class PlayerController;

// Buzzes the device when the hero's health drops, if the player turned vibration on and the device has a
// motor. It only watches: the hit itself is the hero's, and nothing here feeds back into the run.
class HitVibration : public Component {
public:
    PlayerController* hero = nullptr;
    int milliseconds = 40;
    // Hits closer together than this share one buzz.
    float minSecondsBetween = 0.35f;

    void Start() override;
    void Update() override;

private:
    float lastHp = 0.0f;
    // Real seconds since the last buzz; long ago at first.
    float sinceBuzz = 1.0e6f;
};

}  // namespace wb
