#pragma once

#include "enemies/EnemyAnimatorParams.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/TestDoubles.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace wb::test {

// The colours the test models start with.
inline constexpr Color kBodyColor{0.2f, 0.5f, 0.3f, 1.0f};
inline constexpr Color kHornColor{0.6f, 0.1f, 0.1f, 1.0f};
inline constexpr Color kHeadColor{0.3f, 0.3f, 0.7f, 1.0f};
inline constexpr Color kEmissionColor{0.1f, 0.2f, 0.9f, 1.0f};
inline constexpr float kBodyHsv = 0.4f;

// A model material with the colour, saturation and emission the enemies' blinks and deaths change.
inline std::shared_ptr<Material> ModelMaterial(const Color colour) {
    auto material = std::make_shared<Material>();
    material->SetColor(MaterialProperty::Color, colour);
    material->SetFloat(MaterialProperty::HsvS, kBodyHsv);
    material->SetColor(MaterialProperty::EmissionColor, kEmissionColor);
    return material;
}

// The enemy controller's parameters without its states, so a trigger set stays set for a test to see.
inline std::shared_ptr<const AnimatorController> EnemyParameters() {
    return std::make_shared<AnimatorController>(EnemyParams::all);
}

// The authored numbers of a test enemy, and the parts it is built with.
struct EnemyNumbers {
    float hp = 100.0f;
    float damage = 5.0f;
    float attackRange = 2.0f;
    float moveSpeed = 3.0f;
    float attackDelay = 1.0f;
    float experience = 4.0f;
    std::vector<EnemyData> levels;
    EnemyController::State state = EnemyController::State::FIGHT;
    bool withAnimator = true;
    bool withTrail = true;
    // The trigger volume beside the solid body, through which contact attacks meet the hero.
    bool withReach = true;
    // A body that pushes move not.
    bool kinematic = false;
    Vector3 scale = Vector3::one();
};

// One enemy as the content builder makes it: controller, statistics, body, solid collider, a trigger
// volume for contacts, a sound source, and a model child with body, horn and head renderers.
struct EnemyRig {
    GameObject* root = nullptr;
    EnemyController* controller = nullptr;
    EnemyStats* stats = nullptr;
    Rigidbody* rb = nullptr;
    SphereCollider* body = nullptr;
    SphereCollider* reach = nullptr;
    Animator* anim = nullptr;
    GameObject* trail = nullptr;
    GameObject* model = nullptr;
    Renderer* bodyRenderer = nullptr;
    Renderer* hornRenderer = nullptr;
    Renderer* headRenderer = nullptr;
};

// Adds an enemy's attack and death (and sets what they need) while it is being built, so that every
// component exists when the first Awake runs.
using EnemyBehaviours = std::function<void(EnemyRig&)>;

// The recording attack and death.
inline void AddSpies(EnemyRig& rig) {
    rig.root->AddComponent<SpyAttack>();
    rig.root->AddComponent<SpyDeath>();
}

// The parts of one enemy, without its behaviours.
inline EnemyRig BuildEnemyRig(Scene& scene, const EnemyNumbers& numbers) {
    EnemyRig rig;
    GameObject& root = scene.CreateGameObject("Enemy");
    root.tag = "Enemy";
    root.layer = EnemyController::kLiveEnemyLayer;
    root.transform().SetLocalScale(numbers.scale);
    rig.root = &root;
    rig.controller = &root.AddComponent<EnemyController>();
    rig.stats = &root.AddComponent<EnemyStats>();
    rig.stats->hp = rig.stats->startHp = numbers.hp;
    rig.stats->damage = numbers.damage;
    rig.stats->attackRange = numbers.attackRange;
    rig.stats->moveSpeed = numbers.moveSpeed;
    rig.stats->attackDelay = numbers.attackDelay;
    rig.stats->experience = numbers.experience;
    rig.stats->enemyDatas = numbers.levels;
    rig.rb = &root.AddComponent<Rigidbody>();
    rig.rb->useGravity = false;
    rig.rb->isKinematic = numbers.kinematic;
    rig.body = &root.AddComponent<SphereCollider>();
    if (numbers.withReach) {
        rig.reach = &root.AddComponent<SphereCollider>();
        rig.reach->isTrigger = true;
        rig.reach->radius = 1.0f;
    }
    AudioSource& source = root.AddComponent<AudioSource>();
    if (numbers.withAnimator) rig.anim = &root.AddComponent<Animator>(EnemyParameters());

    rig.model = &scene.CreateGameObject("Model", &root.transform());
    rig.model->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    rig.bodyRenderer = &rig.model->AddComponent<Renderer>();
    rig.bodyRenderer->SetSharedMaterial(ModelMaterial(kBodyColor));
    GameObject& horns = scene.CreateGameObject("Horns", &rig.model->transform());
    rig.hornRenderer = &horns.AddComponent<Renderer>();
    rig.hornRenderer->SetSharedMaterial(ModelMaterial(kHornColor));
    GameObject& head = scene.CreateGameObject("Head", &rig.model->transform());
    rig.headRenderer = &head.AddComponent<Renderer>();
    rig.headRenderer->SetSharedMaterial(ModelMaterial(kHeadColor));
    if (numbers.withTrail) {
        rig.trail = &scene.CreateGameObject("Trail", &root.transform());
        rig.trail->SetActive(false);
    }

    EnemyController& controller = *rig.controller;
    controller.enemyStats = rig.stats;
    controller.anim = rig.anim;
    controller.myCol = rig.body;
    controller.rb = rig.rb;
    controller.state = numbers.state;
    controller.source = &source;
    controller.dieSound = std::make_shared<AudioClip>();
    controller.trailParticle = rig.trail;
    return rig;
}

// An enemy template for a pool or a placement; `built`, when given, receives every copy's parts.
inline Template EnemyTemplate(const EnemyNumbers& numbers, EnemyBehaviours behaviours,
                              EnemyRig* built = nullptr) {
    return Template("Enemy",
                    [numbers, behaviours = std::move(behaviours), built](Scene& scene) -> GameObject& {
                        EnemyRig rig = BuildEnemyRig(scene, numbers);
                        if (behaviours) behaviours(rig);
                        if (built) *built = rig;
                        return *rig.root;
                    });
}

// An enemy placed at `position`, facing +z.
inline EnemyRig PlaceEnemy(Scene& scene, const Vector3 position, const EnemyBehaviours& behaviours,
                           const EnemyNumbers& numbers = {}) {
    EnemyRig rig;
    EnemyTemplate(numbers, behaviours, &rig).Instantiate(scene, position, Quaternion::identity());
    return rig;
}

}  // namespace wb::test
