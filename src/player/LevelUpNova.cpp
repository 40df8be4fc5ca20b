/*
 * Runs the level-up wave: a routine tweens the radius up while the physics step pushes enemies
 * inside it. The two meet in `radius`: above 0 the wave is live, and back at 0 the pushing stops
 * and the ring hides.
 */
#include "player/LevelUpNova.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/tween/TweenService.h"

namespace wb {

namespace {

constexpr float kGrowSeconds = 0.4f;
constexpr float kWaveSeconds = 0.6f;
constexpr const char* kEnemyTag = "Enemy";

}  // namespace

void LevelUpNova::LevelUpEffect() { StartRoutine(EffectDelay()); }

Routine LevelUpNova::EffectDelay() {
    novaEffect->gameObject().SetActive(true);
    novaEffect->Play();
    pushed.clear();
    tweens()
        .Value(gameObject(), 0.0f, kFullRadius, kGrowSeconds,
               [this](const float value) { ScaleUpCollider(value); })
        .SetEase(Ease::OutQuint);
    // Counted from the start of the growth, so full reach lasts about 0.2 s; a wait shorter than
    // the tween would let it raise the radius again after the reset.
    co_await Wait(kWaveSeconds);

    ScaleUpCollider(0.0f);
}

void LevelUpNova::ScaleUpCollider(const float val) {
    radius = val;
    if (!waveRing) return;
    waveRing->SetActive(val > 0.0f);
    waveRing->transform().SetLocalScale({val, 1.0f, val});
}

void LevelUpNova::FixedUpdate() {
    if (radius <= 0.0f) return;
    const Vector3 centre = transform().position();
    physics().OverlapSphere(centre, radius, PhysicsWorld::kAllLayers, reached);
    for (Collider* other : reached) {
        GameObject& object = other->gameObject();
        if (!object.CompareTag(kEnemyTag)) continue;
        Rigidbody* body = other->attachedRigidbody();
        // Matching by object keeps an enemy with several colliders, or one still inside on later
        // steps, to a single push.
        if (!body || std::find(pushed.begin(), pushed.end(), &object) != pushed.end()) continue;
        pushed.push_back(&object);
        const Vector3 away = object.transform().position() - centre;
        body->AddForce(away.normalized() * kPushForce);
    }
}

}  // namespace wb
