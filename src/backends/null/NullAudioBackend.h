#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace wb {

// Plays nothing and counts what it was asked, for tests, tools and benchmarks.
class NullAudioBackend : public AudioBackend {
public:
    struct PlayRecord {
        std::string clipName;
        float volume = 0.0f;
    };

    void Play(const AudioClip& clip, float volume) override;
    void SetPaused(bool paused) override;

    int playCount() const { return plays; }
    bool paused() const { return isPaused; }
    int pauseChangeCount() const { return pauseChanges; }
    // Filled only while recordPlays is set, so long headless runs do not grow a list.
    const std::vector<PlayRecord>& playRecords() const { return records; }

    bool recordPlays = false;

private:
    std::vector<PlayRecord> records;
    int plays = 0;
    int pauseChanges = 0;
    bool isPaused = false;
};

}  // namespace wb
