/*
 * Decides whether a play is heard and as which sound, then hands it to the backend. A pause drops
 * it first, then the voice limit, and only a play that passes both moves the clip's step series
 * on. Plays are counted even without a backend.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace wb {

void AudioSystem::SetBackend(AudioBackend* const newBackend) {
    device = newBackend;
    if (device && isPaused) device->SetPaused(true);
}

void AudioSystem::Play(const AudioClip& clip, const float volume, const double now) {
    clock = std::max(clock, now);
    if (isPaused) {
        ++dropped;
        return;
    }
    const AudioClip* sound = &clip;
    if (clip.maxVoices > 0 || !clip.steps.empty()) {
        AudioClip::Voices& entry = clip.voices;
        const auto sounding = entry.endsAt.begin() + entry.sounding;
        // Packs the voices still sounding to the front and forgets those that have ended, so the
        // limit is checked against a current count.
        entry.sounding = static_cast<int>(
            std::remove_if(entry.endsAt.begin(), sounding, [&](const double end) { return end <= now; }) -
            entry.endsAt.begin());
        const int limit = std::min(clip.maxVoices, AudioClip::kMaxVoices);
        if (clip.maxVoices > 0 && entry.sounding >= limit) {
            ++overLimit;
            return;
        }
        if (!clip.steps.empty()) {
            const bool inSeries = now - entry.lastPlay <= static_cast<double>(clip.stepWindow);
            // Step 0 is the clip itself and step n is steps[n - 1]. With two steps, a quick series
            // plays the clip, steps[0], steps[1], then steps[1] again.
            entry.step = inSeries ? std::min(entry.step + 1, static_cast<int>(clip.steps.size())) : 0;
            entry.lastPlay = now;
            if (entry.step > 0 && clip.steps[static_cast<size_t>(entry.step - 1)])
                sound = clip.steps[static_cast<size_t>(entry.step - 1)].get();
        }
        if (clip.maxVoices > 0)
            entry.endsAt[static_cast<size_t>(entry.sounding++)] = now + static_cast<double>(sound->duration());
    }
    ++played;
    if (device) device->Play(*sound, std::max(volume * clip.level, 0.0f));
}

void AudioSystem::SetPaused(const bool pause) {
    if (pause == isPaused) return;
    isPaused = pause;
    if (device) device->SetPaused(pause);
}

}  // namespace wb
