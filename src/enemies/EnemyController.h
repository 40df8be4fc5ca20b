#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class Animator;
struct AudioClip;
class AudioSource;
class Bullet;
class Collider;
class EnemyStats;
class IAttack;
class IDeath;
class RotDefenceTrigger;
class Rigidbody;

// One ordinary enemy: chases the hero, attacks in range and takes damage; a killing hit goes to the run
// (GameManager::EnemyKilled), which calls back GetBuff and Die in its order.
// Its object also carries an EnemyStats, exactly one IAttack and one IDeath; the hero, the managers and
// the pool exist before its first frame.
class EnemyController : public Component {
public:
    enum class State : int32_t { FIGHT = 0, WAIT = 1 };

    // The layers of a live and of a dying enemy.
    static constexpr int kLiveEnemyLayer = 6;
    static constexpr int kDyingEnemyLayer = 0;

    EnemyStats* enemyStats = nullptr;
    float moveSpeed = 0.0f;
    float attackTimer = 0.0f;
    IAttack* attackScript = nullptr;
    IDeath* deathScript = nullptr;
    Transform* target = nullptr;
    bool canAttack = true;
    bool notReadyNextAttack = false;
    Animator* anim = nullptr;
    bool isDead = false;
    bool isImmortal = false;
    Collider* myCol = nullptr;
    float distance = 0.0f;
    float maxDistance = 50.0f;
    State state = State::FIGHT;
    Rigidbody* rb = nullptr;
    int poolIndex = 0;
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> dieSound;
    Vector3 startScale;
    GameObject* trailParticle = nullptr;

    // `rotDefence` is the defender ball that struck, when it was one.
    void GetDamage(float _damage, Bullet* bullet, RotDefenceTrigger* rotDefence);
    void Die();
    void Spawn();
    void Teleport();
    // Turns toward `lookAt` from `from`, the enemy's place, both read once in the frame.
    void LookTarget(Vector3 from, Vector3 lookAt, float speed);
    void GetBuff();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine SpawnDelay();
    // The animator bool "isRun", when there is an animator.
    void SetRunning(bool running) const;
    void DropMoneyBuff() const;
    void DropHealBuff() const;
};

}  // namespace wb
