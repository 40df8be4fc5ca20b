#pragma once

namespace wb {

struct Content;
class RectTransform;
class SoundBank;

// The effects that only show and sound (src/feel/), on the run's screen canvas under its interface: the
// low-health edge, the kill pops, the damage numbers, the shake of the main camera's drawn view and the
// heartbeat. Publishes FeelManager::feel, which the hits call.
class FeelBuilder {
public:
    static void Build(RectTransform& canvas, const Content& content, const SoundBank& sounds);
};

}  // namespace wb
