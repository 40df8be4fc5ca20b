#pragma once

#include "content/CompanionBuilder.h"
#include "platform/core/GameObject.h"
#include "player/HeroScene.h"
#include "player/PlayerTurret.h"
#include "skills/RotDefenceObj.h"
#include "skills/SkillPet.h"
#include "skills/SkillRotDefender.h"
#include "support/GameSceneFixture.h"
#include "support/TestEnemy.h"

#include <vector>

namespace wb::test {

// The cut-down game scene with the two companion skills on an object of their own, their templates built
// from the real content; the hero stands still (it neither steers nor fires) unless a test says so.
class CompanionScene : public HeroScene {
public:
    SkillPet* pets = nullptr;
    SkillRotDefender* ring = nullptr;

    CompanionScene() {
        options.hero.controllerEnabled = false;
        options.hero.attackEnabled = false;
        options.hero.kinematic = true;
    }

    static const Content& RealContent() { return GameSceneFixture::SharedContent(); }

    // Builds the scene and adds the skills; the first frame has not run yet.
    void BuildWithSkills() {
        Build();
        GameObject& skills = scene().CreateGameObject("Skills");
        AddCompanionSkills(skills, RealContent());
        pets = skills.GetComponent<SkillPet>();
        ring = skills.GetComponent<SkillRotDefender>();
    }

    void ChoosePet(const int times = 1) {
        for (int i = 0; i < times; ++i) pets->DoIt(0.0f);
    }
    void ChooseRing(const int times = 1) {
        for (int i = 0; i < times; ++i) ring->DoIt(0.0f);
    }

    // The pets in the scene, in the order they were made.
    std::vector<PlayerTurret*> Pets() const { return scene().FindObjectsOfType<PlayerTurret>(true); }
    RotDefenceObj& Ring() const { return *ring->defenceObj; }

    // An enemy with a recording attack and death that stands where it is put, with one collider (the
    // hero's finder lists an object once per collider).
    EnemyRig AddStandingEnemy(const Vector3 position, EnemyNumbers numbers = {}) {
        numbers.moveSpeed = 0.0f;
        numbers.attackRange = 0.1f;
        numbers.withReach = false;
        return PlaceEnemy(scene(), position, AddSpies, numbers);
    }
};

}  // namespace wb::test
