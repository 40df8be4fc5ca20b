/*
 * Checks sphere overlap queries against a physics scene: which colliders come back, in what order,
 * and under which poses, layers and enabled states. The small tests place a few shapes and compare
 * the result with answers worked out by hand, some of them both before a step, while the colliders
 * are freshly enabled, and after it, when the grid answers. The seeded tests fill a scene and
 * compare the grid with a full scan, or the trigger pairs a step reports with a check of every two
 * shapes. A collider moved after a step needs another step or a sync before queries see its new
 * pose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "PhysicsScene.h"
#include "platform/random/Random.h"

namespace wb {
namespace {

using test::Body;

// Keeps the order and any repeats, so comparing two name lists also checks the order of the
// results and that no collider is returned twice.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) names.push_back(c->gameObject().name);
    return names;
}

class PhysicsOverlap : public ::testing::Test {
protected:
    test::PhysicsScene ps;

    std::vector<std::string> Query(Vector3 centre, float radius, int mask = PhysicsWorld::kAllLayers) {
        return Names(ps.physics.OverlapSphere(centre, radius, mask));
    }
};

TEST_F(PhysicsOverlap, ResultsComeInCreationOrderBeforeAndAfterAStep) {
    // Created far from each other in falling coordinates, so no cell walk would produce this order.
    const Vector3 places[] = {{30, 0, 30}, {-30, 0, -30}, {0, 0, 0}, {29, 0, -31}, {-1, 0, 29}};
    const std::vector<std::string> all = {"c0", "c1", "c2", "c3", "c4"};
    // The farthest centre lies about 42.5 from the origin, so the queries of radius 45 below reach
    // all five and only their order is in question.
    for (int i = 0; i < 5; ++i) ps.Sphere(all[static_cast<size_t>(i)], places[i], 0.5f, false, Body::None);
    EXPECT_EQ(Query({0, 0, 0}, 45), all) << "freshly enabled colliders";
    ps.Step();
    EXPECT_EQ(Query({0, 0, 0}, 45), all) << "from the grid";

    // Leaving and coming back keeps a collider's place in the order.
    ps.scene.Find("c1")->SetActive(false);
    EXPECT_EQ(Query({0, 0, 0}, 45), (std::vector<std::string>{"c0", "c2", "c3", "c4"}));
    ps.scene.Find("c0")->GetComponent<Collider>()->SetEnabled(false);
    // c1 is inactive here, so it is picked out of the root objects by name; were it not listed
    // there, the pointer would stay null.
    GameObject* c1 = nullptr;
    for (GameObject* root : ps.scene.RootObjects())
        if (root->name == "c1") c1 = root;
    c1->SetActive(true);
    // c1 was enabled last and still comes first: the order follows creation, not the latest
    // enabling. c0 is gone because its collider alone was disabled, while its object stays active.
    EXPECT_EQ(Query({0, 0, 0}, 45), (std::vector<std::string>{"c1", "c2", "c3", "c4"}));
    ps.Step();
    EXPECT_EQ(Query({0, 0, 0}, 45), (std::vector<std::string>{"c1", "c2", "c3", "c4"}));
}

TEST_F(PhysicsOverlap, LayerMaskSelectsAndTriggersCount) {
    struct Placed {
        const char* name;
        int layer;
        bool trigger;
    };
    const Placed placed[] = {
        {"ground", 0, false}, {"enemy", 6, false}, {"sensor", 6, true}, {"boss", 9, false}};
    // All four sit on one spot, within reach of the query, so only the mask can tell them apart.
    for (const Placed& p : placed) ps.Sphere(p.name, {1, 0, 0}, 0.5f, p.trigger, Body::None).layer = p.layer;
    ps.Step();

    struct MaskCase {
        int mask;
        std::vector<std::string> expected;
    };
    // Bit n of the mask selects layer n: 1 << 6 takes both objects on layer 6, trigger or not, 1
    // << 5 meets an empty layer, and 0 selects nothing.
    const MaskCase cases[] = {
        {PhysicsWorld::kAllLayers, {"ground", "enemy", "sensor", "boss"}},
        {1 << 6, {"enemy", "sensor"}},
        {(1 << 6) | (1 << 9), {"enemy", "sensor", "boss"}},
        {1 << 0, {"ground"}},
        {1 << 5, {}},
        {0, {}},
    };
    for (const MaskCase& c : cases) EXPECT_EQ(Query({0, 0, 0}, 1, c.mask), c.expected) << "mask " << c.mask;
}

TEST_F(PhysicsOverlap, ALayerChangedSinceTheStepCountsAtOnce) {
    // Game code moves an object to another layer (a dying enemy stops being a target) between steps.
    GameObject& enemy = ps.Sphere("enemy", {1, 0, 0}, 0.5f, false, Body::None);
    enemy.layer = 6;
    ps.Step();
    // No step or sync follows, so both queries pass only if the layer is read when the query runs,
    // not remembered from the step.
    enemy.layer = 7;
    EXPECT_TRUE(Query({0, 0, 0}, 1, 1 << 6).empty());
    EXPECT_EQ(Query({0, 0, 0}, 1, 1 << 7), std::vector<std::string>{"enemy"});
}

TEST_F(PhysicsOverlap, OnlyEnabledCollidersOnActiveObjects) {
    ps.Sphere("on", {0, 0, 0}, 0.5f, false, Body::None);
    // Shares its place with the other two, so only its state can keep it out; here the component
    // is off, on the next line the whole object.
    ps.Sphere("disabled", {0, 0, 0}, 0.5f, false, Body::None).GetComponent<Collider>()->SetEnabled(false);
    ps.Sphere("inactive", {0, 0, 0}, 0.5f, false, Body::None).SetActive(false);
    EXPECT_EQ(Query({0, 0, 0}, 1), std::vector<std::string>{"on"});
    ps.Step();
    EXPECT_EQ(Query({0, 0, 0}, 1), std::vector<std::string>{"on"});
    ps.scene.Find("on")->SetActive(false);
    EXPECT_TRUE(Query({0, 0, 0}, 1).empty()) << "gone at once, without waiting for a step";
}

TEST_F(PhysicsOverlap, SurfacesTouchAndDistancesAreExact) {
    ps.Sphere("ball", {3, 0, 0}, 0.5f, false, Body::None);
    ps.Step();
    // The ball's nearest point is at 3 - 0.5 = 2.5: a radius of 2.5 just touches it and counts,
    // 2.49 falls short. The probe further down is about 0.64 from the ball's centre, more than 0.5
    // + 0.1, though it lies within the ball's bounds.
    EXPECT_EQ(Query({0, 0, 0}, 2.5f).size(), 1u);
    EXPECT_TRUE(Query({0, 0, 0}, 2.49f).empty());
    // Inside the bounds corner but outside the sphere.
    EXPECT_TRUE(Query({3.45f, 0.45f, 0}, 0.1f).empty());
}

// A long thin box: where it reaches depends on its rotation and scale.
struct BoxPoseCase {
    const char* name;
    Vector3 euler;
    Vector3 scale;
    // Centre of the query, whose radius is 0.3.
    Vector3 probe;
    bool hit;
};

// Takes only the parameter interface, because PhysicsOverlap already derives from the test base
// class and TestWithParam would bring in a second one.
class PhysicsOverlapBox : public PhysicsOverlap, public ::testing::WithParamInterface<BoxPoseCase> {};

TEST_P(PhysicsOverlapBox, OrientationAndScaleMatter) {
    const BoxPoseCase& c = GetParam();
    GameObject& box = ps.Box("box", {0, 0, 0}, {8, 1, 1}, false, Body::None);
    box.transform().SetEulerAngles(c.euler);
    box.transform().SetLocalScale(c.scale);
    // The box was turned and scaled after its collider was enabled, yet no sync is needed: until
    // its first step a collider is tested where its transform stands now.
    EXPECT_EQ(Query(c.probe, 0.3f).size(), c.hit ? 1u : 0u) << "enabled now";
    ps.Step();
    EXPECT_EQ(Query(c.probe, 0.3f).size(), c.hit ? 1u : 0u) << "from the grid";
}

// Sizes are full lengths, so the unturned box spans -4 to 4 along x and -0.5 to 0.5 along z.
// Scaling z by 4 moves that face to 2, and a probe at 2.1 with radius 0.3 reaches it.
INSTANTIATE_TEST_SUITE_P(
    Poses, PhysicsOverlapBox,
    ::testing::Values(
        BoxPoseCase{"AlongXReachesX", {0, 0, 0}, {1, 1, 1}, {3.5f, 0, 0}, true},
        BoxPoseCase{"AlongXMissesZ", {0, 0, 0}, {1, 1, 1}, {0, 0, 3.5f}, false},
        BoxPoseCase{"TurnedReachesZ", {0, 90, 0}, {1, 1, 1}, {0, 0, 3.5f}, true},
        BoxPoseCase{"TurnedMissesX", {0, 90, 0}, {1, 1, 1}, {3.5f, 0, 0}, false},
        // At 45° the bounds cover (2.5, 0, 2.5) but the box does not.
        BoxPoseCase{"DiagonalMissesBoundsCorner", {0, 45, 0}, {1, 1, 1}, {2.5f, 0, 2.5f}, false},
        BoxPoseCase{"DiagonalReachesAlongItself", {0, 45, 0}, {1, 1, 1}, {2.5f, 0, -2.5f}, true},
        BoxPoseCase{"ScaledReachesFurther", {0, 0, 0}, {2, 1, 1}, {7.5f, 0, 0}, true},
        BoxPoseCase{"ScaledIsThicker", {0, 0, 0}, {1, 1, 4}, {0, 0, 2.1f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsOverlap, ScaledSphereAndChildOffsets) {
    GameObject& parent = ps.scene.CreateGameObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    parent.transform().SetEulerAngles({0, 90, 0});
    GameObject& child = ps.Sphere("child", {0, 0, 0}, 0.5f, false, Body::None);
    // Passing false keeps the local pose, so the child lands on its parent at (10, 0, 0) and takes
    // on its turn and scale.
    child.transform().SetParent(&parent.transform(), false);
    child.GetComponent<SphereCollider>()->center = {0, 0, 1};  // parent's forward is +x, doubled
    // Centre at (10 + 2, 0, 0), radius 1.
    EXPECT_EQ(Query({12.9f, 0, 0}, 0.0f).size(), 1u);
    // The sphere spans 11 to 13 along x, and this query ends at 10.95. The one above has no radius
    // at all and still hits, as its centre lies inside.
    EXPECT_TRUE(Query({10.9f, 0, 0}, 0.05f).empty());
}

TEST_F(PhysicsOverlap, PosesAreThoseOfTheLastStepUntilSynced) {
    GameObject& ball = ps.Sphere("ball", {0, 0, 0}, 0.5f, false, Body::None);
    ps.Step();
    ball.transform().SetPosition({20, 0, 0});
    // The transform already says x = 20, but the query still finds the ball where the step left
    // it.
    EXPECT_EQ(Query({0, 0, 0}, 1).size(), 1u);
    ps.physics.SyncTransforms();
    EXPECT_TRUE(Query({0, 0, 0}, 1).empty());
    EXPECT_EQ(Query({20, 0, 0}, 1).size(), 1u);
}

TEST_F(PhysicsOverlap, BufferIsReplacedNotAppended) {
    ps.Sphere("ball", {0, 0, 0}, 0.5f, false, Body::None);
    // Starts with three stale entries: appending would give four after the first query, and the
    // second, which finds nothing, must still empty the buffer.
    std::vector<Collider*> results(3, nullptr);
    ps.physics.OverlapSphere({0, 0, 0}, 1, PhysicsWorld::kAllLayers, results);
    EXPECT_EQ(results.size(), 1u);
    ps.physics.OverlapSphere({50, 0, 0}, 1, PhysicsWorld::kAllLayers, results);
    EXPECT_TRUE(results.empty());
}

// The grid must give exactly the brute-force answer, whatever the cell size: mixed shapes, rotations,
// negative coordinates, giant colliders that skip the table, and bodies pushed after the grid was built.
class PhysicsBroadPhase : public ::testing::TestWithParam<float> {};

// Draws everything from the caller's generator, so a fixed seed gives the same scene again. The
// body choice draws nothing, so it does not change the layout.
void Populate(test::PhysicsScene& ps, Random& random, int count, bool withBodies) {
    for (int i = 0; i < count; ++i) {
        const Vector3 at(random.Range(-60.0f, 60.0f), random.Range(-3.0f, 3.0f), random.Range(-60.0f, 60.0f));
        const Body body = withBodies && i % 2 == 0 ? Body::Dynamic : Body::None;
        const std::string name = std::string("o").append(std::to_string(i));
        GameObject& go =
            random.value() < 0.5f
                ? ps.Sphere(name, at, random.Range(0.1f, 3.0f), false, body)
                : ps.Box(name, at,
                         {random.Range(0.1f, 6.0f), random.Range(0.1f, 6.0f), random.Range(0.1f, 6.0f)},
                         false, body);
        go.transform().SetEulerAngles({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0});
        go.layer = random.Range(0, 4);
        if (i % 7 == 0) go.GetComponent<Collider>()->isTrigger = true;
    }
    // The field's corners are about 85 from the origin, so every object overlaps each giant, and
    // the giants overlap one another.
    for (int i = 0; i < 3; ++i)
        ps.Sphere(std::string("giant").append(std::to_string(i)), {0, 0, 0}, 90.0f + i, true, Body::None);
}

TEST_P(PhysicsBroadPhase, QueriesMatchTheBruteForceScan) {
    for (const bool withBodies : {false, true}) {
        test::PhysicsScene ps;
        ps.physics.SetGridCellSize(GetParam());
        // Seeded anew in each round, so both rounds start from the same layout and differ only in
        // having bodies.
        Random random(42);
        Populate(ps, random, 400, withBodies);
        ps.Step();  // with bodies, overlapping ones are pushed after the grid is built
        std::vector<Collider*> grid;
        std::vector<Collider*> scan;
        for (int q = 0; q < 300; ++q) {
            const Vector3 centre(random.Range(-80.0f, 80.0f), random.Range(-4.0f, 4.0f),
                                 random.Range(-80.0f, 80.0f));
            // Every tenth query is wide enough to cover much of the field or all of it; the others
            // stay local, down to almost a point.
            const float radius = q % 10 == 0 ? random.Range(20.0f, 200.0f) : random.Range(0.0f, 8.0f);
            const int mask = q % 3 == 0 ? PhysicsWorld::kAllLayers : (1 << random.Range(0, 4));
            ps.physics.OverlapSphere(centre, radius, mask, grid);
            ps.physics.OverlapSphereBruteForce(centre, radius, mask, scan);
            ASSERT_EQ(Names(grid), Names(scan)) << "query " << q << " bodies " << withBodies;
        }
    }
}

// A crowd packed tight enough that the step builds its fine grid instead of the query grid: the queries
// between steps are then answered from that one, and must still match the scan, also after the separation
// moved bodies past the grid's bounds and after game code moved some and synced.
TEST_P(PhysicsBroadPhase, QueriesBetweenCrowdedStepsMatchTheBruteForceScan) {
    test::PhysicsScene ps;
    ps.physics.SetGridCellSize(GetParam());
    Random random(5);
    for (int i = 0; i < 300; ++i) {
        const Vector3 at(random.Range(-8.0f, 8.0f), 0.0f, random.Range(-8.0f, 8.0f));
        const std::string name = std::string("m").append(std::to_string(i));
        GameObject& go = i % 5 == 0 ? ps.Box(name, at, {1.0f, 1.0f, 1.0f}, false, Body::Dynamic)
                                    : ps.Sphere(name, at, random.Range(0.3f, 0.7f), i % 9 == 0, Body::Dynamic);
        go.layer = i % 3;
        // Without gravity the crowd does not fall away from the queries, whose centres stay within
        // 1 of y = 0.
        go.GetComponent<Rigidbody>()->useGravity = false;
    }
    // Each call goes on drawing from the same generator, so it asks new questions. A failed ASSERT
    // leaves only this lambda, and the test carries on with the next step.
    const auto expectMatches = [&](const char* when) {
        std::vector<Collider*> grid;
        std::vector<Collider*> scan;
        for (int q = 0; q < 100; ++q) {
            const Vector3 centre(random.Range(-12.0f, 12.0f), random.Range(-1.0f, 1.0f), random.Range(-12.0f, 12.0f));
            const float radius = q % 10 == 0 ? random.Range(10.0f, 40.0f) : random.Range(0.0f, 3.0f);
            const int mask = q % 2 == 0 ? PhysicsWorld::kAllLayers : (1 << random.Range(0, 3));
            ps.physics.OverlapSphere(centre, radius, mask, grid);
            ps.physics.OverlapSphereBruteForce(centre, radius, mask, scan);
            ASSERT_EQ(Names(grid), Names(scan)) << when << ", query " << q;
        }
    };
    // A step chooses its grid by the crowding the one before it found, so a single step would not
    // be enough to bring in the fine grid.
    for (int step = 0; step < 4; ++step) {
        ps.Step();
        expectMatches("after a step");
    }
    for (GameObject* go : ps.scene.RootObjects())
        if (random.value() < 0.3f)
            go->transform().SetPosition(go->transform().position() +
                                        Vector3(random.Range(-3.0f, 3.0f), 0.0f, random.Range(-3.0f, 3.0f)));
    // Queries use the poses of the last step, so without this call the moves above would not reach
    // them.
    ps.physics.SyncTransforms();
    expectMatches("after moving some and syncing");
}

// Counts trigger Enters per pair of objects.
class PairCounter : public Component {
public:
    // Keeps a pointer to the caller's set, so all counters fill the same one, and it must outlive
    // the last Enter.
    explicit PairCounter(std::set<std::pair<std::string, std::string>>& pairs) : pairs(&pairs) {}
    void OnTriggerEnter(Collider& other) override {
        // Both sides of a pair hear an Enter, so the names are put in order to make one key of the
        // two.
        const std::string& a = gameObject().name;
        const std::string& b = other.gameObject().name;
        pairs->insert(a < b ? std::make_pair(a, b) : std::make_pair(b, a));
    }

private:
    std::set<std::pair<std::string, std::string>>* pairs;
};

TEST_P(PhysicsBroadPhase, EveryOverlappingPairIsFound) {
    test::PhysicsScene ps;
    ps.physics.SetGridCellSize(GetParam());
    Random random(9);
    Populate(ps, random, 300, false);
    std::set<std::pair<std::string, std::string>> found;
    std::vector<Collider*> colliders;
    for (GameObject* go : ps.scene.RootObjects()) {
        go->GetComponent<Collider>()->isTrigger = true;
        // Two triggers without bodies would not meet at all. Kinematic bodies let them, and are
        // not pushed, so the shapes compared after the step are the ones the step tested.
        go->AddComponent<Rigidbody>().isKinematic = true;
        go->AddComponent<PairCounter>(found);
        colliders.push_back(go->GetComponent<Collider>());
    }
    ps.Step();

    std::set<std::pair<std::string, std::string>> expected;
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            ShapeContact contact;
            // With no offset and a depth of zero or more, shapes that just touch count as a pair,
            // and shapes merely close do not.
            if (ColliderShape::Contact(colliders[i]->worldShape(), colliders[j]->worldShape(), 0.0f,
                                       contact) &&
                contact.depth >= 0.0f) {
                const std::string& a = colliders[i]->gameObject().name;
                const std::string& b = colliders[j]->gameObject().name;
                expected.insert(a < b ? std::make_pair(a, b) : std::make_pair(b, a));
            }
        }
    // 303 objects include 3 giants: 3 × 300 pairs with the others and 3 among themselves make 903.
    EXPECT_GT(expected.size(), 950u) << "beyond the giants' 903 pairs, enough small ones to mean something";
    // Equality works both ways: a pair the grid missed fails, and so does one reported for shapes
    // that do not touch.
    EXPECT_EQ(found, expected);
}

// Shapes are up to about 6 wide in the main, so cells of 0.5 spread one shape over many cells,
// while cells of 64 put much of the field into one.
INSTANTIATE_TEST_SUITE_P(CellSizes, PhysicsBroadPhase, ::testing::Values(0.5f, 4.0f, 64.0f));

}  // namespace
}  // namespace wb
