/*
 * Forwards plays and the global pause to the attached device, counting plays even without one.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace wb {

void AudioSystem::SetBackend(AudioBackend* const newBackend) {
    device = newBackend;
    // The pause may predate this device, so it is passed on now.
    if (device && isPaused) device->SetPaused(true);
}

void AudioSystem::Play(const AudioClip& clip, const float volume) {
    if (isPaused) {
        ++dropped;
        return;
    }
    ++played;
    // A negative volume is raised to 0.
    if (device) device->Play(clip, std::max(volume, 0.0f));
}

void AudioSystem::SetPaused(const bool pause) {
    if (pause == isPaused) return;
    isPaused = pause;
    if (device) device->SetPaused(pause);
}

}  // namespace wb
