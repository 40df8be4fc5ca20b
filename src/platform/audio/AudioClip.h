#pragma once

#include <array>
#include <cstdint>
#include <memory>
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

    // Mixing: each play is heard at its volume × level, and at most maxVoices plays of the clip (its steps
    // included) sound at once, 0 for no limit, so a crowd making one sound at once does not clip.
    static constexpr int kMaxVoices = 32;
    float level = 1.0f;
    int maxVoices = 0;  // 0 to kMaxVoices
    // Plays that follow one another within stepWindow seconds walk up these variants (a rising chime);
    // after a pause the clip itself plays again. Empty: the clip always plays as it is.
    std::vector<std::shared_ptr<const AudioClip>> steps;
    float stepWindow = 0.0f;

    // What the clip has sounding, for its mixing rules: kept with the clip, so that it goes when the clip
    // does and a play never searches or allocates. Bookkeeping of playback, not part of the sound.
    struct Voices {
        std::array<double, kMaxVoices> endsAt{};
        int sounding = 0;
        double lastPlay = -1.0e9;
        int step = 0;
    };
    mutable Voices voices;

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
