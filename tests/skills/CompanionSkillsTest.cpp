#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/CompanionBuilder.h"
#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "content/EmbeddedContent.h"
#include "content/ModelMeshChecks.h"
#include "content/models/CompanionModels.h"
#include "content/models/MeshBuilder.h"
#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "player/PlayerAttack.h"
#include "skills/CompanionScene.h"
#include "skills/SkillManager.h"
#include "support/Expectations.h"
#include "support/GameSceneFixture.h"

namespace wb::test {
namespace {

using nlohmann::json;

TEST(CompanionSkills, ThePetComesTwiceLeftThenRightAndNeverAThirdTime) {
    CompanionScene s;
    s.BuildWithSkills();
    const Vector3 hero = s.hero->transform().position();
    s.ChoosePet(3);
    EXPECT_EQ(s.pets->level, 3);
    const std::vector<PlayerTurret*> pets = s.Pets();
    ASSERT_EQ(pets.size(), 2u);
    ExpectNear(pets[0]->transform().position(), {hero.x - 2.0f, SkillPet::kPetHeight, hero.z});
    ExpectNear(pets[1]->transform().position(), {hero.x + 2.0f, SkillPet::kPetHeight, hero.z});
    EXPECT_EQ(pets[0]->transform().parent(), nullptr);

    s.Frame();
    EXPECT_EQ(s.hero->GetComponent<PlayerController>()->followerCount, 2);
    EXPECT_EQ(pets[0]->offSetX, -PlayerTurret::kSideOffset);
    EXPECT_EQ(pets[1]->offSetX, PlayerTurret::kSideOffset);
    // One made some other way would keep to the first one's side.
    PlayerTurret* third = s.pets->pet.InstantiateAs<PlayerTurret>(s.scene());
    s.Frame();
    EXPECT_EQ(third->offSetX, -PlayerTurret::kSideOffset);
}

TEST(CompanionSkills, TheirModelsAreFlatShadedAndFaceOut) {
    for (const ModelRecipe& recipe : CompanionModels::All(GameSceneFixture::SharedContent())) {
        MeshBuilder builder;
        recipe.build(builder);
        ExpectConvexPartsFaceOutward(builder, recipe.name);
        ExpectFlatShadedWinding(*builder.Build(recipe.name), recipe.name);
    }
}

// The real content with companions.json changed by `mutate`.
std::string LoadErrorWith(const std::function<void(json&)>& mutate) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    for (ContentFile& f : files) {
        if (f.name != ContentLoader::kCompanionsFile) continue;
        json parsed = json::parse(f.text);
        mutate(parsed);
        f.text = parsed.dump(2);
    }
    try {
        ContentLoader::Load(files);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(loaded without error)";
}

TEST(CompanionSkills, ContentFaultsInCompanionsJsonNameTheMemberAndWhatWasExpected) {
    struct Case {
        const char* pointer;
        json value;  // null removes the member
        const char* message;
    };
    const Case cases[] = {
        {"/pet/attackDelay", 0.01,
         "content/companions.json: /pet/attackDelay: expected a number from 0.05 to 3600"},
        {"/pet/damage", nullptr,
         "content/companions.json: /pet/damage: missing; expected a positive number up to 1000000"},
        {"/pet/boredAnimations", 0,
         "content/companions.json: /pet/boredAnimations: expected a positive integer up to 16"},
        {"/pet/muzzleFlash/maxParticles", 0,
         "content/companions.json: /pet/muzzleFlash/maxParticles: expected a positive integer up to 1000"},
        {"/rotDefender/triggerRadius", 0.0,
         "content/companions.json: /rotDefender/triggerRadius: expected a number from 0.05 to 50"},
        {"/rotDefender/ballOffset", json::array({0, 1}),
         "content/companions.json: /rotDefender/ballOffset: expected an array of 3 numbers from -100 to 100"},
        {"/rotDefender/speed", 3, "content/companions.json: /rotDefender/speed: unknown member"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        EXPECT_EQ(LoadErrorWith([&](json& j) {
                      const json::json_pointer at(c.pointer);
                      if (c.value.is_null())
                          j[at.parent_pointer()].erase(at.back());
                      else
                          j[at] = c.value;
                  }),
                  c.message);
    }
    std::vector<ContentFile> files = EmbeddedContentFiles();
    std::erase_if(files, [](const ContentFile& f) { return f.name == ContentLoader::kCompanionsFile; });
    try {
        ContentLoader::Load(files);
        ADD_FAILURE() << "loaded without companions.json";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "content/companions.json: missing file");
    }
}

// The real game scene at 20 frames a second, each frame 1 to 1.5 times 1/20 s long, the hero walking a
// slow circle (the crowd catches up with it) and not firing: whatever dies, the companions killed.
struct CompanionRun {
    int kills = 0;
    // The farthest a pet was from its spot after any frame, and the frames in which the ring showed balls.
    float farthestPet = 0.0f;
    int framesWithBalls = 0;
    int framesWithoutBalls = 0;
};

CompanionRun PlayWithCompanions(const int petChoices, const int ringChoices, const float seconds) {
    GameSceneFixture game(5);
    game.Load();
    game.Frame();
    game.hero().playerAttack->dontAttack = true;
    // Long enough a run for the crowd to reach the ring, however hard it hits.
    game.hero().startHp = game.hero().playerStats->hp = 1.0e6f;
    // The companions' kills level the hero up; no menu may pause the run that measures them.
    SkillManager& skills = *SkillManager::skillManager;
    skills.dontOpenBar = true;
    for (int i = 0; i < petChoices; ++i) skills.skillPet->DoIt(0.0f);
    for (int i = 0; i < ringChoices; ++i) skills.rotDefender->DoIt(0.0f);

    CompanionRun run;
    Random jitter(11);
    float clock = 0.0f;
    while (clock < seconds && !game.gm().isGameFinish) {
        const float frame = (1.0f + 0.5f * jitter.value()) / 20.0f;
        clock += frame;
        game.engine.input().SetAxis(Vector2{std::cos(clock * 0.5f), std::sin(clock * 0.5f)} * 0.3f);
        game.Frame(frame);
        const Vector3 hero = game.hero().transform().position();
        for (const PlayerTurret* pet : game.scene().FindObjectsOfType<PlayerTurret>()) {
            const Vector3 own = pet->transform().position();
            run.farthestPet =
                std::max(run.farthestPet, Vector3::FlatDistance(own, {hero.x + pet->offSetX, own.y, hero.z}));
        }
        if (const RotDefenceObj* ring = skills.rotDefender->defenceObj)
            ++(ring->bullet.front()->activeSelf() ? run.framesWithBalls : run.framesWithoutBalls);
    }
    run.kills = game.hero().deadEnemyCount;
    return run;
}

TEST(CompanionSkills, InARealRunAtTwentyJitteredFramesASecondTheCompanionsKillAndKeepUp) {
    struct Case {
        const char* what;
        int pets;
        int ringChoices;
        float seconds;
    };
    // Two pets alone kill 3 to 6 of the crowd in 25 s over a dozen seeds, 5 to 7 in 30 s.
    const Case cases[] = {
        {"two pets", 2, 0, 30.0f}, {"a ring of four that never pauses", 0, 5, 25.0f}, {"both", 2, 5, 25.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CompanionRun run = PlayWithCompanions(c.pets, c.ringChoices, c.seconds);
        EXPECT_GT(run.kills, 3);
        EXPECT_LE(run.farthestPet, PlayerTurret::kJumpDistance);
        if (c.ringChoices > 0) {
            EXPECT_GT(run.framesWithBalls, 300);
            // Hidden one frame per cycle of about four seconds.
            EXPECT_GE(run.framesWithoutBalls, 4);
            EXPECT_LE(run.framesWithoutBalls, 8);
        }
    }
    EXPECT_EQ(PlayWithCompanions(0, 0, 25.0f).kills, 0) << "without companions nothing dies";
}

}  // namespace
}  // namespace wb::test
