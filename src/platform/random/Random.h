#pragma once

#include <array>
#include <cstdint>

namespace wb {

// The one shared generator (xoshiro128**). Seeded for tests and runs so a seed replays a run exactly.
class Random {
public:
    explicit Random(uint64_t seed = 1) { SetSeed(seed); }

    void SetSeed(uint64_t seed);
    // A real in [min, max]: both ends can come up.
    float Range(float min, float max);
    // An integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // A real in [0, 1], both ends included.
    float value();
    uint32_t NextUInt();

    // The generator's whole state, so a replay can start it where a run started (a state of all zeros
    // would stay zero, and is taken as the seed 0's).
    std::array<uint32_t, 4> State() const { return {state[0], state[1], state[2], state[3]}; }
    void SetState(const std::array<uint32_t, 4>& value);

private:
    uint32_t state[4] = {1, 2, 3, 4};
};

}  // namespace wb
