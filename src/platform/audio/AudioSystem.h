#pragma once

namespace wb {

// Placeholder: the audio system is being written.
class AudioSystem {
public:
    void SetPaused(bool p) { isPaused = p; }
    bool paused() const { return isPaused; }

private:
    bool isPaused = false;
};

}  // namespace wb
