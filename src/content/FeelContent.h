#pragma once

#include <string>
#include <vector>

#include "feel/FeelLook.h"

namespace wb {

class ContentValue;

// How one sound sits in the mix: each play at `level`, at most `maxVoices` copies at once.
struct SoundMix {
    std::string sound;
    float level = 1.0f;
    int maxVoices = 1;
};

// The coin's chime climbs this many steps, each `semitones` higher, while coins come `window` seconds or
// less apart.
struct CoinSeries {
    int steps = 0;
    float semitones = 2.0f;
    float window = 0.4f;
};

// content/feel.json: the effects' look and the mix of every sound.
struct FeelContent {
    FeelLook look;
    // One entry for each of FeelContent::kSounds, in that order.
    std::vector<SoundMix> mix;
    CoinSeries coinSeries;

    // Every sound the game makes, by the name the mix gives it ("heroHit" covers every hit sound).
    static constexpr const char* kSounds[] = {"volley",           "heroHit", "enemyDeath", "enemyDeathHeavy",
                                              "enemyDeathBubble", "coin",    "win",        "lose",
                                              "levelUp",          "button",  "heartbeat"};

    // The mix of that sound; the default (full level, no limit) for a name not in kSounds.
    SoundMix MixOf(const std::string& sound) const;
};

// Reads and checks content/feel.json, stopping at the first fault with `file: pointer: expected …`.
FeelContent ReadFeelContent(const ContentValue& root);

}  // namespace wb
