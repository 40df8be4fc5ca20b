/*
 * Builds the two boss rigs out of basic shapes. A rig holds recipes, each a mesh name with a
 * function that draws it into a MeshBuilder, beside the places where the parts hang and the
 * numbers of the walk; nothing is drawn while the rig is put together. BossModels::Rig chooses the
 * builder by kind, the builder fills body, horn and limbs, and Rig then gives the limb meshes
 * their full names. Limb shapes are written as right-hand ones, and a mirroring frame turns them
 * into left ones.
 */
#include "content/models/BossModels.h"

#include <string>

#include "content/models/MeshBuilder.h"
#include "content/models/ModelColors.h"

namespace wb {

namespace {

using ModelColors::kEye;
using ModelColors::kShade;
using ModelColors::kTinted;
constexpr Color kDeep{0.45f, 0.45f, 0.5f};
constexpr Color kEyeGlow{1.0f, 0.95f, 0.55f};
// Signs rather than places: they flip x offsets and tilts, and as an x scale of -1 they mirror a
// whole limb.
constexpr float kRight = 1.0f;
constexpr float kLeft = -1.0f;

// Angry eyes: glowing under a heavy brow.
void Eyes(MeshBuilder& b, const Vector3 centre, const float spread, const float size) {
    for (const float side : {kLeft, kRight}) {
        b.Sphere(Placement::At(centre + Vector3(spread * side, 0.0f, 0.0f)).Scaled({1.2f, 0.8f, 0.6f}), size,
                 kEyeGlow, 6, 3);
        // The tilt raises a brow's outer end and lowers its inner one: +22 degrees on the right,
        // -22 on the left, so both slope down to the nose. With the opposite sign the face would
        // look worried.
        b.Box(Placement::At(centre + Vector3(spread * side, size * 1.1f, size * 0.2f))
                  .Turned({0.0f, 0.0f, 22.0f * side}),
              {size * 2.6f, size * 0.6f, size * 0.9f}, kEye);
    }
}

// A limb as the right one; the left one is its mirror image.
EnemyLimb Limb(const std::string& name, const LimbMotion motion, const Vector3 position, const float phase,
               const float side, std::function<void(MeshBuilder&)> rightShape) {
    EnemyLimb limb;
    limb.name = name;
    limb.motion = motion;
    limb.position = position;
    limb.phase = phase;
    limb.side = side;
    // The function keeps its own copies of the shape and the side, since the recipe may be called
    // after this one has returned. The frame is reset at the end so that later shapes are not
    // mirrored too. The bare name used here, such as "LegR", is replaced in BossModels::Rig.
    limb.model = {name, [rightShape, side](MeshBuilder& b) {
                      b.SetFrame(Placement{}.Scaled({side, 1.0f, 1.0f}));
                      rightShape(b);
                      b.ResetFrame();
                  }};
    return limb;
}

void Pair(EnemyRig& rig, const std::string& name, const LimbMotion motion, const Vector3 right,
          const float phase, const std::function<void(MeshBuilder&)>& rightShape) {
    rig.limbs.push_back(Limb(name + "R", motion, right, phase, kRight, rightShape));
    rig.limbs.push_back(
        Limb(name + "L", motion, {-right.x, right.y, right.z}, phase + 0.5f, kLeft, rightShape));
}

// Hangs from a hip at the origin, so the caller sets the hip as high as the leg is long: Boss2
// uses 0.38 for both. Nothing here clamps the capsule, so length * 0.95 has to stay above twice
// the radius, as 0.285 does against 0.28 on FlameBoss.
void StoutLeg(MeshBuilder& b, const float radius, const float length) {
    b.Capsule(Placement::At({0.0f, -length * 0.45f, 0.0f}), radius, length * 0.95f, kTinted, 6, 1);
    b.Sphere(Placement::At({0.0f, -length + radius * 0.4f, radius * 0.5f}).Scaled({1.1f, 0.6f, 1.5f}),
             radius * 1.2f, kDeep, 6, 2);
}

EnemyRig Boss2Rig() {
    const std::string prefix = "Boss/Boss2/";
    EnemyRig rig;
    // The head is drawn into the body mesh, so rig.head is left unset; only the horns get a mesh
    // of their own.
    rig.body = {
        prefix + "Body", [](MeshBuilder& b) {
            // A barrel chest over a belt, a chest plate, and spiked shoulders.
            b.Sphere(Placement::At({0.0f, 0.85f, 0.0f}).Scaled({1.25f, 1.0f, 0.95f}), 0.55f, kTinted, 10, 5);
            b.Sphere(Placement::At({0.0f, 0.8f, 0.3f}).Scaled({1.1f, 1.0f, 0.5f}), 0.38f, kShade, 8, 4);
            b.Cylinder(Placement::At({0.0f, 0.4f, 0.0f}).Scaled({1.2f, 1.0f, 0.95f}), 0.48f, 0.5f, 0.16f,
                       kDeep, 10);
            for (const float side : {kLeft, kRight}) {
                b.Sphere(Placement::At({0.55f * side, 1.15f, 0.0f}), 0.22f, kShade, 8, 4);
                // The spikes run from the inner back to the outer front: x 0.5, 0.6, 0.7 with z
                // -0.1, 0.0, 0.1.
                for (int spike = 0; spike < 3; ++spike)
                    b.Cone(Placement::At({(0.5f + 0.1f * spike) * side, 1.3f, -0.1f + 0.1f * spike})
                               .Turned({0.0f, 0.0f, -25.0f * side}),
                           0.07f, 0.28f, kDeep, 4);
            }
            // The head sits low between the shoulders.
            b.Sphere(Placement::At({0.0f, 1.42f, 0.12f}), 0.34f, kTinted, 10, 5);
            Eyes(b, {0.0f, 1.47f, 0.4f}, 0.13f, 0.07f);
            b.Box(Placement::At({0.0f, 1.28f, 0.42f}), {0.26f, 0.05f, 0.05f}, kEye);
            for (const float side : {kLeft, kRight})
                b.Cone(Placement::At({0.09f * side, 1.27f, 0.42f}), 0.03f, 0.1f, kShade, 4);
        }};
    rig.horn = {prefix + "Horn", [](MeshBuilder& b) {
                    // Two great horns sweeping out and up, and a crown of short ones.
                    for (const float side : {kLeft, kRight}) {
                        // A horn is three pieces, each starting on the axis of the one before: at
                        // 0.3 of a length of 0.32, then at 0.25 of 0.26, so the pieces overlap and
                        // the bends show no gap. The angles are measured from upright, not added
                        // up: 70 degrees outward, then 20, then 15 inward. The radii meet as well,
                        // 0.08 to 0.08 and 0.06 to 0.06.
                        const Placement root =
                            Placement::At({0.22f * side, 0.0f, 0.0f}).Turned({-10.0f, 0.0f, -70.0f * side});
                        b.Cylinder(root, 0.1f, 0.08f, 0.32f, kTinted, 6);
                        const Placement bend{root.Apply({0.0f, 0.3f, 0.0f}),
                                             Quaternion::Euler({-10.0f, 0.0f, -20.0f * side}),
                                             Vector3::one()};
                        b.Cylinder(bend, 0.08f, 0.06f, 0.26f, kTinted, 6);
                        const Placement tip{bend.Apply({0.0f, 0.25f, 0.0f}),
                                            Quaternion::Euler({-10.0f, 0.0f, 15.0f * side}), Vector3::one()};
                        b.Cone(tip, 0.06f, 0.3f, kTinted, 6);
                    }
                    for (int i = -1; i <= 1; ++i)
                        b.Cone(Placement::At({0.09f * static_cast<float>(i), 0.08f, -0.05f})
                                   .Turned({-15.0f, 0.0f, -12.0f * static_cast<float>(i)}),
                               0.045f, 0.18f, kShade, 4);
                }};
    // The head's top is at 1.42 + 0.34 = 1.76, so an origin at 1.66 starts the horns inside the
    // head.
    rig.hornPosition = {0.0f, 1.66f, 0.1f};
    Pair(rig, "Leg", LimbMotion::Leg, {0.28f, 0.38f, 0.0f}, 0.0f,
         [](MeshBuilder& b) { StoutLeg(b, 0.15f, 0.38f); });
    // Arms down to fists the size of a minion's head.
    Pair(rig, "Arm", LimbMotion::Arm, {0.7f, 1.05f, 0.05f}, 0.5f, [](MeshBuilder& b) {
        b.Capsule(Placement::At({0.05f, -0.28f, 0.0f}).Turned({0.0f, 0.0f, 10.0f}), 0.15f, 0.6f, kTinted, 6,
                  1);
        b.Icosphere(Placement::At({0.1f, -0.62f, 0.05f}), 0.22f, kShade, 1);
        b.Cylinder(Placement::At({0.1f, -0.5f, 0.05f}), 0.17f, 0.17f, 0.07f, kDeep, 6);
    });
    rig.shadowRadius = 0.95f;
    rig.stepRate = 1.3f;
    rig.bob = 0.06f;
    rig.swing = 22.0f;
    rig.lunge = 0.35f;
    rig.leanWithSpeed = true;
    return rig;
}

EnemyRig FlameBossRig() {
    const std::string prefix = "Boss/FlameBoss/";
    EnemyRig rig;
    rig.body = {
        prefix + "Body", [](MeshBuilder& b) {
            // A squat furnace of a body with a glowing grate for a belly.
            b.Cylinder(Placement::At({0.0f, 0.3f, 0.0f}), 0.55f, 0.45f, 0.95f, kTinted, 10);
            b.Sphere(Placement::At({0.0f, 1.25f, 0.0f}).Scaled({1.0f, 0.6f, 1.0f}), 0.46f, kTinted, 10, 4);
            for (const float y : {0.45f, 0.95f})
                b.Cylinder(Placement::At({0.0f, y, 0.0f}), 0.56f - 0.08f * y, 0.56f - 0.08f * y, 0.07f, kDeep,
                           10);
            // The bars stand at x -0.14, 0 and 0.14, their centres 0.02 ahead of the glowing
            // plate's, so they show dark against it.
            for (int bar = -1; bar <= 1; ++bar)
                b.Box(Placement::At({0.14f * static_cast<float>(bar), 0.68f, 0.5f}), {0.06f, 0.3f, 0.05f},
                      kEye);
            b.Box(Placement::At({0.0f, 0.68f, 0.48f}), {0.42f, 0.34f, 0.04f}, kEyeGlow);
            Eyes(b, {0.0f, 1.3f, 0.42f}, 0.16f, 0.075f);
            b.Wedge(Placement::At({0.0f, 1.1f, 0.38f}).Turned({0.0f, 180.0f, 0.0f}), {0.34f, 0.1f, 0.1f},
                    kEye);
        }};
    rig.horn = {
        prefix + "Horn", [](MeshBuilder& b) {
            // A crest of flame tongues, tallest in the middle, and two swept-back horns.
            constexpr float kFlames[][3] = {{0.0f, 0.55f, 0.0f},
                                            {0.16f, 0.42f, -12.0f},
                                            {-0.16f, 0.42f, 12.0f},
                                            {0.3f, 0.3f, -25.0f},
                                            {-0.3f, 0.3f, 25.0f}};
            // A row is x, height and tilt. The tilt has the opposite sign to x, which fans the
            // tongues outward: the one at x 0.3 is turned by -25 degrees and leans to the right.
            for (const auto& flame : kFlames)
                b.Cone(Placement::At({flame[0], 0.0f, -0.05f}).Turned({-12.0f, 0.0f, flame[2]}), 0.09f,
                       flame[1], kTinted, 5);
            for (const float side : {kLeft, kRight})
                b.Cone(Placement::At({0.36f * side, -0.05f, 0.05f}).Turned({-60.0f, 0.0f, -50.0f * side}),
                       0.08f, 0.42f, kTinted, 5);
        }};
    // The dome's top is at 1.25 + 0.46 * 0.6 = 1.526, so the crest is rooted about 0.08 inside it.
    rig.hornPosition = {0.0f, 1.45f, 0.0f};
    Pair(rig, "Leg", LimbMotion::Leg, {0.26f, 0.3f, 0.0f}, 0.0f,
         [](MeshBuilder& b) { StoutLeg(b, 0.14f, 0.3f); });
    // The arms differ in shape and motion, so they are added singly instead of through Pair. Limb
    // mirrors the mesh but not the place, hence the negative x written out here.
    rig.limbs.push_back(Limb("ArmL", LimbMotion::Arm, {-0.6f, 1.05f, 0.0f}, 0.5f, kLeft, [](MeshBuilder& b) {
        b.Capsule(Placement::At({0.0f, -0.25f, 0.0f}), 0.12f, 0.52f, kTinted, 6, 1);
        b.Sphere(Placement::At({0.0f, -0.55f, 0.03f}), 0.16f, kShade, 6, 3);
    }));
    // The right hand forms the fire bomb over the shoulder and throws it.
    rig.limbs.push_back(
        Limb("ArmR", LimbMotion::ThrowArm, {0.6f, 1.1f, 0.05f}, 0.0f, kRight, [](MeshBuilder& b) {
            b.Capsule(Placement::At({0.0f, -0.27f, 0.0f}), 0.13f, 0.56f, kTinted, 6, 1);
            b.Sphere(Placement::At({0.0f, -0.58f, 0.03f}), 0.17f, kShade, 6, 3);
        }));
    rig.shadowRadius = 0.9f;
    rig.stepRate = 1.6f;
    rig.bob = 0.05f;
    rig.swing = 24.0f;
    rig.lunge = 0.25f;
    return rig;
}

}  // namespace

// Any kind other than FlameBoss gets the Boss2 rig. The builders have already given body and horn
// their full names; only the limbs are renamed below.
EnemyRig BossModels::Rig(const BossKind kind) {
    EnemyRig rig = kind == BossKind::FlameBoss ? FlameBossRig() : Boss2Rig();
    // The limbs' meshes are shared under names of their own kind.
    for (EnemyLimb& limb : rig.limbs)
        limb.model.name = std::string("Boss/") + BossKindName(kind) + "/" + limb.name;
    return rig;
}

}  // namespace wb
