#include "backends/openal/OpenAlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

namespace wb {
namespace {

// A clip long enough (a minute, at a low rate to stay small) that it is still sounding when the test looks.
AudioClip LongClip(const std::string& name, const int seconds = 60) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = 1000;
    clip.samples.assign(static_cast<size_t>(clip.sampleRate * seconds), 0);
    return clip;
}

// A device on OpenAL Soft's null driver, so the tests run on machines without a sound card. An
// ALSOFT_DRIVERS set by whoever runs the tests is left as it is.
class BackendsOpenAl : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0);
        backend = OpenAlAudioBackend::Open();
        if (!backend) GTEST_SKIP() << "no sound device (ALSOFT_DRIVERS=null opens one)";
    }

    std::unique_ptr<OpenAlAudioBackend> backend;
};

TEST_F(BackendsOpenAl, MoreClipsThanSourcesTakeTheOldestSource) {
    ASSERT_EQ(backend->sourceCount(), OpenAlAudioBackend::kSourceCount);
    std::vector<AudioClip> clips;
    for (int i = 0; i <= OpenAlAudioBackend::kSourceCount; ++i)
        clips.push_back(LongClip("clip" + std::to_string(i)));
    for (const AudioClip& clip : clips) backend->Play(clip, 0.5f);

    EXPECT_EQ(backend->playingCount(), OpenAlAudioBackend::kSourceCount);
    EXPECT_TRUE(backend->IsPlaying(clips.back())) << "the newest sound always gets a source";
    EXPECT_FALSE(backend->IsPlaying(clips.front())) << "it takes the one started longest ago";
    EXPECT_TRUE(backend->IsPlaying(clips[1]));

    // Replaying the same clips reuses their buffers and goes on taking the oldest.
    for (const AudioClip& clip : clips) backend->Play(clip, 1.0f);
    EXPECT_EQ(backend->playingCount(), OpenAlAudioBackend::kSourceCount);
    EXPECT_TRUE(backend->IsPlaying(clips.back()));
    EXPECT_FALSE(backend->IsPlaying(clips.front()));
}

TEST_F(BackendsOpenAl, PauseHoldsWhatPlaysAndResumeRestartsExactlyThat) {
    const AudioClip first = LongClip("first");
    const AudioClip second = LongClip("second");
    const AudioClip duringPause = LongClip("duringPause");
    backend->Play(first, 1.0f);
    backend->Play(second, 1.0f);

    backend->SetPaused(true);
    EXPECT_EQ(backend->playingCount(), 0);
    EXPECT_EQ(backend->pausedCount(), 2);
    backend->Play(duringPause, 1.0f);
    EXPECT_FALSE(backend->IsPlaying(duringPause)) << "nothing starts while the sound is off";
    backend->SetPaused(true);  // a second pause must not forget the first one's sources

    backend->SetPaused(false);
    EXPECT_EQ(backend->pausedCount(), 0);
    EXPECT_TRUE(backend->IsPlaying(first));
    EXPECT_TRUE(backend->IsPlaying(second));
    EXPECT_FALSE(backend->IsPlaying(duringPause)) << "a play made while paused is not kept for later";
    EXPECT_EQ(backend->playingCount(), 2);
}

TEST_F(BackendsOpenAl, ClipsTheDeviceCannotTakeAreSkipped) {
    struct Case {
        const char* what;
        int sampleRate;
        int channels;
        size_t samples;
    };
    const Case cases[] = {
        {"no samples", 1000, 1, 0},
        {"three channels", 1000, 3, 3000},
        {"no sample rate", 0, 1, 1000},
        {"stereo with half a frame", 1000, 2, 1001},
    };
    std::vector<AudioClip> bad;
    for (const Case& c : cases) {
        AudioClip clip;
        clip.name = c.what;
        clip.sampleRate = c.sampleRate;
        clip.channels = c.channels;
        clip.samples.assign(c.samples, 0);
        bad.push_back(clip);
    }
    for (const AudioClip& clip : bad) {
        backend->Play(clip, 1.0f);
        backend->Play(clip, 1.0f);  // a refused clip stays refused
        EXPECT_FALSE(backend->IsPlaying(clip)) << clip.name;
    }
    EXPECT_EQ(backend->playingCount(), 0);

    const AudioClip good = LongClip("good");
    backend->Play(good, 1.0f);
    EXPECT_TRUE(backend->IsPlaying(good)) << "a refused clip leaves the device working";
}

TEST_F(BackendsOpenAl, ADifferentClipAtAReusedAddressIsUploadedAfresh) {
    std::optional<AudioClip> slot;
    slot.emplace(LongClip("before", 60));
    backend->Play(*slot, 1.0f);
    ASSERT_TRUE(backend->IsPlaying(*slot));

    slot.reset();
    slot.emplace(LongClip("after", 30));
    backend->Play(*slot, 1.0f);
    EXPECT_TRUE(backend->IsPlaying(*slot)) << "the new clip's samples, not the old buffer, are playing";
}

TEST_F(BackendsOpenAl, TheAudioSystemDropsPlaysWhilePaused) {
    AudioSystem audio;
    const AudioClip before = LongClip("before");
    const AudioClip whilePaused = LongClip("whilePaused");
    audio.SetBackend(backend.get());
    audio.Play(before, 1.0f);
    ASSERT_TRUE(backend->IsPlaying(before));

    audio.SetPaused(true);
    EXPECT_EQ(backend->pausedCount(), 1);
    audio.Play(whilePaused, 1.0f);
    EXPECT_EQ(audio.droppedWhilePausedCount(), 1);
    EXPECT_FALSE(backend->IsPlaying(whilePaused));

    audio.SetPaused(false);
    EXPECT_TRUE(backend->IsPlaying(before));
    EXPECT_FALSE(backend->IsPlaying(whilePaused));
    audio.SetBackend(nullptr);

    // The setting is kept across a device change: a device attached while muted starts muted.
    audio.SetPaused(true);
    audio.SetBackend(backend.get());
    EXPECT_EQ(backend->playingCount(), 0);
    EXPECT_EQ(backend->pausedCount(), 1);
    audio.SetBackend(nullptr);
}

}  // namespace
}  // namespace wb
