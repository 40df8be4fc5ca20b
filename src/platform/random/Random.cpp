/*
 * Expands a 64-bit seed into four 32-bit words and steps them to produce numbers. value() and both
 * Range overloads draw through NextUInt, so the order of calls decides what each one gets. The
 * state must never be all zeros, which both setters guard against.
 */
#include "platform/random/Random.h"

namespace wb {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must stay within 1..31, since shifting by 32 is undefined; the calls here pass 7 and 11.
constexpr uint32_t Rotl(uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }

}  // namespace

void Random::SetSeed(uint64_t seed) {
    uint64_t s = seed;
    const uint64_t a = SplitMix64(s);
    const uint64_t b = SplitMix64(s);
    state[0] = static_cast<uint32_t>(a);
    state[1] = static_cast<uint32_t>(a >> 32);
    state[2] = static_cast<uint32_t>(b);
    state[3] = static_cast<uint32_t>(b >> 32);
    if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
}

void Random::SetState(const std::array<uint32_t, 4>& value) {
    if ((value[0] | value[1] | value[2] | value[3]) == 0) {
        SetSeed(0);
        return;
    }
    for (int i = 0; i < 4; ++i) state[i] = value[static_cast<std::size_t>(i)];
}

uint32_t Random::NextUInt() {
    const uint32_t result = Rotl(state[1] * 5, 7) * 9;
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that 1.0 itself is reachable.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) {
    const float v = value();
    // Returned directly because min + (max - min) can round to something other than max.
    if (v >= 1.0f) return max;
    const float r = min + (max - min) * v;
    // Rounding must not step outside the range.
    return min <= max ? (r < min ? min : (r > max ? max : r)) : r;
}

int Random::Range(int min, int max) {
    // Leaves before NextUInt, so an empty range uses up no number.
    if (max <= min) return min;
    // Widened first, as max - min can overflow an int. The product's high 32 bits are the offset:
    // a span of 10 and a draw of 0x80000000 give 5.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32));
}

}  // namespace wb
