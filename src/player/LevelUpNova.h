#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wb {

class Collider;
class ParticleEffect;

// The shock wave of a level-up: a sphere centred on the hero grows to its full reach and pushes every
// enemy it reaches away from its centre, once per wave.
class LevelUpNova : public Component {
public:
    // Of the push, along the line from the wave's centre to the enemy.
    static constexpr float kPushForce = 3500.0f;
    static constexpr float kFullRadius = 8.0f;

    ParticleEffect* novaEffect = nullptr;
    // The ring on the ground that shows the wave's edge; scaled to the radius, hidden at rest.
    GameObject* waveRing = nullptr;
    // The wave's reach now; 0 at rest.
    float radius = 0.0f;

    void LevelUpEffect();
    Routine EffectDelay();
    void ScaleUpCollider(float val);

    void FixedUpdate() override;

private:
    // The enemies this wave has pushed already: an enemy the wave reaches is pushed once.
    std::vector<const GameObject*> pushed;
    std::vector<Collider*> reached;
};

}  // namespace wb
