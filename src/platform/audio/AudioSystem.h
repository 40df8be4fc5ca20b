#pragma once


namespace wb {

class AudioBackend;
struct AudioClip;

// The engine's audio output: sources hand their plays here, and this forwards them to the backend. Without
// a backend it is silent, which is how tests and headless runs go.
//
// The global pause (the game's sound setting) pauses and resumes all output. A play requested while paused
// is dropped rather than queued: one-shot sounds belong to the moment they were made, and a muted player
// turning sound back on must not hear a pile of stale hits at once.
//
// Mixing follows the clip (AudioClip::level, maxVoices, steps): a play over the clip's voice limit is
// dropped, and a quick series walks up the clip's steps. Both count time from the `now` of each play.
class AudioSystem {
public:
    // Not owned; it must outlive this system or be detached with SetBackend(nullptr). A backend attached
    // while paused is paused at once.
    void SetBackend(AudioBackend* newBackend);
    AudioBackend* backend() const { return device; }

    // `now` in seconds on any clock that never runs backwards (sources pass the unscaled game time).
    void Play(const AudioClip& clip, float volume, double now);
    // At the latest `now` heard.
    void Play(const AudioClip& clip, float volume) { Play(clip, volume, clock); }

    void SetPaused(bool pause);
    bool paused() const { return isPaused; }

    // What was asked of the system, for tests and the headless runner's logs.
    int playedCount() const { return played; }
    int droppedWhilePausedCount() const { return dropped; }
    // Plays dropped because the clip's voices were all sounding.
    int droppedOverVoiceLimitCount() const { return overLimit; }

private:
    AudioBackend* device = nullptr;
    double clock = 0.0;
    int played = 0;
    int dropped = 0;
    int overLimit = 0;
    bool isPaused = false;
};

}  // namespace wb
