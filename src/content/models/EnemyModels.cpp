/*
 * Turns an enemy kind's name and way of dying into a rig: recipes for its meshes, the places they
 * hang from and the numbers of its gait. EnemyModels::Rig looks the name up in a table and hands a
 * RigMaker to that kind's function, which adds body, horn and limbs and returns the maker's rig.
 * The maker names the meshes after the kind, draws the head into the body or keeps it apart, and
 * mirrors left limbs. The splitting ball is built without a maker. The shapes are stored as
 * functions and draw only when a recipe is run.
 */
#include "content/models/EnemyModels.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "content/models/MeshBuilder.h"
#include "content/models/ModelColors.h"

namespace wb {

namespace {

using ModelColors::kEye;
using ModelColors::kShade;
using ModelColors::kTinted;
constexpr Color kDeep{0.5f, 0.5f, 0.55f};
// Used as factors: they flip offsets and tilts, and as an x scale they mirror a limb's mesh.
constexpr float kRight = 1.0f;
constexpr float kLeft = -1.0f;

using Shape = std::function<void(MeshBuilder&)>;

// The same placement with its local point `p` as the new origin: for a part that continues another.
Placement Continue(const Placement& at, const Vector3 p, const Vector3 euler) {
    // Only the place and the scale come from `at`; its rotation is replaced, not added to. `euler`
    // is therefore the new part's full angle in the model, as in a horn whose root leans 30
    // degrees and whose tip leans 65.
    return Placement{at.Apply(p), Quaternion::Euler(euler), at.scale};
}

// Two eyes on the front of a head of the given radius, `spread` apart.
void Eyes(MeshBuilder& b, const Vector3 centre, const float spread, const float size) {
    // An eye sits `spread` to either side of the centre, so 0.12 puts the two 0.24 apart.
    for (const float side : {kLeft, kRight})
        b.Sphere(Placement::At(centre + Vector3(spread * side, 0.0f, 0.0f)).Scaled({1.0f, 1.2f, 0.6f}), size,
                 kEye, 6, 3);
}

// A horn bending outward in two pieces from `base`, on the side `side` (±1, or 0 for straight up);
// `lean` tips it forward.
void CurvedHorn(MeshBuilder& b, const Vector3 base, const float side, const float radius, const float length,
                const float lean, const Color color) {
    // The root leans 30 degrees outward and the tip 65. A `lean` below zero sweeps the horn back:
    // the devil's -15 gives 15 degrees at the root and 24 at the tip.
    const Vector3 first(lean, 0.0f, -30.0f * side);
    const Vector3 second(lean * 1.6f, 0.0f, -65.0f * side);
    const Placement root = Placement::At(base).Turned(first);
    b.Cylinder(root, radius, radius * 0.7f, length * 0.5f, color, 5);
    // The cone starts where the root ends and with the root's upper radius, so the bend has no
    // step. The horn is slightly longer than `length`: 0.5 + 0.55 of it.
    b.Cone(Continue(root, {0.0f, length * 0.5f, 0.0f}, second), radius * 0.7f, length * 0.55f, color, 5);
}

// A leg hanging from its hip at the origin down to the ground `length` below, with a foot.
void Leg(MeshBuilder& b, const float radius, const float length, const Color color) {
    // The capsule is never shorter than its two round ends. This matters for the minion's stubby
    // leg: 0.22 * 0.9 = 0.198 is under 2 * 0.1, so 0.2 is used. A hip must be placed as high as
    // `length` for the foot to meet the ground, so change the two together.
    b.Capsule(Placement::At({0.0f, -length * 0.45f, 0.0f}), radius, std::max(length * 0.9f, 2.0f * radius),
              color, 6, 1);
    b.Sphere(Placement::At({0.0f, -length + radius * 0.5f, radius * 0.5f}).Scaled({1.0f, 0.6f, 1.5f}),
             radius * 1.15f, kDeep, 6, 2);
}

// An arm hanging from its shoulder at the origin, tipped outward, with a hand.
void Arm(MeshBuilder& b, const float radius, const float length, const Color color) {
    // A turn of +12 degrees swings the hanging arm towards +x, which is outward on the right; the
    // mirrored frame makes it outward on the left too.
    const Placement arm = Placement{}.Turned({0.0f, 0.0f, 12.0f});
    // The capsule is placed by its middle, so it goes 0.45 of the length down the tilted axis and
    // is given the same tilt again, as Continue drops the old one.
    b.Capsule(Continue(arm, {0.0f, -length * 0.45f, 0.0f}, {0.0f, 0.0f, 12.0f}), radius, length * 0.9f, color,
              6, 1);
    // Apply carries the hand along the tilt: with a length of 0.32 it lands at about x 0.07, y
    // -0.31.
    b.Sphere(Placement::At(arm.Apply({0.0f, -length, 0.0f})), radius * 1.3f, kShade, 6, 3);
}

// A flat wing reaching along +x from its root at the origin.
void BatWing(MeshBuilder& b, const float span) {
    // The cone stands along y and the -90 degree turn lays it along +x. The thin scale is on the
    // cone's own x, which that turn makes vertical, so the wing comes out flat rather than narrow.
    b.Cone(Placement::At({0.02f, 0.0f, 0.0f}).Turned({0.0f, 0.0f, -90.0f}).Scaled({0.12f, 1.0f, 1.0f}),
           span * 0.38f, span, kTinted, 5);
    b.Cone(Placement::At({span * 0.25f, 0.0f, -span * 0.12f})
               .Turned({0.0f, 35.0f, -90.0f})
               .Scaled({0.1f, 1.0f, 1.0f}),
           span * 0.28f, span * 0.7f, kShade, 5);
}

// The sphere's centre and radius are both half the span, so the wing runs from its hinge at 0
// exactly to `span`, and it is thinned to 8 percent in height.
void InsectWing(MeshBuilder& b, const float span) {
    b.Sphere(Placement::At({span * 0.5f, 0.0f, 0.0f}).Scaled({1.0f, 0.08f, 0.4f}), span * 0.5f, kShade, 6, 2);
}

// Builds one kind's rig: names every mesh after the kind, merges or separates the head, mirrors limbs.
class RigMaker {
public:
    // `kindName` becomes part of the mesh names, so "Devil" gives "Enemy/Devil/LegL".
    // `separateHead` decides how Body and Horn lay out the head.
    RigMaker(std::string kindName, const bool separateHead)
        : prefix("Enemy/" + std::move(kindName) + "/"),
          separate(separateHead) {}

    // Public because the kinds set gait, step rate and the like on it directly, then return it.
    EnemyRig rig;

    // Call this before Horn, which reads the head's place from the rig. `headAt` is measured from
    // the body's origin, and the head shape is drawn round its own origin, so the same shape
    // serves both layouts.
    void Body(const Vector3 pivot, const Shape& body, const Vector3 headAt, const Shape& head) {
        rig.bodyPosition = pivot;
        rig.headPosition = headAt;
        if (separate) {
            rig.body = {prefix + "Body", body};
            rig.head = {prefix + "Head", head};
            return;
        }
        // Merged, the head is drawn with its frame moved to `headAt`, and the frame is reset for
        // whatever is drawn next. The name differs from "Body", so a kind built both ways does not
        // give one name to two different meshes. The shapes are copied into the function because
        // the recipe outlives this call.
        rig.body = {prefix + "BodyAndHead", [body, head, headAt](MeshBuilder& b) {
                        body(b);
                        b.SetFrame(Placement::At(headAt));
                        head(b);
                        b.ResetFrame();
                    }};
    }

    // `at` is measured from the head when `onHead` is set, otherwise from the body.
    void Horn(const Vector3 at, const bool onHead, const Shape& shape) {
        // Without a separate head the horns hang on the body, at the head's place plus their offset.
        rig.hornOnHead = onHead && separate;
        // For the minion, 0.18 above a head at 0.98 becomes y 1.16 on the body when merged; with a
        // separate head it stays 0.18, and hornOnHead tells that it counts from the head.
        rig.hornPosition = onHead && !separate ? rig.headPosition + at : at;
        rig.horn = {prefix + "Horn", shape};
    }

    // A limb built as the right one; a left one is its mirror image.
    void Limb(const std::string& name, const LimbMotion motion, const Vector3 position, const float phase,
              const float side, const Shape& rightShape, const Vector3 restEuler = Vector3::zero()) {
        // Only the mesh is mirrored here. Place and rest angles are stored as given, so a caller
        // adding a single left limb passes a negative x itself.
        EnemyLimb limb;
        limb.name = name;
        limb.motion = motion;
        limb.position = position;
        limb.restEuler = restEuler;
        limb.phase = phase;
        limb.side = side;
        limb.model = {prefix + name, [rightShape, side](MeshBuilder& b) {
                          b.SetFrame(Placement{}.Scaled({side, 1.0f, 1.0f}));
                          rightShape(b);
                          b.ResetFrame();
                      }};
        rig.limbs.push_back(std::move(limb));
    }

    // A left and right pair at ±x, half a step apart.
    void Pair(const std::string& name, const LimbMotion motion, const Vector3 right, const float phase,
              const Shape& rightShape, const Vector3 restEuler = Vector3::zero()) {
        // Mirroring across x keeps a turn about x and reverses those about y and z. The firefly's
        // front wings rest at y -15 on the right and +15 on the left. The phases of a pair given
        // 0.25 are 0.25 and 0.75.
        Limb(name + "R", motion, right, phase, kRight, rightShape, restEuler);
        Limb(name + "L", motion, {-right.x, right.y, right.z}, phase + 0.5f, kLeft, rightShape,
             {restEuler.x, -restEuler.y, -restEuler.z});
    }

private:
    std::string prefix;
    bool separate = false;
};

// --- the kinds ---------------------------------------------------------------------------------------

EnemyRig Minion(RigMaker m) {
    m.Body(
        Vector3::zero(),
        [](MeshBuilder& b) {
            b.Sphere(Placement::At({0.0f, 0.52f, 0.0f}).Scaled({1.0f, 0.95f, 0.9f}), 0.42f, kTinted, 8, 4);
            b.Sphere(Placement::At({0.0f, 0.48f, 0.2f}).Scaled({1.0f, 1.0f, 0.55f}), 0.32f, kShade, 6, 3);
        },
        {0.0f, 0.98f, 0.02f},
        [](MeshBuilder& b) {
            b.Sphere(Placement{}, 0.33f, kTinted, 8, 4);
            Eyes(b, {0.0f, 0.05f, 0.27f}, 0.12f, 0.07f);
            b.Box(Placement::At({0.0f, -0.12f, 0.29f}), {0.16f, 0.04f, 0.05f}, kEye);
        });
    // The horns start inside the head: 0.17 out and 0.18 up is about 0.25 from its centre, within
    // the radius of 0.33, so their open lower ends are hidden.
    m.Horn({0.0f, 0.18f, 0.0f}, true, [](MeshBuilder& b) {
        for (const float side : {kLeft, kRight})
            CurvedHorn(b, {0.17f * side, 0.0f, 0.0f}, side, 0.09f, 0.36f, 0.0f, kTinted);
    });
    m.Pair("Leg", LimbMotion::Leg, {0.18f, 0.22f, 0.0f}, 0.0f,
           [](MeshBuilder& b) { Leg(b, 0.1f, 0.22f, kTinted); });
    // Starting at 0.5 puts an arm half a cycle off the leg on the same side, the usual swing of a
    // walk.
    m.Pair("Arm", LimbMotion::Arm, {0.4f, 0.62f, 0.0f}, 0.5f,
           [](MeshBuilder& b) { Arm(b, 0.08f, 0.32f, kShade); });
    m.rig.stepRate = 2.2f;
    m.rig.bob = 0.06f;
    return m.rig;
}

EnemyRig Ball(RigMaker m) {
    m.Body(
        Vector3::zero(),
        [](MeshBuilder& b) {
            b.Icosphere(Placement::At({0.0f, 0.56f, 0.0f}), 0.5f, kTinted, 1);
        },
        {0.0f, 0.66f, 0.4f}, [](MeshBuilder& b) { Eyes(b, Vector3::zero(), 0.16f, 0.08f); });
    // With `onHead` false the antenna stays at this height on the body whether or not the head is
    // separate.
    m.Horn({0.0f, 1.12f, 0.0f}, false, [](MeshBuilder& b) {
        b.Cylinder(Placement{}, 0.03f, 0.03f, 0.2f, kShade, 4);
        b.Sphere(Placement::At({0.0f, 0.24f, 0.0f}), 0.07f, kTinted, 5, 3);
    });
    // The spiked belt rolls like a wheel while the face stays to the front.
    m.Limb("Shell", LimbMotion::Wheel, {0.0f, 0.56f, 0.0f}, 0.0f, kRight, [](MeshBuilder& b) {
        // A cylinder grows from its base, so starting at x -0.08 with a height of 0.16 centres the
        // belt on its axle. Its radius of 0.53 lets it stand 0.03 out of the ball.
        b.Cylinder(Placement::At({-0.08f, 0.0f, 0.0f}).Turned({0.0f, 0.0f, -90.0f}), 0.53f, 0.53f, 0.16f,
                   kDeep, 10);
        for (int i = 0; i < 8; ++i) {
            const float degrees = 45.0f * static_cast<float>(i);
            const Placement spike = Placement{}.Turned({degrees, 0.0f, 0.0f});
            // The same turn moves the spike's foot round the axle and points it outward: at 90
            // degrees the foot is at z 0.5 and the spike points along +z. The foot lies inside the
            // belt's radius of 0.53, so no gap shows.
            b.Cone(Placement::At(spike.rotation * Vector3(0.0f, 0.5f, 0.0f)).Turned({degrees, 0.0f, 0.0f}),
                   0.1f, 0.3f, kShade, 4);
        }
    });
    m.rig.gait = EnemyGait::Roll;
    m.rig.shadowRadius = 0.55f;
    m.rig.stepRate = 2.5f;
    m.rig.bob = 0.1f;
    m.rig.lunge = 0.4f;
    return m.rig;
}

// The splitting ball, one unit across round the model's pivot: its size scales the model and lifts it by
// 0.3 of a unit per size, so the ball sits a little in the grass, inside its collider of 0.4 per size.
// A face and a spiked belt like the walking ball's; an antenna on top, or a crown on the boss. Its meshes
// have names of their own: the walking ball's stand on their pivot.
EnemyRig SplitBall(const std::string& kindName, const bool crowned) {
    // The meshes are centred on the pivot, unlike the walking ball, whose centre is 0.56 above it.
    // Being constexpr, the radius can be read in the function below without a capture.
    constexpr float kRadius = 0.38f;
    const std::string prefix = "Enemy/" + kindName + "/";
    EnemyRig rig;
    rig.body = {prefix + "BodyRound", [](MeshBuilder& b) {
                    b.Icosphere(Placement{}, kRadius, kTinted, 1);
                    Eyes(b, {0.0f, 0.08f, 0.35f}, 0.12f, 0.06f);
                }};
    if (crowned) {
        // Five points on a band round the top.
        rig.hornPosition = {0.0f, kRadius - 0.06f, 0.0f};
        rig.horn = {
            prefix + "Crown", [](MeshBuilder& b) {
                // At this height, 0.32 above the centre, the ball is about 0.205 in radius, so a
                // band of 0.2 sits on its surface.
                b.Cylinder(Placement{}, 0.2f, 0.22f, 0.08f, kTinted, 10);
                for (int i = 0; i < 5; ++i) {
                    const float degrees = 72.0f * static_cast<float>(i);
                    // The points are 72 degrees apart, the first at the front. They stand on top
                    // of the band, at its height of 0.08, and a bead 0.18 higher covers the tip of
                    // a point 0.16 tall.
                    const Vector3 at = Quaternion::Euler({0.0f, degrees, 0.0f}) * Vector3(0.0f, 0.08f, 0.17f);
                    b.Cone(Placement::At(at), 0.06f, 0.16f, kTinted, 4);
                    b.Sphere(Placement::At(at + Vector3(0.0f, 0.18f, 0.0f)), 0.03f, kShade, 4, 2);
                }
            }};
    } else {
        rig.hornPosition = {0.0f, kRadius - 0.02f, 0.0f};
        rig.horn = {prefix + "Antenna", [](MeshBuilder& b) {
                        b.Cylinder(Placement{}, 0.025f, 0.025f, 0.16f, kShade, 4);
                        b.Sphere(Placement::At({0.0f, 0.19f, 0.0f}), 0.055f, kTinted, 5, 3);
                    }};
    }
    // No place is set, as the belt turns about the ball's own centre. The mesh is assigned
    // directly, without a mirroring frame, since the belt is the same on both sides.
    EnemyLimb belt;
    belt.name = "Belt";
    belt.motion = LimbMotion::Wheel;
    belt.model = {
        prefix + "Belt", [](MeshBuilder& b) {
            b.Cylinder(Placement::At({-0.06f, 0.0f, 0.0f}).Turned({0.0f, 0.0f, -90.0f}), 0.4f, 0.4f, 0.12f,
                       kDeep, 10);
            for (int i = 0; i < 8; ++i) {
                const float degrees = 45.0f * static_cast<float>(i);
                const Placement spike = Placement{}.Turned({degrees, 0.0f, 0.0f});
                b.Cone(
                    Placement::At(spike.rotation * Vector3(0.0f, 0.38f, 0.0f)).Turned({degrees, 0.0f, 0.0f}),
                    0.07f, 0.2f, kShade, 4);
            }
        }};
    rig.limbs.push_back(std::move(belt));
    rig.gait = EnemyGait::Roll;
    rig.shadowRadius = 0.4f;
    rig.stepRate = 2.5f;
    rig.bob = 0.06f;
    rig.lunge = 0.25f;
    return rig;
}

// The pivot is 1.4 up and the body is drawn round it, so the places below are small offsets from
// the pivot and not heights above the ground as with the walking kinds.
EnemyRig FlyMinion(RigMaker m) {
    m.Body(
        {0.0f, 1.4f, 0.0f},
        [](MeshBuilder& b) {
            b.Sphere(Placement{}.Scaled({1.0f, 0.95f, 1.05f}), 0.4f, kTinted, 8, 4);
            b.Sphere(Placement::At({0.0f, -0.1f, 0.18f}).Scaled({1.0f, 1.0f, 0.6f}), 0.28f, kShade, 6, 3);
            b.Sphere(Placement::At({0.0f, -0.38f, 0.0f}).Scaled({1.0f, 0.5f, 1.0f}), 0.14f, kDeep, 5, 2);
        },
        {0.0f, 0.08f, 0.32f},
        [](MeshBuilder& b) {
            Eyes(b, Vector3::zero(), 0.14f, 0.075f);
            b.Cone(Placement::At({0.0f, -0.14f, 0.04f}).Turned({180.0f, 0.0f, 0.0f}), 0.05f, 0.1f, kEye, 4);
        });
    m.Horn({0.0f, 0.3f, 0.2f}, false, [](MeshBuilder& b) {
        b.Cone(Placement{}.Turned({55.0f, 0.0f, 0.0f}), 0.1f, 0.34f, kTinted, 5);
    });
    m.Pair("Wing", LimbMotion::Wing, {0.3f, 0.1f, -0.12f}, 0.0f, [](MeshBuilder& b) { BatWing(b, 0.8f); });
    m.Limb("Tail", LimbMotion::Tail, {0.0f, -0.1f, -0.34f}, 0.0f, kRight, [](MeshBuilder& b) {
        b.Cone(Placement{}.Turned({-110.0f, 0.0f, 0.0f}), 0.09f, 0.45f, kShade, 5);
    });
    m.rig.gait = EnemyGait::Hover;
    m.rig.shadowRadius = 0.45f;
    m.rig.bob = 0.12f;
    m.rig.flapRate = 7.0f;
    m.rig.lunge = 0.2f;
    return m.rig;
}

EnemyRig Devil(RigMaker m) {
    m.Body(
        Vector3::zero(),
        [](MeshBuilder& b) {
            b.Cylinder(Placement::At({0.0f, 0.4f, 0.0f}).Scaled({1.0f, 1.0f, 0.8f}), 0.34f, 0.44f, 0.66f,
                       kTinted, 8);
            b.Cylinder(Placement::At({0.0f, 0.38f, 0.0f}).Scaled({1.0f, 1.0f, 0.8f}), 0.37f, 0.37f, 0.1f,
                       kDeep, 8);
            b.Sphere(Placement::At({0.0f, 0.7f, 0.2f}).Scaled({1.0f, 1.0f, 0.5f}), 0.26f, kShade, 6, 3);
        },
        {0.0f, 1.3f, 0.03f},
        [](MeshBuilder& b) {
            b.Sphere(Placement{}, 0.3f, kTinted, 8, 4);
            Eyes(b, {0.0f, 0.04f, 0.25f}, 0.11f, 0.065f);
            for (const float side : {kLeft, kRight})
                b.Box(Placement::At({0.11f * side, 0.13f, 0.25f}).Turned({0.0f, 0.0f, 20.0f * side}),
                      {0.14f, 0.035f, 0.04f}, kEye);
            b.Cone(Placement::At({0.0f, -0.2f, 0.16f}).Turned({160.0f, 0.0f, 0.0f}), 0.08f, 0.2f, kDeep, 5);
        });
    m.Horn({0.0f, 0.18f, 0.0f}, true, [](MeshBuilder& b) {
        for (const float side : {kLeft, kRight})
            CurvedHorn(b, {0.16f * side, 0.0f, 0.0f}, side, 0.1f, 0.5f, -15.0f, kTinted);
    });
    m.Pair("Leg", LimbMotion::Leg, {0.17f, 0.42f, 0.0f}, 0.0f,
           [](MeshBuilder& b) { Leg(b, 0.11f, 0.42f, kTinted); });
    m.Pair("Arm", LimbMotion::Arm, {0.47f, 0.98f, 0.0f}, 0.5f, [](MeshBuilder& b) {
        Arm(b, 0.09f, 0.48f, kTinted);
        // The claw starts inside the hand, which is a ball of radius 0.117 at about x 0.10, y
        // -0.47, and points straight down.
        b.Cone(Placement::At({0.12f, -0.52f, 0.04f}).Turned({180.0f, 0.0f, 0.0f}), 0.07f, 0.16f, kDeep, 4);
    });
    m.Limb("Tail", LimbMotion::Tail, {0.0f, 0.5f, -0.3f}, 0.0f, kRight, [](MeshBuilder& b) {
        // A turn of -125 degrees about x points the tail back and down. The barb begins at 0.58 of
        // its 0.6 length, so they overlap, and drops more steeply at -160; the thin z scale makes
        // it a blade.
        const Placement tail = Placement{}.Turned({-125.0f, 0.0f, 0.0f});
        b.Cylinder(tail, 0.045f, 0.03f, 0.6f, kTinted, 5);
        b.Cone(Continue(tail, {0.0f, 0.58f, 0.0f}, {-160.0f, 0.0f, 0.0f}).Scaled({1.0f, 1.0f, 0.35f}), 0.14f,
               0.2f, kDeep, 4);
    });
    m.rig.shadowRadius = 0.6f;
    m.rig.stepRate = 1.8f;
    m.rig.swing = 28.0f;
    m.rig.lunge = 0.35f;
    return m.rig;
}

EnemyRig Dasher(RigMaker m) {
    m.Body(
        Vector3::zero(),
        [](MeshBuilder& b) {
            // Turned by 90 degrees, the capsule lies along z from -0.7 to 0.6, and the head at 0.7
            // reaches back into it.
            b.Capsule(
                Placement::At({0.0f, 0.66f, -0.05f}).Turned({90.0f, 0.0f, 0.0f}).Scaled({1.1f, 1.0f, 0.85f}),
                0.36f, 1.3f, kTinted, 8, 2);
            b.Sphere(Placement::At({0.0f, 0.9f, 0.22f}).Scaled({1.0f, 0.6f, 1.0f}), 0.3f, kShade, 6, 3);
        },
        {0.0f, 0.74f, 0.7f},
        [](MeshBuilder& b) {
            b.Sphere(Placement{}.Scaled({0.95f, 0.85f, 1.1f}), 0.28f, kTinted, 8, 4);
            b.Cylinder(Placement::At({0.0f, -0.06f, 0.18f}).Turned({90.0f, 0.0f, 0.0f}), 0.17f, 0.14f, 0.18f,
                       kShade, 6);
            Eyes(b, {0.0f, 0.1f, 0.2f}, 0.15f, 0.06f);
            for (const float side : {kLeft, kRight})
                b.Cone(Placement::At({0.2f * side, 0.18f, -0.08f}).Turned({-20.0f, 0.0f, -50.0f * side}),
                       0.07f, 0.18f, kTinted, 4);
        });
    m.Horn({0.0f, 0.08f, 0.3f}, true, [](MeshBuilder& b) {
        b.Cone(Placement{}.Turned({65.0f, 0.0f, 0.0f}), 0.11f, 0.5f, kTinted, 5);
        b.Cone(Placement::At({0.0f, 0.1f, -0.15f}).Turned({40.0f, 0.0f, 0.0f}), 0.07f, 0.22f, kTinted, 4);
    });
    // One shape serves the four legs. The hoof's underside is at -0.47 under a hip at 0.46, so it
    // presses 0.01 into the ground.
    const Shape leg = [](MeshBuilder& b) {
        b.Cylinder(Placement::At({0.0f, -0.45f, 0.0f}), 0.08f, 0.12f, 0.45f, kShade, 5);
        b.Cylinder(Placement::At({0.0f, -0.47f, 0.02f}), 0.1f, 0.09f, 0.08f, kDeep, 5);
    };
    // A trot: the diagonal legs step together.
    m.Pair("FrontLeg", LimbMotion::Leg, {0.25f, 0.46f, 0.4f}, 0.0f, leg);
    // Front right has phase 0.0 and back left 1.0, a full cycle later; front left and back right
    // both have 0.5. Starting this pair at 0.0 would make the legs of one side step together.
    m.Pair("BackLeg", LimbMotion::Leg, {0.25f, 0.46f, -0.45f}, 0.5f, leg);
    m.Limb("Tail", LimbMotion::Tail, {0.0f, 0.75f, -0.75f}, 0.0f, kRight, [](MeshBuilder& b) {
        b.Cone(Placement{}.Turned({-120.0f, 0.0f, 0.0f}), 0.05f, 0.35f, kDeep, 4);
    });
    m.rig.gait = EnemyGait::Trot;
    m.rig.shadowRadius = 0.75f;
    m.rig.stepRate = 2.6f;
    m.rig.swing = 26.0f;
    m.rig.lunge = 0.0f;
    m.rig.leanWithSpeed = true;
    return m.rig;
}

EnemyRig Moli(RigMaker m) {
    m.Body(
        Vector3::zero(),
        [](MeshBuilder& b) {
            // The body ends at 0.26 + 0.82 = 1.08, exactly where the head's lid begins, so a
            // change of height has to be made in both.
            b.Cylinder(Placement::At({0.0f, 0.26f, 0.0f}), 0.36f, 0.33f, 0.82f, kTinted, 8);
            for (const float y : {0.42f, 0.9f})
                b.Cylinder(Placement::At({0.0f, y, 0.0f}), 0.37f, 0.37f, 0.07f, kDeep, 8);
        },
        {0.0f, 1.08f, 0.0f},
        [](MeshBuilder& b) {
            b.Cylinder(Placement{}, 0.3f, 0.18f, 0.14f, kShade, 8);
            // The face belongs to the head's mesh though it is drawn on the front of the body, 0.3
            // below the lid at height 0.78. With a separate head it therefore goes with the lid.
            Eyes(b, {0.0f, -0.3f, 0.32f}, 0.13f, 0.065f);
            b.Box(Placement::At({0.0f, -0.45f, 0.34f}), {0.14f, 0.05f, 0.04f}, kEye);
        });
    m.Horn({0.0f, 0.18f, 0.0f}, true, [](MeshBuilder& b) { b.Cone(Placement{}, 0.05f, 0.2f, kEye, 4); });
    m.Pair("Leg", LimbMotion::Leg, {0.17f, 0.28f, 0.0f}, 0.0f,
           [](MeshBuilder& b) { Leg(b, 0.1f, 0.28f, kTinted); });
    // The arms move differently, so they are added one by one, the left one with its x already
    // negative.
    m.Limb("ArmL", LimbMotion::Arm, {-0.4f, 0.78f, 0.0f}, 0.5f, kLeft,
           [](MeshBuilder& b) { Arm(b, 0.08f, 0.42f, kShade); });
    // The right hand forms the fire bomb over the shoulder and throws it.
    m.Limb("ArmR", LimbMotion::ThrowArm, {0.4f, 0.85f, 0.05f}, 0.0f, kRight,
           [](MeshBuilder& b) { Arm(b, 0.08f, 0.46f, kShade); });
    m.rig.stepRate = 2.0f;
    m.rig.lunge = 0.1f;
    return m.rig;
}

EnemyRig Brute(RigMaker m) {
    m.Body(
        Vector3::zero(),
        [](MeshBuilder& b) {
            b.Sphere(
                Placement::At({0.0f, 0.78f, -0.05f}).Turned({15.0f, 0.0f, 0.0f}).Scaled({1.3f, 1.0f, 0.95f}),
                0.5f, kTinted, 8, 4);
            b.Sphere(Placement::At({0.0f, 0.72f, 0.25f}).Scaled({1.2f, 1.0f, 0.55f}), 0.33f, kShade, 6, 3);
            b.Box(Placement::At({0.0f, 0.38f, 0.0f}), {0.7f, 0.16f, 0.5f}, kDeep);
        },
        {0.0f, 1.06f, 0.4f},
        [](MeshBuilder& b) {
            b.Sphere(Placement{}, 0.24f, kTinted, 8, 4);
            b.Box(Placement::At({0.0f, 0.1f, 0.17f}), {0.36f, 0.08f, 0.12f}, kDeep);
            Eyes(b, {0.0f, 0.02f, 0.21f}, 0.09f, 0.05f);
        });
    m.Horn({0.0f, -0.12f, 0.18f}, true, [](MeshBuilder& b) {
        // The horn slot holds tusks here: they hang from below the head's centre, lean forward and
        // spread outward as they rise.
        for (const float side : {kLeft, kRight})
            b.Cone(Placement::At({0.1f * side, 0.0f, 0.0f}).Turned({25.0f, 0.0f, -15.0f * side}), 0.05f,
                   0.24f, kTinted, 4);
    });
    m.Pair("Leg", LimbMotion::Leg, {0.28f, 0.36f, -0.05f}, 0.0f,
           [](MeshBuilder& b) { Leg(b, 0.15f, 0.36f, kTinted); });
    // Long arms whose fists reach the ground: the silhouette of a brute.
    m.Pair("Arm", LimbMotion::Arm, {0.66f, 1.0f, 0.05f}, 0.5f, [](MeshBuilder& b) {
        b.Capsule(Placement::At({0.0f, -0.32f, 0.0f}), 0.17f, 0.66f, kTinted, 6, 1);
        b.Icosphere(Placement::At({0.0f, -0.7f, 0.05f}), 0.21f, kShade, 0);
    });
    m.rig.shadowRadius = 0.85f;
    m.rig.stepRate = 1.4f;
    m.rig.bob = 0.08f;
    m.rig.swing = 20.0f;
    m.rig.lunge = 0.25f;
    return m.rig;
}

EnemyRig Imp(RigMaker m) {
    m.Body(
        Vector3::zero(),
        [](MeshBuilder& b) {
            b.Capsule(Placement::At({0.0f, 0.52f, 0.0f}), 0.22f, 0.6f, kTinted, 8, 2);
        },
        {0.0f, 1.0f, 0.03f},
        [](MeshBuilder& b) {
            b.Sphere(Placement{}, 0.3f, kTinted, 8, 4);
            Eyes(b, {0.0f, 0.04f, 0.25f}, 0.11f, 0.085f);
            b.Box(Placement::At({0.0f, -0.13f, 0.26f}).Turned({0.0f, 0.0f, 5.0f}), {0.18f, 0.035f, 0.04f},
                  kEye);
        });
    // Long pointed ears.
    m.Horn({0.0f, 0.06f, -0.02f}, true, [](MeshBuilder& b) {
        // Here the slot holds the ears, turned 62 degrees outward and flattened front to back.
        for (const float side : {kLeft, kRight})
            b.Cone(Placement::At({0.24f * side, 0.0f, 0.0f})
                       .Turned({-10.0f, 0.0f, -62.0f * side})
                       .Scaled({1.0f, 1.0f, 0.45f}),
                   0.09f, 0.46f, kTinted, 4);
    });
    // Capsule and hip are both 0.26 long and high, so the leg ends at the ground; the cone is
    // turned to lie forward as a pointed foot.
    m.Pair("Leg", LimbMotion::Leg, {0.1f, 0.26f, 0.0f}, 0.0f, [](MeshBuilder& b) {
        b.Capsule(Placement::At({0.0f, -0.13f, 0.0f}), 0.06f, 0.26f, kTinted, 5, 1);
        b.Cone(Placement::At({0.0f, -0.24f, -0.02f}).Turned({90.0f, 0.0f, 0.0f}), 0.06f, 0.2f, kDeep, 4);
    });
    m.Pair("Arm", LimbMotion::Arm, {0.25f, 0.66f, 0.0f}, 0.5f,
           [](MeshBuilder& b) { Arm(b, 0.05f, 0.28f, kTinted); });
    m.Limb("Tail", LimbMotion::Tail, {0.0f, 0.36f, -0.18f}, 0.0f, kRight, [](MeshBuilder& b) {
        const Placement tail = Placement{}.Turned({-115.0f, 0.0f, 0.0f});
        b.Cylinder(tail, 0.03f, 0.025f, 0.6f, kTinted, 4);
        // The bead's centre is 0.02 past the tail's end and its radius 0.06, so it encloses the
        // tip.
        b.Sphere(Placement::At(tail.Apply({0.0f, 0.62f, 0.0f})), 0.06f, kDeep, 4, 2);
    });
    m.rig.gait = EnemyGait::Hop;
    m.rig.shadowRadius = 0.4f;
    m.rig.stepRate = 3.0f;
    m.rig.bob = 0.18f;
    m.rig.lunge = 0.3f;
    return m.rig;
}

EnemyRig Firefly(RigMaker m) {
    m.Body(
        {0.0f, 1.35f, 0.0f},
        [](MeshBuilder& b) {
            b.Sphere(Placement::At({0.0f, 0.0f, 0.05f}), 0.26f, kTinted, 8, 4);
            b.Sphere(Placement::At({0.0f, -0.08f, -0.42f})
                         .Turned({-15.0f, 0.0f, 0.0f})
                         .Scaled({0.9f, 0.85f, 1.3f}),
                     0.3f, kTinted, 8, 4);
            b.Cylinder(Placement::At({0.0f, -0.1f, -0.34f}).Turned({75.0f, 0.0f, 0.0f}), 0.26f, 0.26f, 0.08f,
                       kDeep, 8);
        },
        {0.0f, 0.05f, 0.34f},
        [](MeshBuilder& b) {
            b.Sphere(Placement{}, 0.2f, kShade, 8, 4);
            for (const float side : {kLeft, kRight})
                b.Sphere(Placement::At({0.11f * side, 0.04f, 0.1f}), 0.09f, kEye, 6, 3);
        });
    // Antennae, each with a bead at its tip.
    m.Horn({0.0f, 0.15f, 0.05f}, true, [](MeshBuilder& b) {
        for (const float side : {kLeft, kRight}) {
            // Apply places the bead along the leaning stalk, at 0.36 for a stalk of 0.34. Change
            // the stalk's length and this number together.
            const Placement stalk =
                Placement::At({0.06f * side, 0.0f, 0.0f}).Turned({35.0f, 0.0f, -22.0f * side});
            b.Cylinder(stalk, 0.02f, 0.02f, 0.34f, kTinted, 4);
            b.Sphere(Placement::At(stalk.Apply({0.0f, 0.36f, 0.0f})), 0.05f, kTinted, 4, 2);
        }
    });
    m.Pair("FrontWing", LimbMotion::Wing, {0.12f, 0.2f, 0.02f}, 0.0f,
           [](MeshBuilder& b) { InsectWing(b, 0.7f); }, {0.0f, -15.0f, 0.0f});
    // The back wings start a quarter of a beat after the front ones, and the opposite sign of the
    // rest angle fans the two pairs apart.
    m.Pair("BackWing", LimbMotion::Wing, {0.12f, 0.18f, -0.14f}, 0.25f,
           [](MeshBuilder& b) { InsectWing(b, 0.55f); }, {0.0f, 20.0f, 0.0f});
    m.rig.gait = EnemyGait::Hover;
    m.rig.shadowRadius = 0.45f;
    m.rig.bob = 0.1f;
    m.rig.flapRate = 12.0f;
    m.rig.lunge = 0.2f;
    return m.rig;
}

}  // namespace

// The only way to get the crowned ball: Rig below asks for the plain one.
EnemyRig EnemyModels::BallRig(const std::string& kindName, const bool crowned) {
    return SplitBall(kindName, crowned);
}

// The way of dying is looked at first: with BallDeath the name picks no shape and only goes into
// the mesh names, so even "Ball" gets the splitting ball instead of the walking one.
EnemyRig EnemyModels::Rig(const std::string& kindName, const DeathKind death) {
    if (death == DeathKind::BallDeath) return BallRig(kindName, false);
    // Only this death gets a head mesh of its own; for the others head and body are one mesh, one
    // part fewer to draw.
    const bool separateHead = death == DeathKind::MinionDevilDeath;
    using Maker = EnemyRig (*)(RigMaker);
    struct Kind {
        const char* name;
        Maker make;
    };
    // A new kind needs a function taking a RigMaker and a row here. Names are compared exactly,
    // including case, and a name without a row falls through to the minion below.
    static constexpr Kind kKinds[] = {{"Minion", Minion}, {"Ball", Ball},     {"FlyMinion", FlyMinion},
                                      {"Devil", Devil},   {"Dasher", Dasher}, {"Moli", Moli},
                                      {"Brute", Brute},   {"Imp", Imp},       {"Firefly", Firefly}};
    for (const Kind& kind : kKinds)
        if (kindName == kind.name) return kind.make(RigMaker(kindName, separateHead));
    // A kind the models do not know yet walks about as a minion under its own name.
    return Minion(RigMaker(kindName, separateHead));
}

}  // namespace wb
