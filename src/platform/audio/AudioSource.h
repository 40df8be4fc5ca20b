#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace wb {

// Plays clips through the engine's audio system. Sounds are not placed in space: every source is heard at
// its volume wherever it is. A source whose component is off or whose object is inactive plays nothing.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    // Silences this source alone.
    bool mute = false;

    // Plays `oneShot` once at volume × volumeScale; overlapping plays all sound.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // The same for a clip that may not be set (a headless run has no sounds): nothing plays then.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
    // Plays `clip` once, when set.
    void Play();
};

}  // namespace wb
