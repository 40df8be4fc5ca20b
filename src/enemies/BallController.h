#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class EnemyController;
class Image;
class Material;
class Renderer;
class SphereCollider;

// The size of a splitting ball, from 5 (largest) down to 1, and the hop of a new piece. The ball's object
// also carries its EnemyController, a BallAttack and a BallDeath; its first child is the model, built one
// unit across, which the size scales and lifts.
class BallController : public Component {
public:
    // A fresh ball, and a ball put back after its last piece died, have this size.
    static constexpr int kLargestSize = 5;

    int ballCount = kLargestSize;
    SphereCollider* sphereCollider = nullptr;
    EnemyController* enemyController = nullptr;
    // The shared boss health bar, when this ball's deaths count it down.
    Image* hpBar = nullptr;
    bool hasHpBar = false;
    // The final boss: it sets the bar and its count up before its first frame.
    bool isBoos = false;
    // The renderers of the ball's skin (body and limbs), all in one material.
    std::vector<Renderer*> skin;

    // The model's scale and place, the collider and the chase speed for `ballCount`.
    void SetBallStats();
    // The hop of a new piece away from where its ball died, towards `_dir` (world right or left).
    void Spawn(Vector3 _dir);
    // A piece wears the skin of the ball it split from, so the boss's pieces look like the boss and not
    // like the ordinary balls of the same pool; a ball put away wears its own again.
    void WearSkinOf(const BallController& ball);
    void WearOwnSkin();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // The chase speed of a ball of `size`: the smaller, the faster.
    static float MoveSpeedFor(int size);
    // 2 to the power `size`: one more than the deaths it takes to clear a ball of that size.
    static float HpCountFor(int size);

private:
    Routine SpawnDelay(Vector3 _dir);
    // The final boss's share of the boss bar: the bar full and the count of deaths to come.
    void TakeBossBar();
    // Gives the body back to the physics after a hop.
    void Land();

    void Wear(const std::shared_ptr<Material>& look);

    std::shared_ptr<Material> ownSkin;
    bool hopping = false;
    bool bodyWasKinematic = false;
};

}  // namespace wb
