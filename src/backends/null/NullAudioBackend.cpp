/*
 * Tallies play and pause calls without making a sound.
 */
#include "backends/null/NullAudioBackend.h"

#include "platform/audio/AudioClip.h"

namespace wb {

void NullAudioBackend::Play(const AudioClip& clip, const float volume) {
    ++plays;
    if (recordPlays) records.push_back({clip.name, volume});
}

void NullAudioBackend::SetPaused(const bool paused) {
    // Counts every call, even one that repeats the current state.
    ++pauseChanges;
    isPaused = paused;
}

}  // namespace wb
