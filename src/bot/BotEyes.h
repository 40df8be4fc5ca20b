#pragma once

#include "bot/BotView.h"
#include "platform/math/Vector3.h"

namespace wb {

class Camera;
class ChestPlacer;
class Engine;
class Scene;

// What the screen shows of a run: each thing the bot may react to, kept only when the scene's main camera
// puts it inside the image. It reads the run's live lists and pools rather than walking the scene, so a
// look costs a few dozen projections a frame.
class BotEyes {
public:
    // Fills `view` with what the active scene shows now; false (and an empty view) when there is no run
    // on screen to see.
    bool Look(Engine& engine, BotView& view);

private:
    // Refound when another scene loads (a load may reuse the old scene's address).
    void Refind(const Scene& scene, int load);
    bool OnScreen(Vector3 point) const;
    // How far from `from` along `direction` the ground stays on screen.
    float SightAlong(Vector3 from, Vector3 direction) const;

    int seenLoad = -1;
    const Camera* camera = nullptr;
    const ChestPlacer* chestPlacer = nullptr;
};

}  // namespace wb
