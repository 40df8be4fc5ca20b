#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"

namespace wb {

using StateMachineBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

// One state of a controller. Its pose is authored elsewhere; the state machine only needs its timing.
struct AnimatorState {
    std::string name;
    int nameHash = 0;
    // Seconds of one play at speed 1.
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    // Index of a float parameter that multiplies the speed (a "wingSpeed" parameter, say), or -1.
    int speedParameter = -1;
    std::vector<StateMachineBehaviourFactory> behaviours;
};

}  // namespace wb
