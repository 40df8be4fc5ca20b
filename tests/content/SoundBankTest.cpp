/*
 * Checks the synthesized sound clips as raw samples, without playing them. ClipsOf gathers a
 * bank's clips with the names they should carry, and Peak measures loudness over a stretch of
 * samples; the tests use them to check level, length and edges, and to compare clips by content.
 * Banks come in two ways: built directly, which synthesizes a separate one, or through
 * SoundBank::For, which hands out the same bank again for the same list of hit names.
 */
#include "content/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content/ContentLoader.h"

namespace wb {
namespace {

// The shared_ptr keeps a clip alive after its bank is gone, which SynthesisIsDeterministic relies
// on.
struct NamedClip {
    std::string name;
    std::shared_ptr<const AudioClip> clip;
};

// Every clip the game plays, named as the scene builders ask for them.
std::vector<NamedClip> ClipsOf(const SoundBank& bank, const std::vector<std::string>& hitNames) {
    std::vector<NamedClip> clips{
        {"volley", bank.volley},
        {"enemyDeath", bank.enemyDeath},
        {"enemyDeathHeavy", bank.enemyDeathHeavy},
        {"enemyDeathBubble", bank.enemyDeathBubble},
        {"coin", bank.coin},
        {"win", bank.win},
        {"lose", bank.lose},
        {"levelUp", bank.levelUp},
        {"button", bank.button},
        {"heartbeat", bank.heartbeat},
    };
    // HitSound gives null for an unknown name; the entry is kept, so a test can report which name
    // has no clip.
    for (const std::string& name : hitNames) clips.push_back({name, bank.HitSound(name)});
    return clips;
}

// Largest absolute sample in the half-open range [from, to), cut off at the clip's end; an empty
// range gives 0. Samples are 16-bit and abs works on int, so -32768 counts as 32768 instead of
// overflowing.
int Peak(const AudioClip& clip, const size_t from, const size_t to) {
    int peak = 0;
    for (size_t i = from; i < to && i < clip.samples.size(); ++i)
        peak = std::max(peak, std::abs(clip.samples[i]));
    return peak;
}

TEST(ContentSoundBank, EveryClipIsShortSoftEdgedAndWellBelowFullScale) {
    const std::vector<std::string> hitNames = ContentLoader::LoadEmbedded().hero.hitSounds;
    ASSERT_FALSE(hitNames.empty());
    constexpr int kFullScale = 32767;
    // Half a millisecond at each end: a clip that starts or stops on a loud sample clicks.
    const size_t edge = SoundBank::kSampleRate / 2000;
    for (const NamedClip& named : ClipsOf(SoundBank::For(hitNames), hitNames)) {
        SCOPED_TRACE(named.name);
        ASSERT_NE(named.clip, nullptr);
        const AudioClip& clip = *named.clip;
        EXPECT_EQ(clip.name, named.name);
        EXPECT_EQ(clip.sampleRate, 44100);
        EXPECT_EQ(clip.channels, 1);
        EXPECT_GT(clip.duration(), 0.03f);
        EXPECT_LT(clip.duration(), 2.0f);
        const int peak = Peak(clip, 0, clip.samples.size());
        // In whole numbers the peak must lie above 3276 and below 26213, and the first and last
        // samples within 327 of zero.
        EXPECT_GT(peak, kFullScale / 10) << "audible";
        EXPECT_LT(peak, kFullScale * 8 / 10) << "headroom for overlapping sounds";
        EXPECT_LE(std::abs(clip.samples.front()), kFullScale / 100);
        EXPECT_LE(std::abs(clip.samples.back()), kFullScale / 100);
        EXPECT_LT(Peak(clip, 0, edge), kFullScale / 20) << "soft start";
        EXPECT_LT(Peak(clip, clip.samples.size() - edge, clip.samples.size()), kFullScale / 20) << "soft end";
    }
}

TEST(ContentSoundBank, EveryClipSoundsDifferent) {
    const std::vector<std::string> hitNames{"heroHit1", "heroHit2", "heroHit3", "heroHit4", "heroHit5"};
    const SoundBank bank(hitNames);
    // Holds sample data rather than pointers, so two separate clips with equal samples count as a
    // repeat.
    std::set<std::vector<int16_t>> distinct;
    const std::vector<NamedClip> clips = ClipsOf(bank, hitNames);
    for (const NamedClip& named : clips) {
        ASSERT_NE(named.clip, nullptr) << named.name;
        EXPECT_TRUE(distinct.insert(named.clip->samples).second) << named.name << " repeats another clip";
    }
    EXPECT_EQ(bank.All().size(), clips.size()) << "All() lists every clip once";
    EXPECT_EQ(bank.HitSound("notAHit"), nullptr);

    // A name listed twice is one sound, not two.
    const SoundBank twice({"heroHit1", "heroHit1", "heroHit2"});
    EXPECT_NE(twice.HitSound("heroHit1"), twice.HitSound("heroHit2"));
    // Ten fixed clips and five hits make 15 in the first bank; ten and two distinct hits make 12
    // here, hence 3 fewer.
    EXPECT_EQ(twice.All().size(), bank.All().size() - 3);
}

TEST(ContentSoundBank, SynthesisIsDeterministic) {
    const std::vector<std::string> hitNames{"heroHit1", "heroHit2", "heroHit3"};
    // Both banks are built from scratch: two calls to SoundBank::For would compare the clips with
    // themselves.
    const std::vector<NamedClip> first = ClipsOf(SoundBank(hitNames), hitNames);
    const std::vector<NamedClip> second = ClipsOf(SoundBank(hitNames), hitNames);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].clip->samples, second[i].clip->samples) << first[i].name;
    // Every scene load asks for the bank again and gets the same clips, which the audio backend caches by
    // address.
    EXPECT_EQ(&SoundBank::For(hitNames), &SoundBank::For(hitNames));
    EXPECT_NE(&SoundBank::For(hitNames), &SoundBank::For({"heroHit1"}));
}

TEST(ContentSoundBank, EveryDeathKindHasADeathSound) {
    const SoundBank& bank = SoundBank::For({"heroHit1"});
    for (const DeathKind kind : {DeathKind::MinionDeath, DeathKind::EvilDeath, DeathKind::FlyMinionDeath,
                                 DeathKind::Minion2Death, DeathKind::MinionDevilDeath})
        EXPECT_NE(bank.EnemyDeathSound(kind), nullptr) << static_cast<int>(kind);
}

}  // namespace
}  // namespace wb
