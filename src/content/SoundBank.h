#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "platform/audio/AudioClip.h"

namespace wb {

// Every sound of the game, synthesised once at start (44.1 kHz mono, 16-bit): no sound files ship with
// the game. Synthesis is deterministic, so every run and every machine hears the same clips. Each clip
// fades in and out over a few milliseconds (no clicks) and peaks well below full scale, leaving headroom
// for overlapping plays. Each clip carries its mix from content/feel.json (level and voice limit), and the
// coin its rising steps.
class SoundBank {
public:
    static constexpr int kSampleRate = 44100;

    // The bank of the content's sounds (one hit sound per name of the hero's) in the content's mix, made
    // on the first call with that content and kept for the process, so that backends may cache the clips
    // by address.
    static const SoundBank& ForContent(const Content& content);
    // The same for these hit sound names and no mix (every clip at full level, without a voice limit).
    static const SoundBank& For(const std::vector<std::string>& hitSoundNames);

    // One distinct hit sound for each name, in the order given.
    explicit SoundBank(const std::vector<std::string>& hitSoundNames, const FeelContent& mix = {});

    // The hero's shot, played with every volley.
    std::shared_ptr<const AudioClip> volley;
    // An enemy's pop when it dies, and the variants for the heavy kinds and the bouncing ball.
    std::shared_ptr<const AudioClip> enemyDeath;
    std::shared_ptr<const AudioClip> enemyDeathHeavy;
    std::shared_ptr<const AudioClip> enemyDeathBubble;
    std::shared_ptr<const AudioClip> coin;
    std::shared_ptr<const AudioClip> win;
    std::shared_ptr<const AudioClip> lose;
    std::shared_ptr<const AudioClip> levelUp;
    std::shared_ptr<const AudioClip> button;
    // Played on each beat while the hero's health is low.
    std::shared_ptr<const AudioClip> heartbeat;

    // The hit sound of that name; null for a name the bank was not made with (nothing plays then).
    std::shared_ptr<const AudioClip> HitSound(const std::string& name) const;
    // The death sound that suits an enemy's death behaviour.
    std::shared_ptr<const AudioClip> EnemyDeathSound(DeathKind kind) const;
    // Every clip, the hit sounds last in their given order.
    std::vector<std::shared_ptr<const AudioClip>> All() const;

private:
    std::vector<std::shared_ptr<const AudioClip>> hitSounds;
    std::map<std::string, std::shared_ptr<const AudioClip>> hitSoundsByName;
};

}  // namespace wb
