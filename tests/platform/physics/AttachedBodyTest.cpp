#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace wb {
namespace {

using test::Body;
using test::Log;

// A collider keeps the answer to "which body carries me" until a body on its object or above it comes or
// goes: each case changes the body above a trigger in a different way, and the next step must see it.
struct BodyChangeCase {
    const char* name;
    // Runs on the trigger's parent (`holder`, which starts with an enabled kinematic body).
    void (*change)(GameObject& holder);
    bool attachedAfter;
};

class PhysicsAttachedBody : public ::testing::TestWithParam<BodyChangeCase> {};

TEST_P(PhysicsAttachedBody, FollowsABodyAboveItComingOrGoing) {
    test::PhysicsScene ps;
    GameObject& holder = ps.scene.CreateGameObject("holder");
    holder.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& volume = ps.Sphere("volume", {0, 0, 0}, 1.0f, true, Body::None);
    volume.transform().SetParent(&holder.transform());
    ps.Sphere("post", {0.5f, 0, 0}, 0.5f, false, Body::None);
    Collider& collider = *volume.GetComponent<Collider>();
    EXPECT_EQ(ps.Step(), (Log{"volume enter post", "post enter volume"}));

    GetParam().change(holder);
    EXPECT_EQ(collider.attachedRigidbody() != nullptr, GetParam().attachedAfter);
    const Log step = ps.Step();
    // Without a body a static trigger meets a static post under no rule: the pair parts.
    if (GetParam().attachedAfter) {
        EXPECT_EQ(step, (Log{"volume stay post", "post stay volume"}));
    } else {
        EXPECT_EQ(step, (Log{"volume exit post", "post exit volume"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsAttachedBody,
    ::testing::Values(BodyChangeCase{"BodyDisabled",
                                     [](GameObject& h) { h.GetComponent<Rigidbody>()->SetEnabled(false); },
                                     false},
                      BodyChangeCase{"BodyDisabledAndEnabled",
                                     [](GameObject& h) {
                                         h.GetComponent<Rigidbody>()->SetEnabled(false);
                                         h.GetComponent<Rigidbody>()->SetEnabled(true);
                                     },
                                     true},
                      BodyChangeCase{"BodySwappedForAnother",
                                     [](GameObject& h) {
                                         Rigidbody& body = *h.GetComponent<Rigidbody>();
                                         body.SetEnabled(false);
                                         h.AddComponent<Rigidbody>().isKinematic = true;
                                     },
                                     true}),
    [](const ::testing::TestParamInfo<BodyChangeCase>& info) { return std::string(info.param.name); });

// Bodies coming and going elsewhere (bullets fired every frame) leave a collider's answer alone, and a
// collider that was away while its body went finds out when it comes back.
TEST(PhysicsAttachedBodyElsewhere, OtherBodiesLeaveItAndAReturningColliderLooksAgain) {
    test::PhysicsScene ps;
    GameObject& holder = ps.scene.CreateGameObject("holder");
    Rigidbody& body = holder.AddComponent<Rigidbody>();
    body.isKinematic = true;
    GameObject& volume = ps.Sphere("volume", {0, 0, 0}, 1.0f, true, Body::None);
    volume.transform().SetParent(&holder.transform());
    Collider& collider = *volume.GetComponent<Collider>();
    ps.Step();
    GameObject& bullet = ps.Sphere("bullet", {30, 0, 0}, 0.3f, true, Body::Kinematic);
    bullet.SetActive(false);
    EXPECT_EQ(collider.attachedRigidbody(), &body);

    volume.SetActive(false);
    body.SetEnabled(false);
    volume.SetActive(true);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace wb
