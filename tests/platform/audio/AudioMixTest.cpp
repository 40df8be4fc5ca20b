/*
 * Drives an AudioSystem against a null backend that records what it is asked to play, and checks
 * which clip comes out and how loud. The first test goes through a table: each case builds its own
 * clip, backend and audio system, sends the plays at their given times and compares the recorded
 * names with the expected ones. The second sends a single play and looks at the recorded volume.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/null/NullAudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

namespace wb {
namespace {

// A tenth of a second of silence under a name.
std::shared_ptr<AudioClip> Clip(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(4410, 0);
    return clip;
}

struct Play {
    double at;
    // What the backend hears: the clip's name, or "" when the play is dropped.
    std::string heard;
};

// With maxVoices 0 the clip has no limit, and with steps 0 it has no variants to climb, so each
// case can try one rule alone or both together.
struct MixCase {
    const char* what;
    int maxVoices;
    int steps;
    std::vector<Play> plays;
};

TEST(AudioMix, VoicesAreLimitedPerClipAndAQuickSeriesClimbsItsSteps) {
    const std::vector<MixCase> cases = {
        {"no limit: every play sounds", 0, 0, {{0.0, "chime"}, {0.0, "chime"}, {0.0, "chime"}}},
        {"two voices: the third at once is dropped",
         2,
         0,
         {{0.0, "chime"}, {0.0, "chime"}, {0.05, ""}, {0.11, "chime"}, {0.11, "chime"}, {0.11, ""}}},
        {"a voice is free again when its play has ended",
         1,
         0,
         {{0.0, "chime"}, {0.09, ""}, {0.11, "chime"}}},
        {"a quick series walks up the steps and stays on the last",
         0,
         2,
         {{0.0, "chime"}, {0.2, "chime+1"}, {0.4, "chime+2"}, {0.6, "chime+2"}}},
        {"a pause starts again from the clip", 0, 2, {{0.0, "chime"}, {0.2, "chime+1"}, {1.0, "chime"}}},
        {"the limit counts the steps as the clip", 1, 2, {{0.0, "chime"}, {0.05, ""}, {0.15, "chime+1"}}},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<AudioClip> clip = Clip("chime");
        clip->maxVoices = c.maxVoices;
        // Plays 0.2 s apart fall inside this window and climb, while the gap from 0.2 to 1.0 is
        // longer and starts over.
        clip->stepWindow = 0.3f;
        for (int step = 1; step <= c.steps; ++step)
            clip->steps.push_back(Clip("chime+" + std::to_string(step)));
        NullAudioBackend backend;
        backend.recordPlays = true;
        AudioSystem audio;
        audio.SetBackend(&backend);
        std::vector<std::string> heard;
        std::vector<std::string> expected;
        for (const Play& play : c.plays) {
            // A dropped play leaves the record count as it was. Looking at the last name alone
            // would mistake it for a repeat of the play before.
            const size_t before = backend.playRecords().size();
            audio.Play(*clip, 1.0f, play.at);
            heard.push_back(backend.playRecords().size() > before ? backend.playRecords().back().clipName
                                                                  : "");
            expected.push_back(play.heard);
        }
        EXPECT_EQ(heard, expected);
        int dropped = 0;
        for (const Play& play : c.plays) dropped += play.heard.empty() ? 1 : 0;
        // In the last case the play at 0.05 is dropped and takes no step: the one at 0.15 gives
        // chime+1, not chime+2.
        EXPECT_EQ(audio.droppedOverVoiceLimitCount(), dropped);
    }
}

TEST(AudioMix, EachPlayIsHeardAtItsVolumeTimesTheClipsLevel) {
    const std::shared_ptr<AudioClip> clip = Clip("pop");
    clip->level = 0.5f;
    NullAudioBackend backend;
    backend.recordPlays = true;
    AudioSystem audio;
    audio.SetBackend(&backend);
    audio.Play(*clip, 0.8f, 0.0);
    ASSERT_EQ(backend.playRecords().size(), 1u);
    EXPECT_FLOAT_EQ(backend.playRecords().back().volume, 0.4f);
}

}  // namespace
}  // namespace wb
