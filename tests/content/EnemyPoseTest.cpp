#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "content/AnimatorControllers.h"
#include "content/models/EnemyModels.h"
#include "content/models/EnemyPose.h"
#include "enemies/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "run/GameManager.h"
#include "support/Expectations.h"
#include "support/GameSceneFixture.h"
#include "support/TestScene.h"
#include "world/ObjectPool.h"

namespace wb {
namespace {

// One enemy's model as the enemy templates make it, from the kind's rig: the model with its animator and
// pose, the body under it and the limbs under the body.
struct EnemyRigScene {
    test::TestScene t;
    Transform* root = nullptr;
    Transform* model = nullptr;
    Transform* body = nullptr;
    Animator* anim = nullptr;
    EnemyPose* pose = nullptr;
    EnemyRig rig;

    explicit EnemyRigScene(const std::string& kind, const DeathKind death = DeathKind::MinionDeath)
        : rig(EnemyModels::Rig(kind, death)) {
        Scene& scene = *t.scene;
        GameObject& rootObject = scene.CreateGameObject(kind);
        GameObject& modelObject = scene.CreateGameObject("Model", &rootObject.transform());
        anim = &modelObject.AddComponent<Animator>(AnimatorControllers::Enemy());
        GameObject& bodyObject = scene.CreateGameObject("Body", &modelObject.transform());
        bodyObject.transform().SetLocalPosition(rig.bodyPosition);
        EnemyPose& pose = modelObject.AddComponent<EnemyPose>();
        for (const EnemyLimb& limb : rig.limbs) {
            GameObject& part = scene.CreateGameObject(limb.name, &bodyObject.transform());
            part.transform().SetLocalPosition(limb.position);
            const Quaternion rest = Quaternion::Euler(limb.restEuler);
            part.transform().SetLocalRotation(rest);
            pose.limbs.push_back({&part.transform(), limb.motion, limb.phase, limb.side, rest});
        }
        pose.anim = anim;
        pose.body = &bodyObject.transform();
        pose.SetMotion(rig);
        this->pose = &pose;
        root = &rootObject.transform();
        model = &modelObject.transform();
        body = &bodyObject.transform();
    }

    void Seconds(const float seconds) { t.Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
    Transform& Limb(const std::string& name) const { return *body->Find(name); }
    // Degrees between a limb's rest and its turn now.
    float LimbTurn(const std::string& name) const {
        for (const EnemyLimb& limb : rig.limbs)
            if (limb.name == name)
                return Quaternion::Angle(Quaternion::Euler(limb.restEuler), Limb(name).localRotation());
        return -1.0f;
    }
    // Where a hanging arm's hand is, in the body's axes.
    Vector3 Hand(const std::string& arm) const {
        return body->InverseTransformPoint(Limb(arm).TransformPoint({0.0f, -0.45f, 0.0f}));
    }
};

// Everything the pose writes: the body's place, turn and size and each limb's turn.
struct Posed {
    std::vector<Vector3> vectors;
    std::vector<Quaternion> turns;

    explicit Posed(const EnemyRigScene& s) {
        vectors = {s.body->localPosition(), s.body->localScale()};
        turns = {s.body->localRotation()};
        for (const EnemyPose::Limb& limb : s.pose->limbs) turns.push_back(limb.transform->localRotation());
    }
    // Bit for bit: a zero of the other sign counts as a difference too.
    bool operator==(const Posed& other) const {
        return vectors.size() == other.vectors.size() && turns.size() == other.turns.size() &&
               std::memcmp(vectors.data(), other.vectors.data(), vectors.size() * sizeof(Vector3)) == 0 &&
               std::memcmp(turns.data(), other.turns.data(), turns.size() * sizeof(Quaternion)) == 0;
    }
};

// A camera high over the origin, looking straight down at the enemy or straight up, away from it.
Camera& AddCamera(Scene& scene, const bool lookingAtTheEnemy, const bool main = true) {
    GameObject& object = scene.CreateGameObject("Camera");
    if (main) object.tag = Camera::kMainCameraTag;
    object.transform().SetPosition({0.0f, 40.0f, 0.0f});
    object.transform().SetRotation(Quaternion::Euler(lookingAtTheEnemy ? 90.0f : -90.0f, 0.0f, 0.0f));
    return object.AddComponent<Camera>();
}

struct Range {
    float low = 1e9f;
    float high = -1e9f;
    void Add(const float v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    float span() const { return high - low; }
};

TEST(ContentEnemyPose, RunningSwingsTheLegsAndBobsTheBodyAndStandingStillSettlesThem) {
    EnemyRigScene minion("Minion");
    minion.anim->SetBool("isRun", true);
    minion.Seconds(0.5f);
    Range leg, height;
    for (int frame = 0; frame < 60; ++frame) {
        minion.t.Frame();
        leg.Add(minion.LimbTurn("LegR"));
        height.Add(minion.body->localPosition().y);
    }
    EXPECT_GT(leg.high, minion.rig.swing * 0.8f);
    EXPECT_GT(height.span(), minion.rig.bob * 0.8f);
    // The two legs step in turn.
    minion.Seconds(0.1f);
    const Vector3 rightFoot =
        minion.body->InverseTransformPoint(minion.Limb("LegR").TransformPoint({0, -0.2f, 0}));
    const Vector3 leftFoot =
        minion.body->InverseTransformPoint(minion.Limb("LegL").TransformPoint({0, -0.2f, 0}));
    EXPECT_NEAR(rightFoot.z, -leftFoot.z, 1e-3f);

    minion.anim->SetBool("isRun", false);
    minion.Seconds(1.0f);
    EXPECT_LT(minion.LimbTurn("LegR"), 0.5f);
    EXPECT_LT(minion.LimbTurn("LegL"), 0.5f);
    EXPECT_NEAR(minion.body->localPosition().y, minion.rig.bodyPosition.y, 0.02f);
}

TEST(ContentEnemyPose, EachLimbSwingsAtItsOwnPhaseEvenOneChangedWhileRunning) {
    // A quarter of a step apart, two legs swing by the sine and the cosine of one angle: the squares of
    // their turns add up to the full swing's at every frame (phases given after the pose began count too).
    EnemyRigScene minion("Minion");
    minion.anim->SetBool("isRun", true);
    minion.Seconds(0.5f);
    for (EnemyPose::Limb& limb : minion.pose->limbs)
        if (limb.transform == &minion.Limb("LegL")) limb.phase = 0.25f;
    const float swing = minion.rig.swing;
    for (int frame = 0; frame < 30; ++frame) {
        minion.t.Frame();
        const float right = minion.LimbTurn("LegR");
        const float left = minion.LimbTurn("LegL");
        EXPECT_NEAR(std::sqrt(right * right + left * left), swing, 0.05f) << frame;
    }
}

TEST(ContentEnemyPose, AStillLimbKeepsItsTurnUntilItsRestChangesOrTheModelComesBack) {
    // A standing minion's legs do not swing: their angle holds, and the pose leaves them be, but a new
    // rest shows at once and a model that comes back (from its pool) poses every limb afresh.
    EnemyRigScene minion("Minion");
    minion.Seconds(1.0f);
    EnemyPose::Limb* leg = nullptr;
    for (EnemyPose::Limb& limb : minion.pose->limbs)
        if (limb.transform == &minion.Limb("LegR")) leg = &limb;
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(leg->transform->localRotation(), leg->rest);

    leg->rest = Quaternion::Euler(0.0f, 0.0f, 20.0f);
    minion.t.Frame();
    EXPECT_EQ(leg->transform->localRotation(), leg->rest);

    leg->transform->SetLocalRotation(Quaternion::Euler(50.0f, 0.0f, 0.0f));
    minion.model->gameObject().SetActive(false);
    minion.model->gameObject().SetActive(true);
    EXPECT_EQ(leg->transform->localRotation(), leg->rest);
}

TEST(ContentEnemyPose, TheAnimatorsStatesShapeTheBodyAndLimbs) {
    struct Case {
        const char* what;
        const char* kind;
        DeathKind death;
        const char* trigger;
        float after;
        std::function<void(const EnemyRigScene&)> during;
        float settle;
        std::function<void(const EnemyRigScene&)> afterwards;
    };
    const std::vector<Case> cases = {
        {"an attack lunges and strikes with the arms", "Minion", DeathKind::MinionDeath, "Attack", 0.3f,
         [](const EnemyRigScene& s) {
             EXPECT_GT(s.body->localPosition().z, s.rig.lunge * 0.8f);
             EXPECT_GT(s.Hand("ArmR").z, 0.25f) << "the hand swings forward";
         },
         1.0f,
         [](const EnemyRigScene& s) {
             EXPECT_NEAR(s.body->localPosition().z, 0.0f, 1e-3f);
             EXPECT_LT(s.Hand("ArmR").z, 0.05f);
         }},
        {"a charge squashes the body until the shot", "FlyMinion", DeathKind::FlyMinionDeath, "ReadyAttack",
         0.6f, [](const EnemyRigScene& s) { EXPECT_LT(s.body->localScale().y, 0.9f); }, 3.5f,
         [](const EnemyRigScene& s) { EXPECT_NEAR(s.body->localScale().y, 1.0f, 1e-3f); }},
        {"a throw holds the bomb arm up, then flings it down", "Moli", DeathKind::Minion2Death, "Attack1",
         0.9f,
         [](const EnemyRigScene& s) { EXPECT_GT(s.Hand("ArmR").y, s.Limb("ArmR").localPosition().y + 0.3f); },
         0.6f,
         [](const EnemyRigScene& s) {
             EXPECT_LT(s.Hand("ArmR").y, s.Limb("ArmR").localPosition().y - 0.3f);
         }},
        {"a death fells the devil", "Devil", DeathKind::MinionDevilDeath, "isDie", 1.2f,
         [](const EnemyRigScene& s) { EXPECT_LT(s.body->up().y, 0.3f); }, 1.0f,
         [](const EnemyRigScene& s) { EXPECT_LT(s.body->up().y, 0.3f) << "and it stays down"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyRigScene scene(c.kind, c.death);
        scene.Seconds(0.2f);
        scene.anim->SetTrigger(c.trigger);
        scene.Seconds(c.after);
        c.during(scene);
        scene.Seconds(c.settle);
        c.afterwards(scene);
        // Only the model's children move: the model stays where the game put it.
        EXPECT_EQ(scene.model->localPosition(), Vector3::zero());
        EXPECT_EQ(scene.model->localRotation(), Quaternion::identity());
        EXPECT_EQ(scene.model->localScale(), Vector3::one());
    }
}

TEST(ContentEnemyPose, WingsBeatAlwaysWheelsRollWithTheGroundAndDashersLeanIntoSpeed) {
    EnemyRigScene flier("FlyMinion", DeathKind::FlyMinionDeath);
    Range wing;
    for (int frame = 0; frame < 60; ++frame) {
        flier.t.Frame();
        wing.Add(flier.LimbTurn("WingR"));
    }
    EXPECT_GT(wing.span(), 20.0f) << "a flier beats its wings standing still";
    EXPECT_GT(flier.body->localPosition().y, 1.0f) << "and hovers";

    struct Move {
        const char* what;
        const char* kind;
        float unitsPerFrame;
        std::function<void(const EnemyRigScene&)> check;
        // The model's own scale: a splitting ball's size.
        float modelScale = 1.0f;
    };
    const std::vector<Move> moves = {
        {"a ball standing still does not roll", "Ball", 0.0f,
         [](const EnemyRigScene& s) { EXPECT_LT(s.LimbTurn("Shell"), 1e-3f); }},
        // 0.05 units a frame for 30 frames: 1.5 units, 156 degrees of a wheel of radius 0.55.
        {"a rolling ball turns its shell with the ground covered", "Ball", 0.05f,
         [](const EnemyRigScene& s) { EXPECT_NEAR(s.LimbTurn("Shell"), 156.3f, 1.0f); }},
        // The same 1.5 units for a ball of size 3: a wheel three times as wide turns a third as far.
        {"a big ball rolls as a wheel of its size", "Ball", 0.05f,
         [](const EnemyRigScene& s) { EXPECT_NEAR(s.LimbTurn("Shell"), 52.1f, 1.0f); }, 3.0f},
        {"a walking dasher stays level", "Dasher", 0.06f,
         [](const EnemyRigScene& s) { EXPECT_GT(s.body->up().y, 0.999f); }},
        {"a dashing dasher leans in", "Dasher", 0.3f,
         [](const EnemyRigScene& s) { EXPECT_LT(s.body->up().y, std::cos(10.0f * Mathf::Deg2Rad)); }},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        EnemyRigScene scene(move.kind);
        scene.model->SetLocalScale(Vector3::one() * move.modelScale);
        for (int frame = 0; frame < 30; ++frame) {
            scene.root->Translate({0.0f, 0.0f, move.unitsPerFrame});
            scene.t.Frame();
        }
        move.check(scene);
    }
}

TEST(ContentEnemyPose, HoldsStillWhileTheGameIsPaused) {
    EnemyRigScene minion("Minion");
    minion.anim->SetBool("isRun", true);
    minion.Seconds(0.3f);
    minion.anim->SetTrigger("Attack");
    minion.t.Frame();
    minion.t.engine.time().timeScale = 0.0f;
    minion.t.Frame();
    const Vector3 bodyPosition = minion.body->localPosition();
    const Quaternion bodyRotation = minion.body->localRotation();
    const Quaternion leg = minion.Limb("LegR").localRotation();
    const Quaternion arm = minion.Limb("ArmL").localRotation();
    minion.Seconds(0.5f);
    EXPECT_EQ(minion.body->localPosition(), bodyPosition);
    EXPECT_EQ(minion.body->localRotation(), bodyRotation);
    EXPECT_EQ(minion.Limb("LegR").localRotation(), leg);
    EXPECT_EQ(minion.Limb("ArmL").localRotation(), arm);
}

TEST(ContentEnemyPose, InTheRealSceneTheModelsStayWhereTheGameReadsThem) {
    test::GameSceneFixture game;
    game.Load();
    game.engine.input().SetAxis({1.0f, 0.0f});
    game.Frames(300);
    int live = 0;
    for (const EnemyController* enemy : game.gm().enemies) {
        const Transform& model = enemy->transform().GetChild(0);
        ASSERT_EQ(model.gameObject().name, "Model");
        EXPECT_EQ(model.localPosition(), Vector3::zero());
        EXPECT_EQ(model.localRotation(), Quaternion::identity());
        EXPECT_EQ(model.localScale(), Vector3::one());
        ++live;
    }
    EXPECT_GT(live, 0);
}

// The pose is only looked at: an enemy the main camera cannot see keeps its last pose while its cycles and
// blends run on, and in the first frame it is seen it stands exactly as a twin that was seen all along.
TEST(ContentEnemyPose, UnseenThePoseWaitsAndOnceSeenItIsTheOneItWouldHaveHad) {
    struct Case {
        const char* kind;
        DeathKind death;
        float unitsPerFrame;
    };
    const Case cases[] = {
        {"Minion", DeathKind::MinionDeath, 0.05f},       // legs, arms, the step's bob and waddle
        {"FlyMinion", DeathKind::FlyMinionDeath, 0.0f},  // wings, tail, the hover
        {"Ball", DeathKind::BallDeath, 0.05f},           // the rolled shell
        {"Dasher", DeathKind::EvilDeath, 0.3f},          // the lean into a dash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EnemyRigScene seen(c.kind, c.death);
        EnemyRigScene unseen(c.kind, c.death);
        AddCamera(*seen.t.scene, true);
        Camera& away = AddCamera(*unseen.t.scene, false);
        const Posed before(unseen);
        const auto frames = [&](const int count) {
            for (int frame = 0; frame < count; ++frame) {
                for (EnemyRigScene* s : {&seen, &unseen}) {
                    s->root->Translate({0.0f, 0.0f, c.unitsPerFrame});
                    s->t.Frame();
                }
            }
        };
        for (EnemyRigScene* s : {&seen, &unseen}) s->anim->SetBool("isRun", true);
        frames(20);
        for (EnemyRigScene* s : {&seen, &unseen}) s->anim->SetTrigger("Attack");
        frames(17);
        EXPECT_TRUE(Posed(unseen) == before) << "an unseen enemy's body and limbs are left as they were";
        EXPECT_FALSE(Posed(seen) == before) << "while its twin's moved";

        away.transform().SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
        frames(1);
        EXPECT_TRUE(Posed(unseen) == Posed(seen)) << "the first frame seen";
        frames(10);
        EXPECT_TRUE(Posed(unseen) == Posed(seen)) << "and on";
    }
}

// Only the main camera's view decides, and reaches as far as the model's size does: a big enemy beyond the
// image's edge may still reach into it. Without a main camera every frame is posed.
TEST(ContentEnemyPose, AnEnemyIsPosedWhereTheMainCameraMaySeeItsReach) {
    // Looking straight down, orthographic: the image's right edge is at x = size * aspect at every height.
    constexpr float kOrthographicSize = 10.0f;
    constexpr float kReach = EnemyPose::kSeenReach;
    enum class View { Main, Untagged, None };
    struct Case {
        const char* what;
        View view;
        float scale;
        // How far beyond the image's right edge the enemy stands.
        float beyondEdge;
        bool posed;
    };
    const Case cases[] = {
        {"in view", View::Main, 1.0f, -2.0f, true},
        {"its reach straddling the edge", View::Main, 1.0f, kReach * 0.5f, true},
        {"out of reach", View::Main, 1.0f, kReach * 1.5f, false},
        {"as far out, three times as big", View::Main, 3.0f, kReach * 1.5f, true},
        {"three times as big, out of its reach", View::Main, 3.0f, kReach * 3.5f, false},
        {"far out, seen by a camera that is not the main one", View::Untagged, 1.0f, 100.0f, true},
        {"far out, no camera at all", View::None, 1.0f, 100.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyRigScene minion("Minion");
        if (c.view != View::None) {
            Camera& camera = AddCamera(*minion.t.scene, true, c.view == View::Main);
            camera.orthographic = true;
            camera.orthographicSize = kOrthographicSize;
            minion.root->SetPosition({kOrthographicSize * camera.aspect() + c.beyondEdge, 0.0f, 0.0f});
        } else {
            minion.root->SetPosition({1000.0f, 0.0f, 0.0f});
        }
        minion.root->SetLocalScale(Vector3::one() * c.scale);
        minion.anim->SetBool("isRun", true);
        minion.Seconds(0.5f);
        EXPECT_EQ(minion.LimbTurn("LegR") > 1.0f, c.posed);
    }
}

}  // namespace
}  // namespace wb
