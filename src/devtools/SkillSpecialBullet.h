#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wb {

class LineRenderer;
class Rigidbody;
class TargetFinder;

// The chain lightning: chases the nearest enemy, then hops to enemies drawn at random among those near it
// that it has not hit yet, drawing the chain as it goes; after `maxCounter` hops (or when no enemy is left
// to chase) it strikes every enemy it hit at once and switches itself off.
class SkillSpecialBullet : public Component {
public:
    // How far the first search reaches, and each search after a hit; authored with the template.
    struct Reach {
        float first = 20.0f;
        float next = 10.0f;
    };
    // The strike waits this long after the last hop.
    static constexpr float kStrikeDelay = 0.1f;
    // How fast it turns toward its target (the fraction of the turn per second).
    static constexpr float kTurnSpeed = 30.0f;

    TargetFinder* targetFinder = nullptr;
    int maxCounter = 0;
    int counter = 0;
    // The enemies hit so far, in order.
    std::vector<GameObject*> enemies;
    GameObject* target = nullptr;
    Rigidbody* rb = nullptr;
    float speed = 0.0f;
    float damage = 0.0f;
    LineRenderer* lineRenderer = nullptr;
    Reach reach;

    void FindTarget();
    GameObject* GetEnemy();
    // Forward Fisher-Yates over the finder's list, with the game's random numbers.
    void ShuffleList();
    void SetLineRenderer();
    void LookTarget(const GameObject& _lookTarget, float speed, GameObject& _who);
    void DestAllEnemies();

    void OnEnable() override;
    void Update() override;
    // A target already inside the volume when it is chosen counts as soon as the pair is seen again.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    Routine DestWithDelay();
    void Hit(const Collider& other);
    // An enemy that died, went back to its pool or is dying is no longer worth chasing.
    static bool IsChaseable(const GameObject& enemy);

    bool striking = false;
};

}  // namespace wb
