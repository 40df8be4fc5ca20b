#pragma once

#include <string_view>

namespace wb {

// What an animator reports about its current state. `name` points into the controller, which outlives
// every animator that uses it.
struct AnimatorStateInfo {
    std::string_view name;
    int nameHash = 0;
    // Time in the state divided by its length: 0 on entering, 1 after one length at speed 1. It keeps
    // counting past 1, looping or not; the fractional part is the position in the current loop.
    float normalizedTime = 0.0f;
    // Seconds of one play of the state at speed 1.
    float length = 0.0f;
    bool loop = false;
    // Playback speed of the state: animator speed × state speed × the state's speed parameter, if any.
    float speed = 1.0f;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace wb
