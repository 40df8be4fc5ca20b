#include "content/FinalBuilder.h"

#include <utility>

#include "content/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "run/FinalManager.h"
#include "run/FinalTrigger.h"
#include "run/LevelManager.h"
#include "run/RunHud.h"

namespace wb {

namespace {

// The arena around the boss's origin that is cleared of rocks: wide enough for its dash and for the hero
// kiting it.
constexpr Vector3 kArenaSize{30.0f, 10.0f, 30.0f};

void KeepRocksForTheArena(PhysicsWorld& physics) {
    physics.SetLayerCollisionOnlyWith(FinalTrigger::kClearedLayer, FinalBuilder::kArenaClearingLayer);
}

}  // namespace

FinalManager& FinalBuilder::Build(Scene& scene, LevelManager& levels, const RunHud& hud,
                                  std::vector<GetFinalBoss::BossData> bosses) {
    Scene::ConstructionScope scope(scene);
    KeepRocksForTheArena(scene.physics());

    GameObject& group = scene.CreateGameObject("FinalObj");
    group.SetActive(false);
    GetFinalBoss& chooser = TemplateParts::Child(scene, group, "FinalBoss").AddComponent<GetFinalBoss>();
    chooser.bosses = std::move(bosses);

    GameObject& clearing = TemplateParts::Child(scene, group, "FinalTrigger");
    clearing.layer = kArenaClearingLayer;
    clearing.AddComponent<FinalTrigger>();
    BoxCollider& volume = clearing.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = kArenaSize;
    volume.center = {0.0f, kArenaSize.y / 2.0f, 0.0f};
    // A kinematic body of its own, so the trigger meets the rocks, which have none.
    Rigidbody& rb = clearing.AddComponent<Rigidbody>();
    rb.isKinematic = true;
    rb.useGravity = false;

    FinalManager& final = scene.CreateGameObject("FinalManager").AddComponent<FinalManager>();
    final.finalObj = &group;
    final.deathCountBar = hud.counterBar->rectTransform().parentRect()->gameObject().GetComponent<Image>();
    final.bossHpBarImage = hud.bossHpBarImage;
    final.bossHpBar = hud.bossHpBar;
    levels.finalManager = &final;
    return final;
}

}  // namespace wb
