/*
 * Turns synthesised float samples into a 16-bit clip, keeping their order and so their
 * interleaving.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <utility>

#include "platform/math/Mathf.h"

namespace wb {

AudioClip AudioClip::FromFloats(std::string name, const int sampleRate, const int channels,
                                const std::span<const float> samples) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate;
    clip.channels = channels;
    clip.samples.reserve(samples.size());
    // Clamping first keeps the rounded value within int16_t: 0.5 becomes 16384, and -3 becomes
    // -32767.
    for (const float s : samples)
        clip.samples.push_back(static_cast<int16_t>(std::lround(Mathf::Clamp(s, -1.0f, 1.0f) * 32767.0f)));
    return clip;
}

}  // namespace wb
