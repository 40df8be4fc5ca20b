/*
 * Finds the hero by name in Start and records the offset there, then moves the camera a step
 * toward the hero plus that offset in every Update.
 */
#include "player/Cam.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace wb {

namespace {

// The hero's root carries this name.
constexpr const char* kPlayerName = "Player";

}  // namespace

void Cam::Awake() { scene().Publish(shared, this); }

void Cam::Start() {
    player = scene().Find(kPlayerName);
    if (player == nullptr) return;
    const Vector3 camera = transform().position();
    const Vector3 hero = player->transform().position();
    offSet = {camera.x - hero.x, 0.0f, camera.z - hero.z};
}

void Cam::Update() {
    if (isFinish || player == nullptr) return;
    const Vector3 camera = transform().position();
    const Vector3 hero = player->transform().position();
    target = {hero.x + offSet.x, camera.y, hero.z + offSet.z};
    // At speed 2 a frame of 0.02 s closes 4% of the gap; the upper clamp stops a frame longer than
    // 0.5 s from overshooting.
    const float t = std::clamp(speed * time().deltaTime, 0.0f, 1.0f);
    newPos = camera + (target - camera) * t;
    transform().SetPosition(newPos);
}

}  // namespace wb
