/*
 * Exercises audio clips, sources and the audio system against a null backend that counts the plays
 * it is given. A play goes from an AudioSource through the engine's audio system to the attached
 * backend, and the tests read the counters at both ends. The fixture tests share one scene setup
 * with one speaker, while the AudioSystem tests build a bare system to see what it does with a
 * backend attached late or not at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/null/NullAudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "support/TestScene.h"

namespace {

// The sample rate and channel count keep the clip's defaults, since the playback tests compare
// names, volumes and counts, not sound.
wb::AudioClip Clip(const std::string& name) {
    wb::AudioClip clip;
    clip.name = name;
    clip.samples.assign(441, 0);
    return clip;
}

// 22050 samples over 2 channels are 11025 frames, and 11025 / 22050 Hz is 0.5 s; dividing the
// samples by the rate would give 1 s. A default-constructed clip lasts 0 s.
TEST(AudioClip, DurationCountsFramesNotSamples) {
    wb::AudioClip stereo;
    stereo.sampleRate = 22050;
    stereo.channels = 2;
    stereo.samples.assign(22050, 0);
    EXPECT_EQ(stereo.frameCount(), 11025);
    EXPECT_FLOAT_EQ(stereo.duration(), 0.5f);
    EXPECT_FLOAT_EQ(wb::AudioClip().duration(), 0.0f);
}

TEST(AudioClip, FloatSamplesConvertToClampedPcm) {
    const float synthesised[] = {0.0f, 1.0f, -1.0f, 0.5f, -0.25f, 2.0f, -3.0f};
    const wb::AudioClip clip = wb::AudioClip::FromFloats("beep", 8000, 1, synthesised);
    EXPECT_EQ(clip.name, "beep");
    EXPECT_EQ(clip.sampleRate, 8000);
    // Input is clamped to -1..1, scaled by 32767 and rounded to the nearest integer: 2.0 ends at
    // 32767, -3.0 at -32767 (not -32768), and -0.25 * 32767 = -8191.75 becomes -8192.
    EXPECT_EQ(clip.samples, (std::vector<int16_t>{0, 32767, -32767, 16384, -8192, 32767, -32767}));
}

class AudioPlayback : public ::testing::Test {
protected:
    AudioPlayback() {
        // Records are off by default, and the tests below read clip names and volumes from them.
        backend.recordPlays = true;
        engine.audio().SetBackend(&backend);
        source = &engine.activeScene()->CreateGameObject("speaker").AddComponent<wb::AudioSource>();
    }
    // Detaches the backend while the engine still exists. Members die in reverse order, so world
    // goes before backend, which is why backend is declared first.
    ~AudioPlayback() override { engine.audio().SetBackend(nullptr); }

    wb::NullAudioBackend backend;
    wb::test::TestScene world;
    wb::Engine& engine = world.engine;
    wb::AudioSource* source = nullptr;
    const wb::AudioClip hit = Clip("hit");
};

TEST_F(AudioPlayback, OneShotsReachTheBackendWithTheSourceVolume) {
    source->volume = 0.5f;
    source->PlayOneShot(hit);
    // The argument multiplies the source's own volume: 0.5 * 0.5 = 0.25, while the shot above,
    // without an argument, keeps 0.5.
    source->PlayOneShot(hit, 0.5f);
    ASSERT_EQ(backend.playCount(), 2);
    ASSERT_EQ(backend.playRecords().size(), 2u);
    EXPECT_EQ(backend.playRecords()[0].clipName, "hit");
    EXPECT_FLOAT_EQ(backend.playRecords()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(backend.playRecords()[1].volume, 0.25f);
    EXPECT_EQ(engine.audio().playedCount(), 2);
}

TEST_F(AudioPlayback, PlayUsesTheAssignedClip) {
    source->Play();
    EXPECT_EQ(backend.playCount(), 0) << "no clip, no sound";
    source->clip = std::make_shared<const wb::AudioClip>(Clip("win"));
    source->Play();
    ASSERT_EQ(backend.playRecords().size(), 1u);
    EXPECT_EQ(backend.playRecords()[0].clipName, "win");
}

TEST_F(AudioPlayback, SilentSourcesPlayNothing) {
    struct Case {
        // Each restore undoes its silence, so the next case starts from an audible source.
        const char* what;
        std::function<void()> silence;
        std::function<void()> restore;
    };
    const Case cases[] = {
        {"muted", [&] { source->mute = true; }, [&] { source->mute = false; }},
        {"disabled", [&] { source->SetEnabled(false); }, [&] { source->SetEnabled(true); }},
        {"inactive object", [&] { source->gameObject().SetActive(false); },
         [&] { source->gameObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count runs on across the cases, so each one compares against its own starting value.
        const int before = backend.playCount();
        c.silence();
        source->PlayOneShot(hit);
        EXPECT_EQ(backend.playCount(), before);
        c.restore();
        source->PlayOneShot(hit);
        EXPECT_EQ(backend.playCount(), before + 1);
    }
}

// The sound setting: pausing pauses the device, plays made meanwhile are dropped for good, and resuming
// lets new plays through.
TEST_F(AudioPlayback, GlobalPauseDropsPlaysUntilResumed) {
    engine.audio().SetPaused(true);
    EXPECT_TRUE(engine.audio().paused());
    EXPECT_TRUE(backend.paused());
    source->PlayOneShot(hit);
    source->PlayOneShot(hit);
    EXPECT_EQ(backend.playCount(), 0);
    EXPECT_EQ(engine.audio().droppedWhilePausedCount(), 2);

    engine.audio().SetPaused(false);
    EXPECT_FALSE(backend.paused());
    EXPECT_EQ(backend.playCount(), 0) << "dropped plays are not replayed on resume";
    source->PlayOneShot(hit);
    EXPECT_EQ(backend.playCount(), 1);
}

// Four calls make only two changes of state, to paused and back, so the device hears 2.
TEST_F(AudioPlayback, RepeatedPauseSettingsReachTheDeviceOnce) {
    engine.audio().SetPaused(true);
    engine.audio().SetPaused(true);
    engine.audio().SetPaused(false);
    engine.audio().SetPaused(false);
    EXPECT_EQ(backend.pauseChangeCount(), 2);
}

TEST(AudioSystem, BackendAttachedWhilePausedStartsPaused) {
    wb::AudioSystem audio;
    audio.SetPaused(true);
    wb::NullAudioBackend backend;
    // Attaching has to pass on the pause already in force, because no further SetPaused call
    // follows to tell the new backend.
    audio.SetBackend(&backend);
    EXPECT_TRUE(backend.paused());
    audio.Play(Clip("hit"), 1.0f);
    EXPECT_EQ(backend.playCount(), 0);
}

TEST(AudioSystem, WithoutABackendPlaysAreCountedAndSilent) {
    wb::AudioSystem audio;
    audio.Play(Clip("hit"), 1.0f);
    audio.SetPaused(true);
    audio.Play(Clip("hit"), 1.0f);
    // A play counts either as played or as dropped: the first call is the 1 here, the one made
    // while paused is the 1 below.
    EXPECT_EQ(audio.playedCount(), 1);
    EXPECT_EQ(audio.droppedWhilePausedCount(), 1);
}

TEST(AudioSystem, NullBackendCountsWithoutKeepingRecordsByDefault) {
    wb::AudioSystem audio;
    wb::NullAudioBackend backend;
    audio.SetBackend(&backend);
    for (int i = 0; i < 3; ++i) audio.Play(Clip("shot"), 1.0f);
    EXPECT_EQ(backend.playCount(), 3);
    EXPECT_TRUE(backend.playRecords().empty());
}

}  // namespace
