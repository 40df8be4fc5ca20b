#pragma once

#include "content/Content.h"
#include "devtools/DevToolsOptions.h"

namespace wb {

class PlayerController;
class Scene;
class SkillManager;

// Builds the developer aids: the keys of the game scene with their area skills, and the overlays any scene
// may carry (frame-rate label, hand pointer, frame recorder on the main camera).
class DevToolsBuilder {
public:
    // Nothing unless the content turns the keys on. After the hero, the skills and the pool.
    static void AddDeveloperKeys(Scene& scene, const Content& content, PlayerController& hero,
                                 const SkillManager& skills);
    // Last of a scene, so the overlay draws over its interface; the recorder needs the main camera.
    static void AddOverlays(Scene& scene, const DevToolsContent& content, const DevToolsOptions& options);
};

}  // namespace wb
