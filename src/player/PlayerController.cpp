#include "player/PlayerController.h"

#include "feel/FeelManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/math/Vector2.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "player/HeroAnimatorParams.h"
#include "player/LevelUpNova.h"
#include "player/LevelUpText.h"
#include "player/PlayerAttack.h"
#include "player/PlayerStats.h"
#include "player/TargetFinder.h"
#include "run/GameManager.h"
#include "skills/SkillManager.h"
#include "world/Turning.h"

namespace wb {

namespace {

// How fast the body swings round to a visible enemy (fraction of the way per second).
constexpr float kTargetTurnSpeed = 5.0f;
// The body glows only while it flashes.
constexpr Color kNoGlow{0.0f, 0.0f, 0.0f, 0.0f};

// The teleport show. One ground tile is 100 units along +x, so the hero lands on the next tile in the
// same relative spot.
constexpr Vector3 kTeleportJump{100.0f, 0.0f, 0.0f};
constexpr float kTeleportRise = 6.0f;
constexpr float kTeleportDiveDepth = 4.0f;
constexpr float kTeleportLandingHop = 4.0f;
constexpr float kTeleportSpinDegrees = 720.0f;
constexpr float kHeadDownPitch = 180.0f;
constexpr float kFlyingWingScale = 1.5f;
constexpr float kFlyingWingSpeed = 5.0f;
constexpr float kRestingWingSpeed = 1.0f;

// The level-up jump: up with glowing wings, back down, and the wave as the hero lands.
constexpr float kLevelUpRise = 6.0f;
constexpr Color kLevelUpWingOutlineColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr float kLevelUpWingOutline = 0.1f;
// The wings glow with the outline's yellow while the hero is up.
constexpr Color kLevelUpWingGlow{0.8f, 0.7f, 0.05f, 1.0f};

// Puts an effect under a point of the ground plane, keeping its own height.
void PlaceUnder(ParticleEffect& effect, const Vector3 point) {
    Transform& where = effect.transform();
    const Vector3 position = where.position();
    where.SetPosition({point.x, position.y, point.z});
}

void ShowAndPlay(ParticleEffect& effect) {
    effect.gameObject().SetActive(true);
    effect.Play();
}

void SetFlyParticlesActive(const std::vector<ParticleEffect*>& effects, const bool active) {
    for (ParticleEffect* effect : effects) effect->gameObject().SetActive(active);
}

}  // namespace

void PlayerController::Awake() { scene().Publish(playerController, this); }

void PlayerController::Start() {
    startHp = playerStats->hp;
    bodyMat = bodyRenderer->material();
    startColor = bodyMat->GetColor(MaterialProperty::Color);
    wingStartScale = wingAnim->transform().localScale();
    wingMat = wingRenderer->material();
    startWingOutlineColor = wingMat->GetColor(MaterialProperty::OutlineColor);
    startWingOutline = wingMat->GetFloat(MaterialProperty::Outline);
    startWingGlow = wingMat->GetColor(MaterialProperty::EmissionColor);
    startYPos = transform().position().y;
}

void PlayerController::Update() {
    if (isDead || GameManager::gm->isGameFinish || isTeleport) return;

    const Vector2 stick = movement->Direction();
    targetPos = {stick.x, 0.0f, stick.y};
    // Assigned outright: the hero has no inertia, its speed follows the thumb.
    rb->velocity = targetPos * moveSpeed;

    locVel = transform().InverseTransformDirection(rb->velocity);
    anim->SetFloat(HeroBodyParams::x, locVel.x);
    anim->SetFloat(HeroBodyParams::z, locVel.z);

    Transform& body = playerBody->transform();
    const std::vector<GameObject*>& targets = targetFinder->visibleTargets;
    if (targets.empty()) {
        // At rest the point is the body's own position and LookAt leaves the facing as it was.
        body.LookAt(body.position() + targetPos);
    } else {
        LookTarget(*targets.front(), kTargetTurnSpeed, *playerBody);
    }

    anim->SetBool(HeroBodyParams::isRunning, !targetPos.IsApproximatelyZero());
}

void PlayerController::LookTarget(const GameObject& _lookTarget, const float speed, GameObject& _who) {
    TurnToward(_who.transform(), _lookTarget.transform().position(), time().deltaTime, speed);
}

void PlayerController::GetDamage(const float _damage, const std::string_view _source) {
    if (isJump || isTeleport || isDead) return;
    // Assigned, not rebuilt: a kind's name fits the string's own room, so a hit allocates nothing.
    lastHitBy.assign(_source);

    // Damage equal to the health left kills.
    if (playerStats->hp - _damage <= 0.0f) {
        hpSlider->SetValue(0.0f);
        // An empty bar over the body says nothing, and it would show through the lose panel.
        hpCanvas->SetActive(false);
        playerStats->hp = 0.0f;
        isDead = true;
        anim->SetBool(HeroBodyParams::isRunning, false);
        anim->SetTrigger(HeroBodyParams::isDie);
        wingAnim->SetTrigger(HeroWingParams::isDive);
        myCol->SetEnabled(false);
        rb->isKinematic = true;
        GameManager::gm->Lose();
        return;
    }

    anim->SetTrigger(HeroBodyParams::isHit);
    playerStats->SetHeal(-_damage);
    // No invulnerability: a blink still running does not stop another from starting.
    StartRoutine(BlinkAnim());
}

Routine PlayerController::BlinkAnim() {
    if (!hitSounds.empty()) {
        const int pick = random().Range(0, static_cast<int>(hitSounds.size()));
        source->PlayOneShot(hitSounds[static_cast<size_t>(pick)]);
    }
    // The look comes with the game's effects; a scene without them blinks the same way.
    const HeroBlinkLook look = FeelManager::feel ? FeelManager::feel->look.heroBlink : HeroBlinkLook{};
    for (int flash = 0; flash < look.flashes; ++flash) {
        bodyMat->SetColor(MaterialProperty::Color, look.flashColor);
        bodyMat->SetColor(MaterialProperty::EmissionColor, look.flashEmission);
        co_await Wait(look.flashSeconds);
        bodyMat->SetColor(MaterialProperty::Color, startColor);
        bodyMat->SetColor(MaterialProperty::EmissionColor, kNoGlow);
        co_await Wait(look.flashSeconds);
    }
}

void PlayerController::StopForRunEnd() {
    rb->velocity = Vector3::zero();
    anim->SetBool(HeroBodyParams::isRunning, false);
    playerAttack->dontAttack = true;
}

void PlayerController::LevelUp() {
    if (isDead) return;
    StartRoutine(LevelUpAnim());
}

Routine PlayerController::LevelUpAnim() {
    Transform& root = transform();
    GameObject& wing = wingAnim->gameObject();
    TweenService& tween = tweens();

    // t = 0: up, wings glowing; no damage and no fire until the menu opens.
    levelUpText->OpenText();
    playerStats->experience = 0.0f;
    playerStats->playerLevel += 1;
    isJump = true;
    SetFlyParticlesActive(flyParticles, true);
    tween.Kill(wing);
    tween.Scale(wing.transform(), wingStartScale * kFlyingWingScale, 0.2f);
    wingAnim->SetFloat(HeroWingParams::wingSpeed, kFlyingWingSpeed);
    wingMat->SetFloat(MaterialProperty::Outline, kLevelUpWingOutline);
    wingMat->SetColor(MaterialProperty::OutlineColor, kLevelUpWingOutlineColor);
    wingMat->SetColor(MaterialProperty::EmissionColor, kLevelUpWingGlow);
    anim->SetTrigger(HeroBodyParams::isJump);
    tween.Kill(gameObject());
    tween.MoveY(root, startYPos + kLevelUpRise, 0.5f).SetEase(Ease::OutQuint);
    co_await Wait(0.5f);

    // t = 0.5: back down.
    wingAnim->SetFloat(HeroWingParams::wingSpeed, kRestingWingSpeed);
    tween.MoveY(root, startYPos, 0.5f).SetEase(Ease::InCirc);
    co_await Wait(0.5f);

    // t = 1.0: landed; the wave goes out.
    tween.Scale(wing.transform(), wingStartScale, 0.5f);
    anim->SetTrigger(HeroBodyParams::isJumpDown);
    levelUpNova->LevelUpEffect();
    source->PlayOneShot(levelUpSound);
    co_await Wait(0.6f);

    // t = 1.6: the wings cool down and the menu opens.
    SetFlyParticlesActive(flyParticles, false);
    wingMat->SetFloat(MaterialProperty::Outline, startWingOutline);
    wingMat->SetColor(MaterialProperty::OutlineColor, startWingOutlineColor);
    wingMat->SetColor(MaterialProperty::EmissionColor, startWingGlow);
    // A scene without levels has no skill set-up.
    if (SkillManager::skillManager) SkillManager::skillManager->OpenSkillMenu();
    isJump = false;
}

void PlayerController::Teleport() {
    if (isDead) return;
    StartRoutine(TpAnim());
}

Routine PlayerController::TpAnim() {
    Transform& root = transform();
    Transform& body = playerBody->transform();
    GameObject& wing = wingAnim->gameObject();
    TweenService& tween = tweens();

    // t = 0: take off with glowing wings, the portal opening underneath.
    isTeleport = true;
    hpCanvas->SetActive(false);
    PlaceUnder(*portalParticle, root.position());
    ShowAndPlay(*portalParticle);
    rb->velocity = Vector3::zero();
    anim->SetFloat(HeroBodyParams::x, 0.0f);
    anim->SetFloat(HeroBodyParams::z, 0.0f);
    teleportBG->transform().SetLocalScale(Vector3::zero());
    teleportBG->gameObject().SetActive(true);
    tween.Kill(teleportBG->gameObject());
    SetFlyParticlesActive(flyParticles, true);
    tween.Kill(wing);
    tween.Scale(wing.transform(), wingStartScale * kFlyingWingScale, 0.2f);
    wingAnim->SetFloat(HeroWingParams::wingSpeed, kFlyingWingSpeed);
    anim->SetTrigger(HeroBodyParams::isJump);
    tween.Kill(gameObject());
    tween.MoveY(root, startYPos + kTeleportRise, 1.0f).SetEase(Ease::OutQuint);
    const Vector3 facing = body.localEulerAngles();
    tween.LocalRotate(body, {facing.x, 0.0f, facing.z}, 0.5f);
    co_await Wait(0.5f);

    // t = 0.5: fold the wings and spin twice.
    wingAnim->SetFloat(HeroWingParams::wingSpeed, kRestingWingSpeed);
    wingAnim->SetTrigger(HeroWingParams::isDive);
    tween.RotateAroundLocalAxis(body, Vector3::up(), kTeleportSpinDegrees, 0.8f);
    co_await Wait(0.8f);

    // t = 1.3: turn head down.
    const Vector3 spun = body.localEulerAngles();
    tween.LocalRotate(body, {kHeadDownPitch, spun.y, spun.z}, 0.5f);
    co_await Wait(0.2f);

    // t = 1.5: dive into the portal.
    tween.MoveY(root, startYPos - kTeleportDiveDepth, 0.4f).SetEase(Ease::InCirc);
    co_await Wait(0.1f);

    // t = 1.6: the portal flashes.
    PlaceUnder(*tpParticle, portalParticle->transform().position());
    ShowAndPlay(*tpParticle);
    co_await Wait(0.9f);

    // t = 2.5: the screen turns white.
    body.SetEulerAngles(Vector3::zero());
    tween.Scale(teleportBG->transform(), 1.0f, 1.0f);
    tween.Fade(*teleportBG, 1.0f, 1.0f).From(0.0f);
    co_await Wait(1.0f);

    // t = 3.5: behind the white cover, over to the next tile.
    root.Translate(kTeleportJump);
    portalParticle->transform().Translate(kTeleportJump);
    co_await Wait(0.5f);

    // t = 4.0: the cover clears as the hero rises out of the portal.
    tween.Scale(teleportBG->transform(), 0.0f, 1.0f);
    tween.Fade(*teleportBG, 0.0f, 1.0f).From(1.0f);
    tween.MoveY(root, startYPos + kTeleportLandingHop, 0.5f).SetEase(Ease::InCirc);
    co_await Wait(0.5f);

    // t = 4.5: drop onto the ground.
    tween.MoveY(root, startYPos, 0.2f).SetEase(Ease::InCirc);
    portalParticle->gameObject().SetActive(false);
    tpParticle->gameObject().SetActive(false);
    co_await Wait(0.2f);

    // t = 4.7: landed.
    tween.Scale(wing.transform(), wingStartScale, 0.5f);
    anim->SetTrigger(HeroBodyParams::isJumpDown);
    wingAnim->SetTrigger(HeroWingParams::isIdle);
    SetFlyParticlesActive(flyParticles, false);
    hpCanvas->SetActive(true);
    PlaceUnder(*smokeParticle, portalParticle->transform().position());
    ShowAndPlay(*smokeParticle);
    isTeleport = false;
    teleportBG->gameObject().SetActive(false);
    // A bar filled during the show levels the hero up now.
    if (SkillManager::skillManager) SkillManager::skillManager->CheckExp();
}

}  // namespace wb
