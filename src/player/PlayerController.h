#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "world/PoolEntries.h"

namespace wb {

class Animator;
struct AudioClip;
class AudioSource;
class Collider;
class FloatingJoystick;
class Image;
class LevelUpNova;
class LevelUpText;
class Material;
class ParticleEffect;
class PlayerAttack;
class PlayerStats;
class Renderer;
class Rigidbody;
class Slider;
class TargetFinder;

// The hero: moves by the joystick, faces its target, takes damage and hosts the level-up and teleport
// sequences.
class PlayerController : public Component {
public:
    // Owns nothing; bullets dereference it when they hit, so the hero must outlive them.
    static inline PlayerController* playerController = nullptr;

    PlayerAttack* playerAttack = nullptr;
    FloatingJoystick* movement = nullptr;
    GameObject* playerBody = nullptr;
    Vector3 targetPos;
    Rigidbody* rb = nullptr;
    float moveSpeed = 0.0f;
    TargetFinder* targetFinder = nullptr;
    PlayerStats* playerStats = nullptr;
    bool isDead = false;
    Collider* myCol = nullptr;
    Animator* anim = nullptr;
    Animator* wingAnim = nullptr;
    Slider* hpSlider = nullptr;
    float startHp = 0.0f;
    Vector3 locVel;
    Vector3 wingStartScale;
    int deadEnemyCount = 0;
    int posX = 0;
    int posZ = 0;
    Renderer* bodyRenderer = nullptr;
    Renderer* wingRenderer = nullptr;
    std::shared_ptr<Material> bodyMat;
    std::shared_ptr<Material> wingMat;
    Color startColor;
    Color startWingOutlineColor;
    float startWingOutline = 0.0f;
    Color startWingGlow;
    bool isJump = false;
    bool isTeleport = false;
    std::vector<ParticleEffect*> flyParticles;
    LevelUpText* levelUpText = nullptr;
    LevelUpNova* levelUpNova = nullptr;
    ParticleEffect* portalParticle = nullptr;
    ParticleEffect* tpParticle = nullptr;
    ParticleEffect* smokeParticle = nullptr;
    Image* teleportBG = nullptr;
    GameObject* hpCanvas = nullptr;
    float startYPos = 0.0f;
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> attackSound;
    std::shared_ptr<const AudioClip> pickMoneySound;
    std::shared_ptr<const AudioClip> levelUpSound;
    std::vector<std::shared_ptr<const AudioClip>> hitSounds;
    int followerCount = 0;
    int bulletIndex = PoolEntries::kPlayerStandard.index;
    // Who dealt the last hit that landed, by the name the content gives the enemy kind or boss, so that a
    // lost run can tell what ended it; empty until the first hit.
    std::string lastHitBy;

    // `_source` names who deals the hit: the enemy kind or boss, also for the shots and fire it left.
    void GetDamage(float _damage, std::string_view _source);
    // Turns `_who` toward `_lookTarget` on the ground plane by the fraction deltaTime × speed.
    void LookTarget(const GameObject& _lookTarget, float speed, GameObject& _who);
    // The jump with glowing wings and the shock wave; its end opens the skill menu.
    void LevelUp();
    void Teleport();
    // The run has been won: the hero stands still, stops running and stops firing.
    void StopForRunEnd();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine BlinkAnim();
    Routine LevelUpAnim();
    Routine TpAnim();
};

}  // namespace wb
