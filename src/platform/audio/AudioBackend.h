#pragma once

namespace wb {

struct AudioClip;

// The device side of audio (OpenAL natively, Web Audio in the browser, nothing headless).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts one playing of the clip. The clip is only borrowed for the call: a backend that plays
    // asynchronously copies or uploads the samples before it returns.
    virtual void Play(const AudioClip& clip, float volume) = 0;
    // Pauses or resumes everything the device is playing.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace wb
