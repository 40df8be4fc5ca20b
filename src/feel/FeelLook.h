#pragma once

#include "platform/math/Color.h"

namespace wb {

// How the effects that only show and sound look and move (content/feel.json). Sizes are in the screen
// canvas's reference units, times in seconds of game time.

struct DamageNumberLook {
    // Labels alive at once; a hit beyond them takes over the oldest.
    int maxLabels = 24;
    // Hits on one target this soon after its label appeared add to that label.
    float mergeSeconds = 0.3f;
    float lifeSeconds = 0.8f;
    // How far a label climbs over its life, and how much of the life it stays fully opaque.
    float rise = 90.0f;
    float holdFraction = 0.5f;
    // Over the target's origin, in world units, where a label starts.
    float heightAbove = 1.5f;
    int fontSize = 44;
    Color color = Color::white();
    Color outlineColor = Color::black();
    // The outline's offset: four dark copies sit this far to each diagonal.
    float outlineWidth = 3.0f;
    // A label grows to popScale as it appears (and again when a merged hit lands), and settles in popSeconds.
    float popScale = 1.35f;
    float popSeconds = 0.12f;
};

struct ShakeLook {
    // Largest offset of the drawn view, in world units.
    float heroHitAmplitude = 0.2f;
    float slamAmplitude = 0.45f;
    float seconds = 0.3f;
    // Turns a second of the shake's wobble.
    float frequency = 17.0f;
};

struct LowHealthLook {
    // Below this share of the hero's full health the edge shows and the heart beats.
    float threshold = 0.3f;
    Color edgeColor = Color::red();
    // Thickness of the edge on each side.
    float edgeWidth = 70.0f;
    // One pulse of the edge: at most three a second, so this is at least a third of a second.
    float pulseSeconds = 0.9f;
    float minAlpha = 0.25f;
    float maxAlpha = 0.7f;
    // With reduced motion: a slower, fainter pulse.
    float calmPulseSeconds = 1.8f;
    float calmMaxAlpha = 0.4f;
    // Between two heartbeats.
    float heartbeatSeconds = 0.9f;
};

struct KillPopLook {
    int maxPops = 12;
    Color color = Color::white();
    float size = 60.0f;
    float growScale = 2.2f;
    float seconds = 0.22f;
};

// The hero's blink after a hit: each flash is on for flashSeconds and off as long, so a blink never flashes
// more than three times a second.
struct HeroBlinkLook {
    Color flashColor = Color::red();
    Color flashEmission{0.6f, 0.05f, 0.05f, 1.0f};
    int flashes = 2;
    float flashSeconds = 0.17f;
};

struct FeelLook {
    DamageNumberLook damageNumbers;
    ShakeLook shake;
    LowHealthLook lowHealth;
    KillPopLook killPop;
    HeroBlinkLook heroBlink;
};

}  // namespace wb
