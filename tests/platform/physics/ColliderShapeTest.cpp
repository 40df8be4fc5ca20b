/*
 * Checks the contact test between spheres and boxes against geometry worked out by hand. A table
 * of shape pairs runs through one parameterised test, which compares the depth and normal and then
 * repeats the call with the shapes swapped. Separate tests cover the contact offset, which lets
 * shapes count as touching across a small gap, and the bounds and lowest point of a rotated box.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/physics/ColliderShape.h"

namespace wb {
namespace {

// Takes the full edge lengths and halves them, because the shape is built from half extents along
// three unit axes. Rotating the world axes gives the box its orientation.
ColliderShape Box(Vector3 centre, Vector3 size, Quaternion rotation = Quaternion::identity()) {
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                             rotation * Vector3::forward()};
    return ColliderShape::Box(centre, axes, size * 0.5f);
}

// Depth is how far the shapes overlap. For rows with touching false, depth and normal are
// placeholders that the test doesn't read.
struct ContactCase {
    const char* name;
    ColliderShape a;
    ColliderShape b;
    bool touching;
    float depth;
    Vector3 normal;  // from a toward b
};

class PhysicsShape : public ::testing::TestWithParam<ContactCase> {};

TEST_P(PhysicsShape, ContactDepthAndNormal) {
    const ContactCase& c = GetParam();
    ShapeContact contact;
    // A wrong answer must stop the test here, because the checks below read a contact that is
    // meaningful only after a hit.
    ASSERT_EQ(ColliderShape::Contact(c.a, c.b, 0.0f, contact), c.touching);
    if (!c.touching) return;
    EXPECT_NEAR(contact.depth, c.depth, 1e-4f);
    EXPECT_NEAR(contact.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(contact.normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(contact.normal.z, c.normal.z, 1e-4f);
    // Swapping the shapes flips the normal and keeps the depth.
    ShapeContact swapped;
    ASSERT_TRUE(ColliderShape::Contact(c.b, c.a, 0.0f, swapped));
    EXPECT_NEAR(swapped.depth, c.depth, 1e-4f);
    EXPECT_NEAR(swapped.normal.x, -c.normal.x, 1e-4f);
    EXPECT_NEAR(swapped.normal.z, -c.normal.z, 1e-4f);
}

// Both the x and z components of a unit vector along the flat diagonal, about 0.7071. It is also
// the distance from (1.5, 0, 1.5) to the box edge at (1, 0, 1), so a sphere of radius 0.8 sinks in
// by 0.093 there and one of 0.7 falls short.
const float kDiagonal = std::sqrt(0.5f);

// Two depths need working out. With its centre inside the box at x = 0.8, the sphere is 0.2 from
// the +x face and must also clear its radius, so the depth is 0.2 + 0.5 = 0.7. For the turned box,
// the centre lies √2.88, about 1.697, from the origin and the face is at 1, so 0.8 - 0.697 leaves
// about 0.103. The names become test name suffixes, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, PhysicsShape,
    ::testing::Values(
        ContactCase{"SpheresOverlap",
                    ColliderShape::Sphere({0, 0, 0}, 1),
                    ColliderShape::Sphere({0, 0, 1.5f}, 1),
                    true,
                    0.5f,
                    {0, 0, 1}},
        ContactCase{"SpheresApart",
                    ColliderShape::Sphere({0, 0, 0}, 1),
                    ColliderShape::Sphere({2.1f, 0, 0}, 1),
                    false,
                    0,
                    {}},
        ContactCase{"SphereOnBoxFace",
                    ColliderShape::Sphere({0, 1.3f, 0}, 0.5f),
                    Box({0, 0, 0}, {2, 2, 2}),
                    true,
                    0.2f,
                    {0, -1, 0}},
        ContactCase{"SphereNearBoxCorner",
                    ColliderShape::Sphere({1.5f, 0, 1.5f}, 0.8f),
                    Box({0, 0, 0}, {2, 2, 2}),
                    true,
                    0.8f - std::sqrt(0.5f),
                    {-kDiagonal, 0, -kDiagonal}},
        ContactCase{"SphereMissesBoxCorner",
                    ColliderShape::Sphere({1.5f, 0, 1.5f}, 0.7f),
                    Box({0, 0, 0}, {2, 2, 2}),
                    false,
                    0,
                    {}},
        ContactCase{"SphereCentreInsideBox",
                    ColliderShape::Sphere({0.8f, 0, 0}, 0.5f),
                    Box({0, 0, 0}, {2, 2, 2}),
                    true,
                    0.7f,
                    {-1, 0, 0}},
        ContactCase{"SphereOnTurnedBox",
                    ColliderShape::Sphere({1.2f, 0, 1.2f}, 0.8f),
                    Box({0, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)),
                    true,
                    0.8f - (std::sqrt(2.88f) - 1.0f),
                    {-kDiagonal, 0, -kDiagonal}},
        ContactCase{"BoxesFaceToFace",
                    Box({0, 0, 0}, {2, 2, 2}),
                    Box({1.9f, 0.3f, 0}, {2, 2, 2}),
                    true,
                    0.1f,
                    {1, 0, 0}},
        ContactCase{"BoxesApart", Box({0, 0, 0}, {2, 2, 2}), Box({0, 0, 2.05f}, {2, 2, 2}), false, 0, {}},
        // A box turned 45° about y reaches √2 along x: its edge sinks 0.1 + (√2 - 1) into the other.
        ContactCase{"TurnedBoxEdgeIntoFace",
                    Box({0, 0, 0}, {2, 2, 2}),
                    Box({2.0f + std::sqrt(2.0f) - 1.0f - 0.1f, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)),
                    true,
                    0.1f,
                    {1, 0, 0}},
        // Bounds of a turned box overlap here, the boxes themselves do not.
        ContactCase{"TurnedBoxesMissAtCorners",
                    Box({0, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)),
                    Box({2.1f, 0, 2.1f}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)),
                    false,
                    0,
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsShapeMargin, ContactOffsetReachesAcrossSmallGaps) {
    ShapeContact contact;
    const ColliderShape a = ColliderShape::Sphere({0, 0, 0}, 0.5f);
    // The centres are 1.005 apart and the radii add up to 1, leaving a gap of 0.005. An offset of
    // 0 rejects it and 0.01 accepts it, reporting the gap as a negative depth. A caller that
    // passes an offset therefore can't take a hit to mean overlap.
    const ColliderShape b = ColliderShape::Sphere({1.005f, 0, 0}, 0.5f);
    EXPECT_FALSE(ColliderShape::Contact(a, b, 0.0f, contact));
    ASSERT_TRUE(ColliderShape::Contact(a, b, 0.01f, contact));
    EXPECT_NEAR(contact.depth, -0.005f, 1e-5f);
}

TEST(PhysicsShapeBounds, BoundsAndLowestPointFollowRotation) {
    // A roll of 90 lays the 4-long y edge along x. The half extents become 2 in x and 1 in y
    // around the centre at height 5, so x starts at -2 and y runs from 4 to 6.
    const ColliderShape box = Box({0, 5, 0}, {2, 4, 2}, Quaternion::Euler(0, 0, 90));
    const Aabb bounds = box.Bounds();
    EXPECT_NEAR(bounds.min.x, -2.0f, 1e-5f);
    EXPECT_NEAR(bounds.max.y, 6.0f, 1e-5f);
    EXPECT_NEAR(box.LowestPoint(), 4.0f, 1e-5f);
    EXPECT_NEAR(ColliderShape::Sphere({0, 5, 0}, 2).LowestPoint(), 3.0f, 1e-6f);
}

}  // namespace
}  // namespace wb
