/*
 * Every play funnels into the reference overload, which drops it when muted or inactive, before
 * the audio system can count it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace wb {

void AudioSource::PlayOneShot(const AudioClip& oneShot, const float volumeScale) {
    if (mute || !isActiveAndEnabled()) return;
    // Unscaled time keeps voice ends and step windows independent of the game's time scale.
    engine().audio().Play(oneShot, volume * volumeScale, engine().time().unscaledTime);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, const float volumeScale) {
    if (oneShot) PlayOneShot(*oneShot, volumeScale);
}

void AudioSource::Play() {
    if (clip) PlayOneShot(*clip);
}

}  // namespace wb
