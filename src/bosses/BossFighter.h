#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace wb {

class Animator;
class Bullet;
class EnemyStats;
class Image;
class Material;
class Renderer;

// What the two boss fighters share: a chase-and-attack cycle over an authored list of attack types, hits
// taken through the boss's own trigger volume (the hero's bullets and defender balls), the health bar, the
// blink, the rise at the start and the sinking death that wins the level. Each twin says what its three
// attack routines do, and when it takes its numbers.
//
// The boss is not tagged "Enemy": the hero's bullets and the defender leave it to this trigger handling.
class BossFighter : public Component {
public:
    enum class State : int32_t { WAIT = 0, FIGHT = 1 };

    // One entry of the authored attack list; the current attack type is one of these entries.
    struct AttackType {
        // The slam's damage factor: the hero loses damageMultiple × damage.
        float damage = 0.0f;
        // The routine it starts: 0 Attack0, 1 Attack1, 2 Attack2.
        int animIndex = 0;
        // Seconds waited, once the previous routine has recovered, before attacking with this entry.
        float attackDelay = 0.0f;
        // The boss closes in until it is nearer than this to the hero.
        float attackRange = 0.0f;
    };

    static constexpr float kTurnSpeed = 6.0f;
    // The boss rises from this depth at the start and sinks this far at its death.
    static constexpr float kSunkHeight = -2.0f;
    static constexpr float kSinkDepth = 2.0f;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kSpawnSeconds = 1.0f;
    static constexpr float kSpawnEffectSeconds = 3.0f;
    static constexpr float kSpawnEffectHeight = 0.11f;
    static constexpr float kHitEffectSeconds = 1.0f;
    static constexpr float kDeathSeconds = 1.0f;
    static constexpr float kSinkSeconds = 1.5f;
    static constexpr float kGoneSeconds = 2.0f;
    // The layer a dying boss moves to, off the hero's search.
    static constexpr int kDeadLayer = 0;

    float hp = 0.0f;
    float moveSpeed = 0.0f;
    float damageMultiple = 0.0f;
    bool isDead = false;
    bool canAttack = false;
    bool readyForAttackCounter = false;
    float attackTimer = 0.0f;
    float maxHp = 0.0f;
    float dist = 99.0f;
    Transform* target = nullptr;
    Transform* flameBallPos = nullptr;
    Animator* anim = nullptr;
    Image* hpBar = nullptr;
    // Points into attackTypes, or null.
    const AttackType* currentAttackType = nullptr;
    State state = State::WAIT;
    std::vector<AttackType> attackTypes;
    EnemyStats* enemyStats = nullptr;
    Renderer* bodyRenderer = nullptr;
    Renderer* hornRenderer = nullptr;
    std::shared_ptr<Material> bodyMat;
    std::shared_ptr<Material> hornMat;
    Color startBodyColor;
    Color startHornColor;
    float hsv = 0.0f;

    void Spawn();
    void LookTarget(const Transform& _lookTarget, float speed);
    void GetRandomAttackType();
    // Starts the routine of the current attack type and clears it.
    void Attack();
    // Loses hit points, blinks and shows the bar; the hit that takes the last of them starts the death.
    void GetDamage(float _bulletDamage);
    // Ends the life of a bullet that hit the boss a second from now.
    static void ActionDelay(Bullet& _bullet);

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    // The bar, and the numbers of the boss's statistics (scaled with the stored level), its materials and
    // its cycle's start; each twin calls it when it is meant to.
    void TakeBar();
    void TakeStats();
    void TakeTarget();

    // The hero's flat distance test and damage of a slam of `type`, with `dist` as measured by the cycle.
    void SlamHit(const AttackType& type) const;
    // Sets an animator trigger unless the boss is dead.
    void SetTriggerUnlessDead(std::string_view trigger) const;

    // The attack routines; each keeps its own attack type.
    virtual Routine Attack0(AttackType type) = 0;
    virtual Routine Attack1(AttackType type) = 0;
    virtual Routine Attack2(AttackType type) = 0;
    // Whether the boss turns toward the hero this frame.
    virtual bool TurnsToTarget() const { return true; }
    // A collider other than a bullet or a defender ball entered the boss's volume.
    virtual void OnTouch(GameObject& /*other*/) {}

private:
    Routine SpawnDelay();
    Routine BlinkAnim();
    Routine DeathAnim();
    void SetRunning(bool running) const;
    // One step of the approach: straight toward the hero, never past it.
    void CloseIn();

    // Set once TakeStats has run. The chooser makes the boss in a Start pass, so a boss that takes its
    // numbers in its own Start can hear of a bullet from the physics step before it: without hit points,
    // bar or materials, such a hit would kill it at once.
    bool hasStats = false;
};

}  // namespace wb
