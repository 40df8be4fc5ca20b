#pragma once

#include <memory>
#include <vector>

#include "content/Content.h"

namespace wb {

class Animator;
class AnimatorController;
class GameObject;
class ParticleEffect;
class PlayerController;
class Renderer;
class Scene;

// The hero's model: the body the game turns, its animators, renderers and flight trails.
struct HeroModel {
    GameObject* body = nullptr;
    Animator* bodyAnim = nullptr;
    Animator* wingAnim = nullptr;
    Renderer* bodyRenderer = nullptr;
    Renderer* wingRenderer = nullptr;
    std::vector<ParticleEffect*> flyParticles;
};

// Builds the hero "Player" from its template values, and its teleport effects beside it in the scene (they
// must stay where the portal opened while the hero flies off). The scene builder then hands the
// controller its parts on the run's interface: the joystick and the teleport cover.
class HeroBuilder {
public:
    static PlayerController& Build(Scene& scene, const HeroContent& hero);
    // The model alone under `root`, its body animated by `bodyController`: the hero of the game, and the
    // one that stands in the menu.
    static HeroModel BuildModel(Scene& scene, GameObject& root, const HeroContent& hero,
                                std::shared_ptr<const AnimatorController> bodyController);
};

}  // namespace wb
