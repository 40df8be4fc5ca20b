#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace wb {

// Plays clips through OpenAL: each clip is uploaded to a buffer once, on its first play, and played on a
// free source from a small fixed set (a sound that finds every source busy takes the oldest). The global
// pause pauses every source and resumes them where they were.
//
// Buffers are cached by the clip's address: the game's clips live for the whole process (SoundBank::For),
// so an address stays one clip. The cache also checks the sample count, rate and storage, so a different
// clip later made at a reused address is uploaded afresh rather than played with the old samples.
class OpenAlAudioBackend : public AudioBackend {
public:
    // What a working device holds; only Open can make one, so only Open makes a OpenAlAudioBackend. Public so
    // that std::make_unique reaches the constructor.
    struct Device;
    explicit OpenAlAudioBackend(std::unique_ptr<Device> device);

    static constexpr int kSourceCount = 16;

    // Null when no sound device opens; the game then runs silent.
    static std::unique_ptr<OpenAlAudioBackend> Open();
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    // A clip the device cannot take (no samples, a channel count other than 1 or 2, a bad rate) is skipped.
    // While paused nothing starts, like the AudioSystem in front of it.
    void Play(const AudioClip& clip, float volume) override;
    void SetPaused(bool paused) override;

    // What the device is doing, for tests and diagnostics.
    int sourceCount() const;
    int playingCount() const;
    int pausedCount() const;
    // Whether some source is sounding a buffer that holds this clip's samples right now.
    bool IsPlaying(const AudioClip& clip) const;

private:
    std::unique_ptr<Device> device;
};

}  // namespace wb
