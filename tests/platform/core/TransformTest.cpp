#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "support/Expectations.h"
#include "support/TestScene.h"

namespace wb {
namespace {

using test::ExpectNear;

class TransformChain : public ::testing::Test {
protected:
    test::TestScene world;
    Transform& parent = world.scene->CreateGameObject("parent").transform();
    Transform& child = world.scene->CreateGameObject("child", &parent).transform();

    void SetUp() override {
        parent.SetPosition({10, 0, 0});
        parent.SetRotation(Quaternion::Euler(0, 90, 0));
        parent.SetLocalScale({2, 2, 2});
        child.SetLocalPosition({0, 0, 1});
    }
};

TEST_F(TransformChain, LocalValuesComposeThroughTheParent) {
    // Parent faces +x and doubles: one unit forward in its axes is two units along +x.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.right(), {0, 0, -1});
    ExpectNear(child.lossyScale(), {2, 2, 2});

    child.SetPosition({10, 0, -4});
    ExpectNear(child.localPosition(), {2, 0, 0});
    child.SetRotation(Quaternion::identity());
    EXPECT_NEAR(child.localEulerAngles().y, 270.0f, 1e-3f);
}

TEST_F(TransformChain, PointsAndDirectionsIntoLocalAxes) {
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(parent.TransformPoint({0, 1, 1}), {12, 2, 0});
    ExpectNear(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
}

TEST_F(TransformChain, VectorsTakeEveryScaleOfTheChainBeforeItsTurn) {
    // A parent stretched along its own x, with a child turned a quarter about y: the child's forward lies
    // along the parent's x and is stretched with it, which rotation × lossyScale would miss.
    parent.SetRotation(Quaternion::identity());
    parent.SetLocalScale({3, 1, 1});
    child.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    child.SetLocalScale({1, 1, 2});
    ExpectNear(child.TransformVector({0, 0, 1}), {6, 0, 0});
    ExpectNear(child.TransformVector({1, 0, 0}), {0, 0, -1});
    ExpectNear(child.TransformVector({0, 1, 0}), {0, 1, 0});
    ExpectNear(child.TransformPoint({0, 0, 1}) - child.position(), child.TransformVector({0, 0, 1}));
}

TEST_F(TransformChain, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Transform& other = world.scene->CreateGameObject("other").transform();
    other.SetPosition({0, 5, 0});

    child.SetParent(&other);
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    EXPECT_EQ(parent.childCount(), 0);

    child.SetParent(&parent, false);
    ExpectNear(child.localPosition(), {12, -5, 0});
    child.SetParent(nullptr);
    EXPECT_EQ(child.parent(), nullptr);
}

TEST_F(TransformChain, ReparentingUnderAnInactiveObjectDisablesTheChild) {
    struct Counter : Component {
        int disables = 0;
        void OnDisable() override { ++disables; }
    };
    auto& counter = child.gameObject().AddComponent<Counter>();
    GameObject& off = world.scene->CreateGameObject("off");
    off.SetActive(false);
    child.SetParent(&off.transform());
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_EQ(counter.disables, 1);
}

TEST_F(TransformChain, RotateAndLookAt) {
    Transform& t = world.scene->CreateGameObject("t").transform();
    t.Rotate(Vector3::up(), 90);
    ExpectNear(t.forward(), {1, 0, 0});
    t.Rotate(Vector3::right(), 90);  // local x after the yaw is world -z: forward tips down
    ExpectNear(t.forward(), {0, -1, 0});

    t.SetRotation(Quaternion::identity());
    t.SetPosition({1, 0, 1});
    t.LookAt({1, 0, -5});
    ExpectNear(t.forward(), {0, 0, -1});
    t.LookAt({1, 0, 1});  // on top of itself: unchanged
    ExpectNear(t.forward(), {0, 0, -1});
}

// A parent at the origin with no turn or scale takes a short way; the points it gives must be the full
// formula's, bit for bit (a -0 of the child comes out +0 either way), and any other parent the full way.
TEST(TransformIdentityParent, GivesTheFullFormulasBits) {
    test::TestScene world;
    Transform& holder = world.scene->CreateGameObject("holder").transform();
    Transform& child = world.scene->CreateGameObject("child", &holder).transform();
    const auto full = [&holder](const Vector3 p) {
        return holder.localPosition() + holder.localRotation() * Vector3::Scale(holder.localScale(), p);
    };
    const auto bits = [](const Vector3 v) {
        std::array<uint32_t, 3> b{};
        std::memcpy(b.data(), &v, sizeof b);
        return b;
    };
    struct Holder {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    const Holder holders[] = {{{}, {}, Vector3::one()},
                              {{}, {-0.0f, 0.0f, -0.0f, 1.0f}, Vector3::one()},
                              {{-0.0f, 0.0f, 0.0f}, {}, Vector3::one()},
                              {{0.0f, 1e-30f, 0.0f}, {}, Vector3::one()},
                              {{}, Quaternion::Euler(0, 1e-3f, 0), Vector3::one()},
                              {{}, {}, {1.0f, 1.0f, -1.0f}},
                              {{}, {0.0f, 0.0f, 0.0f, -1.0f}, Vector3::one()},
                              {{}, {}, {1.0f, 1.0000001f, 1.0f}}};
    const Vector3 points[] = {{1.5f, -0.0f, 2.0f}, {-0.0f, -0.0f, -0.0f}, {0, 0, 0}, {-3.25f, 7.0f, -1e-40f}};
    for (const Holder& h : holders) {
        holder.SetLocalPosition(h.position);
        holder.SetLocalRotation(h.rotation);
        holder.SetLocalScale(h.scale);
        for (const Vector3 p : points) {
            child.SetLocalPosition(p);
            EXPECT_EQ(bits(child.position()), bits(full(p))) << p.x << ", " << p.y << ", " << p.z;
            EXPECT_EQ(bits(holder.TransformPoint(p)), bits(full(p)));
            child.SetLocalScale(p);
            EXPECT_EQ(bits(child.lossyScale()), bits(Vector3::Scale(holder.localScale(), p)));
        }
    }
}

// Under a root at the origin with no turn or scale the world values are the local ones, as for a root;
// anywhere else they still go through the parent.
TEST(TransformIdentityParent, WorldValuesAreTheLocalOnesUnderAnIdentityRoot) {
    test::TestScene world;
    Transform& holder = world.scene->CreateGameObject("holder").transform();
    Transform& child = world.scene->CreateGameObject("child", &holder).transform();
    Transform& grandchild = world.scene->CreateGameObject("grandchild", &child).transform();
    const Quaternion turn = Quaternion::Euler(10, 75, -5);
    const Quaternion unnormalised{0.0f, 0.5f, 0.0f, 0.9f};

    child.SetRotation(unnormalised);
    EXPECT_EQ(child.localRotation(), unnormalised);
    EXPECT_EQ(child.rotation(), unnormalised);
    child.SetRotation(turn);
    child.SetPosition({3, -0.0f, 4});
    ExpectNear(child.localPosition(), {3, 0, 4}, 0.0f);
    grandchild.SetLocalPosition({0, 0, 2});
    ExpectNear(grandchild.position(), Vector3(3, 0, 4) + turn * Vector3(0, 0, 2), 1e-6f);
    EXPECT_NEAR(Quaternion::Angle(grandchild.rotation(), turn), 0.0f, 1e-3f);

    // Turned, moved or scaled, the holder counts again, and the child keeps its world pose through it.
    const Vector3 placed = child.position();
    for (int change = 0; change < 3; ++change) {
        const Vector3 before = child.position();
        const Quaternion facing = child.rotation();
        if (change == 0) holder.SetLocalRotation(Quaternion::Euler(0, 90, 0));
        if (change == 1) holder.SetLocalPosition({-1, 0, 0});
        if (change == 2) holder.SetLocalScale({2, 2, 2});
        EXPECT_NE(child.position(), before) << change;
        child.SetPosition(before);
        child.SetRotation(facing);
        ExpectNear(child.position(), before, 1e-5f);
        EXPECT_NEAR(Quaternion::Angle(child.rotation(), facing), 0.0f, 1e-2f) << change;
    }
    ExpectNear(child.position(), placed, 1e-5f);
}

}  // namespace
}  // namespace wb
