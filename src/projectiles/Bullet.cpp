/*
 * Flies a pooled shot and turns its trigger contacts into hits. Update drives the body and counts
 * the flight time, while OnTriggerEnter filters the contacts and hands those that count to Action.
 * A kind that stops on a hit calls StopAtImpact and then starts ActionDelay, which deactivates the
 * object. OnDisable undoes what the flight changed, so the next use starts fresh.
 */
#include "projectiles/Bullet.h"

#include <string_view>

#include "enemies/EnemyController.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"

namespace wb {

namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kEnemyTag = "Enemy";

}  // namespace

void Bullet::Action(float /*_bulletDamage*/, EnemyController* /*enemyController*/) {}

Vector3 Bullet::BehindAndAbove() const {
    return transform().position() - transform().forward() + Vector3::up();
}

// Kept because StopAtImpact sets bulletSpeed to 0; OnDisable restores it from here, so a speed set
// for one flight ends with that flight.
void Bullet::Awake() { startSpeed = bulletSpeed; }

void Bullet::Update() {
    // A shooter that gave no direction leaves the body's velocity to whoever set it.
    if (!direction.IsApproximatelyZero()) rb->velocity = direction * bulletSpeed;
    // Runs on after an impact too: with a deactivateTime of 5, a bullet that hits at 4.5 seconds
    // goes at 5, before ActionDelay's full second is over.
    deactivateTimer += time().deltaTime;
    if (deactivateTimer >= deactivateTime) gameObject().SetActive(false);
}

void Bullet::OnDisable() {
    deactivateTimer = 0.0f;
    isImpact = false;
    direction = Vector3::zero();
    bulletSpeed = startSpeed;
    if (transform().childCount() > 0) transform().GetChild(0).gameObject().SetActive(true);
    if (ballParticle != nullptr) ballParticle->SetActive(true);
    if (col != nullptr) col->SetEnabled(true);
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (isImpact) return;
    GameObject& hit = other.gameObject();
    if (isEnemyBullet) {
        if (hit.CompareTag(kPlayerTag)) Action(bulletDamage, nullptr);
        return;
    }
    if (!hit.CompareTag(kEnemyTag)) return;
    const Vector3 heroPosition = PlayerController::playerController->transform().position();
    // Enemies off screen are flown through.
    if (Vector3::FlatDistance(hit.transform().position(), heroPosition) > kHitRangeFromHero) return;
    // Enemy colliders sit on their controller's object; a tagged object without one is no victim.
    EnemyController* enemy = hit.GetComponent<EnemyController>();
    if (enemy == nullptr) return;
    Action(bulletDamage, enemy);
}

void Bullet::StopAtImpact() {
    if (ballParticle != nullptr) ballParticle->SetActive(false);
    isImpact = true;
    // Update multiplies the direction by this, so a bullet with a direction gets zero velocity
    // from its next Update.
    bulletSpeed = 0.0f;
    if (col != nullptr) col->SetEnabled(false);
}

Routine Bullet::ActionDelay() {
    co_await Wait(kActionDelaySeconds);
    gameObject().SetActive(false);
}

}  // namespace wb
