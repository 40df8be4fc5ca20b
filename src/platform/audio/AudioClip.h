#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wb {

// A sound in memory: 16-bit PCM, channels interleaved. The game synthesises its clips at start; the audio
// backend uploads the samples as they are.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    // Samples per channel.
    int frameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    // Seconds.
    float duration() const {
        return sampleRate > 0 ? static_cast<float>(frameCount()) / static_cast<float>(sampleRate) : 0.0f;
    }

    // Converts synthesised samples in -1..1 (clamped) to 16-bit PCM.
    static AudioClip FromFloats(std::string name, int sampleRate, int channels,
                                std::span<const float> samples);
};

}  // namespace wb
