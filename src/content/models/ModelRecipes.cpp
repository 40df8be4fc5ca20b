/*
 * Turns content entries and fixed designs into model recipes: a cache name paired with a callable
 * that draws the shape into a MeshBuilder when the mesh is first needed. Models::Get returns the
 * first mesh built under a name, so radii and colours that change a shape are written into its
 * name as text. The callables hold copies of those values and do not depend on the entry they came
 * from. Dressing picks its shape by the entry's kind and then by words in its name, and All walks
 * the content to gather the recipes, adding the enemy rigs from EnemyModels.
 */
#include "content/models/ModelRecipes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "content/models/EnemyModels.h"
#include "content/models/MeshBuilder.h"
#include "content/models/ModelColors.h"
#include "platform/math/Mathf.h"

namespace wb {

namespace {

using ModelColors::kEye;
using ModelColors::kShade;
using ModelColors::kTinted;
// A deeper shade for the tinted models' clefts and soles.
constexpr Color kDeep{0.5f, 0.5f, 0.55f};
constexpr Color kCharred{0.2f, 0.18f, 0.18f};

// Accents of the ground dressing, which is never tinted.
constexpr Color kStemGreen{0.3f, 0.6f, 0.25f};
constexpr Color kFlowerHeart{1.0f, 0.85f, 0.3f};
constexpr Color kMushroomStem{0.95f, 0.92f, 0.82f};
constexpr Color kStalkGreen{0.35f, 0.5f, 0.2f};
constexpr Color kMoss{0.35f, 0.55f, 0.25f};

// Scales the three channels and keeps alpha: a factor of 0.8 takes 0.5 to 0.4.
Color Shaded(const Color c, const float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
// Moves each channel the fraction t of the way to white and keeps alpha: 0.3 takes 0.5 to 0.65.
Color Lightened(const Color c, const float t) {
    return {Mathf::Lerp(c.r, 1.0f, t), Mathf::Lerp(c.g, 1.0f, t), Mathf::Lerp(c.b, 1.0f, t), c.a};
}

// Six lowercase digits for use in a cache name; alpha is left out. Channels are clamped first, so
// none needs more than two digits, then rounded: 0.5 becomes 127.5, then 128, written "80".
std::string Hex(const Color c) {
    char text[16];
    const auto byte = [](const float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    std::snprintf(text, sizeof text, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

// Fixed three decimals keep cache names stable: 0.25 becomes "0.250". Radii that agree to three
// decimals share a name, and so share one mesh.
std::string Number(const float value) {
    char text[24];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    return text;
}

// Finds the word anywhere in the name, ignoring case, so "TallRock" has both "tall" and "rock".
// Callers that test several words must therefore put them in order of priority.
bool NameHas(const std::string& name, const std::string_view word) {
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char may hold.
    const auto lower = [](const unsigned char c) { return static_cast<char>(std::tolower(c)); };
    std::string a(name.size(), ' ');
    std::transform(name.begin(), name.end(), a.begin(), lower);
    std::string w(word.size(), ' ');
    std::transform(word.begin(), word.end(), w.begin(), lower);
    return a.find(w) != std::string::npos;
}

// Unit direction in the ground plane at `turns` of a full circle, 0 along +z.
Vector3 Around(const float turns) {
    // A quarter turn gives +x and a half turn -z. A yaw of turns * 360 degrees points a part's +z
    // the same way, which Fern and Stump rely on.
    const float angle = turns * 2.0f * Mathf::PI;
    return {std::sin(angle), 0.0f, std::cos(angle)};
}

// Euler angles that tip a part's up axis `degrees` away from vertical, toward the ground direction `out`.
Vector3 TiltToward(const Vector3 out, const float degrees) {
    // A positive turn about x tips up toward +z and a negative one about z tips it toward +x,
    // hence the minus sign: out = +x with 22 degrees gives (0, 0, -22).
    return {out.z * degrees, 0.0f, -out.x * degrees};
}

// --- the hero ---------------------------------------------------------------------------------------

void HeroBodyShape(MeshBuilder& b) {
    // The capsule runs from y = -0.45 to 0.55, so the head below, whose lowest point is 0.49,
    // sinks into it and leaves no gap.
    b.Capsule(Placement::At({0.0f, 0.05f, 0.0f}), 0.42f, 1.0f, kTinted, 10, 2);
    // Its radius is 0.02 more than the capsule's, so the dark band stands out instead of lying in
    // the same surface.
    b.Cylinder(Placement::At({0.0f, -0.16f, 0.0f}), 0.44f, 0.44f, 0.1f, kDeep, 10);
    b.Sphere(Placement::At({0.0f, 0.85f, 0.02f}), 0.36f, kTinted, 10, 6);
    // The side multiplies the x offsets and the roll, so one set of numbers serves both halves.
    // The arms' roll of 18 * side brings their tops inward and swings their lower ends out.
    for (const float side : {ModelRecipes::kLeft, ModelRecipes::kRight}) {
        b.Sphere(Placement::At({0.13f * side, 0.9f, 0.3f}).Scaled({1.0f, 1.3f, 0.6f}), 0.07f, kEye, 6, 3);
        b.Sphere(Placement::At({0.17f * side, -0.5f, 0.08f}).Scaled({1.0f, 0.6f, 1.4f}), 0.13f, kDeep, 6, 3);
        b.Capsule(Placement::At({0.44f * side, 0.05f, 0.02f}).Turned({0.0f, 0.0f, 18.0f * side}), 0.09f,
                  0.42f, kShade, 6, 1);
    }
    // A beak to show where the hero looks, a crest to make the head read from above.
    b.Cone(Placement::At({0.0f, 0.8f, 0.32f}).Turned({90.0f, 0.0f, 0.0f}), 0.07f, 0.17f, kShade, 6);
    // The negative pitch leans the crest back, toward -z, away from the beak.
    b.Cone(Placement::At({0.0f, 1.14f, -0.02f}).Turned({-25.0f, 0.0f, 0.0f}), 0.1f, 0.26f, kTinted, 6);
}

void HeroWingShape(MeshBuilder& b, const float side) {
    // Built as the right wing; the left one is its mirror image.
    b.SetFrame(Placement{}.Scaled({side, 1.0f, 1.0f}));
    // The box is centred on its placement, so x = 0.42 with a length of 0.84 puts its inner end
    // exactly on the hinge at x = 0.
    b.Box(Placement::At({0.42f, 0.04f, 0.0f}), {0.84f, 0.06f, 0.3f}, kTinted);
    // Three flattened feathers step outward along the rear edge, at x = 0.3, 0.52 and 0.74. The
    // yaw of 0, -12 and -24 degrees fans their trailing ends toward the wing tip.
    for (int i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        b.Sphere(Placement::At({0.3f + 0.22f * f, 0.02f, -0.24f - 0.03f * f})
                     .Turned({0.0f, -12.0f * f, 0.0f})
                     .Scaled({0.32f, 0.1f, 1.0f}),
                 0.3f, kTinted, 6, 2);
    }
    // Scaling comes before rotation, so the 0.35 on x thins the cone in what becomes its vertical
    // direction once it lies along +x. Its point ends at x = 0.82 + 0.36 = 1.18.
    b.Cone(Placement::At({0.82f, 0.04f, 0.0f}).Turned({0.0f, 0.0f, -90.0f}).Scaled({0.35f, 1.0f, 1.0f}),
           0.16f, 0.36f, kTinted, 6);
    // The frame applies to whatever is added later, so it has to be cleared or parts added after a
    // left wing would be mirrored too.
    b.ResetFrame();
}

// --- projectiles and pickups ------------------------------------------------------------------------

void BulletShape(MeshBuilder& b, const BulletKind kind, const float r) {
    switch (kind) {
        case BulletKind::PlayerStandard:
            // A flat four-bladed spark over a small core: seen from above it is a cross, never the round
            // lumps that hurt the hero.
            b.Icosphere(Placement{}.Scaled({1.0f, 0.7f, 1.0f}), r * 0.6f, kTinted, 1);
            // The bars cross at right angles and are centred, so each reaches 1.6 * r from the
            // middle, well past the core of 0.6 * r.
            for (const float turn : {45.0f, -45.0f})
                b.Box(Placement{}.Turned({0.0f, turn, 0.0f}), {r * 3.2f, r * 0.3f, r * 0.45f}, kTinted);
            break;
        case BulletKind::EnemyLava:
            b.Icosphere(Placement{}, r, kTinted, 0);
            // The two smaller lumps sit off centre and break through the main one's surface, which
            // makes the outline uneven.
            b.Icosphere(Placement::At({0.45f * r, 0.3f * r, -0.2f * r}), 0.6f * r, kShade, 0);
            b.Icosphere(Placement::At({-0.4f * r, -0.25f * r, 0.3f * r}), 0.55f * r, kShade, 0);
            break;
        case BulletKind::BossMega:
            b.Icosphere(Placement{}, r * 0.85f, kTinted, 1);
            // These angles turn the cone's up axis to +y, -y, +z, -z, -x and +x, one spike for
            // each direction.
            for (const Vector3 euler : {Vector3(0, 0, 0), Vector3(180, 0, 0), Vector3(90, 0, 0),
                                        Vector3(-90, 0, 0), Vector3(0, 0, 90), Vector3(0, 0, -90)}) {
                const Placement at = Placement{}.Turned(euler);
                // The base offset is turned by the same rotation as the cone, so it moves along
                // the spike's own axis. Bases at 0.7 * r are hidden in the core of 0.85 * r, and
                // points reach 1.25 * r.
                b.Cone(Placement::At(at.rotation * Vector3(0.0f, r * 0.7f, 0.0f)).Turned(euler), r * 0.3f,
                       r * 0.55f, kShade, 5);
            }
            break;
        case BulletKind::Chaining:
            // A cone stands on its base at y = 0, so a second one turned upside down meets it
            // there and closes a four-sided double point, 3 * r tall.
            b.Cone(Placement{}, r, r * 1.5f, kTinted, 4);
            b.Cone(Placement{}.Turned({180.0f, 0.0f, 0.0f}), r, r * 1.5f, kShade, 4);
            break;
    }
}

void FireBombShape(MeshBuilder& b) {
    b.Sphere(Placement{}, 0.32f, kTinted, 8, 5);
    // The neck starts at y = 0.24, inside the sphere of radius 0.32, and ends at 0.44, where the
    // cone begins.
    b.Cylinder(Placement::At({0.0f, 0.24f, 0.0f}), 0.11f, 0.08f, 0.2f, kShade, 6);
    b.Cone(Placement::At({0.0f, 0.44f, 0.0f}), 0.06f, 0.16f, kEye, 5);
}

void BurningPatchShape(MeshBuilder& b, const float radius) {
    // Just above the ground and its patches, so that neither flickers through it.
    // Charred at the rim, glowing toward the middle.
    b.Disc(Placement::At({0.0f, 0.07f, 0.0f}), radius, kCharred, 16);
    // Each smaller disc lies 0.003 above the one it covers; at equal height the overlapping
    // surfaces would flicker. A radius of 2 gives discs of 2, 1.4 and 0.8.
    b.Disc(Placement::At({0.0f, 0.073f, 0.0f}), radius * 0.7f, kDeep, 12);
    b.Disc(Placement::At({0.0f, 0.076f, 0.0f}), radius * 0.4f, kTinted, 10);
}

void CoinShape(MeshBuilder& b, const float radius) {
    constexpr float kThickness = 0.12f;
    // Only the radii follow the argument: 0.5 gives a rim of 0.4 and an inner disc of 0.2, while
    // the thickness stays 0.12.
    const float r = radius * 0.8f;
    // A cylinder grows from its base, so after the turn onto +z it must start half a thickness
    // back to be centred: from z = -0.06 to 0.06.
    b.Cylinder(Placement::At({0.0f, 0.0f, -kThickness * 0.5f}).Turned({90.0f, 0.0f, 0.0f}), r, r, kThickness,
               kTinted, 12);
    // The inner cylinder runs from z = -0.08 to 0.08 and so stands 0.02 proud of both faces, with
    // one shape serving front and back.
    b.Cylinder(Placement::At({0.0f, 0.0f, -kThickness * 0.5f - 0.02f}).Turned({90.0f, 0.0f, 0.0f}), r * 0.5f,
               r * 0.5f, kThickness + 0.04f, kShade, 8);
}

void PickupShape(MeshBuilder& b, const BuffObject::Type type) {
    switch (type) {
        case BuffObject::Type::MONEY:
            // A cut gem.
            b.Cone(Placement{}, 0.26f, 0.18f, kTinted, 6);
            // Both cones share radius and side count, so their rims meet at y = 0; the lower one
            // is longer, 0.34 against 0.18.
            b.Cone(Placement{}.Turned({180.0f, 0.0f, 0.0f}), 0.26f, 0.34f, kShade, 6);
            break;
        case BuffObject::Type::HEAL:
            // A plus sign, facing the way it spins.
            b.Box(Placement{}, {0.5f, 0.16f, 0.16f}, kTinted);
            b.Box(Placement{}, {0.16f, 0.5f, 0.16f}, kTinted);
            break;
    }
}

// --- ground dressing, in a unit box standing on y = 0 -----------------------------------------------

void GrassTuft(MeshBuilder& b, const Color c) {
    // Five blades, 72 degrees apart, lean outward from a small ring. Odd ones are darker and 0.08
    // shorter, so that the tuft does not look like one regular solid.
    for (int i = 0; i < 5; ++i) {
        const Vector3 out = Around(static_cast<float>(i) / 5.0f);
        b.Cone(Placement::At(out * 0.18f).Turned(TiltToward(out, 22.0f)), 0.1f,
               0.95f - 0.08f * static_cast<float>(i % 2), i % 2 ? Shaded(c, 0.8f) : c, 3);
    }
}

void Flower(MeshBuilder& b, const Color c) {
    b.Cylinder(Placement{}, 0.06f, 0.05f, 0.72f, kStemGreen, 5);
    b.Sphere(Placement::At({0.1f, 0.3f, 0.0f}).Turned({0.0f, 0.0f, -30.0f}).Scaled({1.0f, 0.3f, 0.6f}), 0.14f,
             kStemGreen, 4, 2);
    // The petals form a ring at y = 0.78, just above the stem's top at 0.72, and the heart sits
    // 0.04 higher so that it shows between them.
    for (int i = 0; i < 5; ++i) {
        const Vector3 out = Around(static_cast<float>(i) / 5.0f);
        b.Sphere(Placement::At(out * 0.17f + Vector3(0.0f, 0.78f, 0.0f)).Scaled({1.0f, 0.35f, 1.0f}), 0.14f,
                 c, 4, 2);
    }
    b.Sphere(Placement::At({0.0f, 0.82f, 0.0f}), 0.09f, kFlowerHeart, 4, 2);
}

// Three overlapping lumps in the plain, darker and lighter tone, so that they read as separate
// masses of foliage.
void Bush(MeshBuilder& b, const Color c) {
    b.Icosphere(Placement::At({0.0f, 0.5f, 0.0f}), 0.45f, c, 0);
    b.Icosphere(Placement::At({0.24f, 0.33f, 0.12f}), 0.3f, Shaded(c, 0.82f), 0);
    b.Icosphere(Placement::At({-0.22f, 0.36f, -0.13f}), 0.32f, Lightened(c, 0.15f), 0);
}

void Mushroom(MeshBuilder& b, const Color c) {
    b.Cylinder(Placement{}, 0.14f, 0.11f, 0.56f, kMushroomStem, 6);
    // The cap starts at y = 0.5 while the stem goes on to 0.56, so the stem's top is hidden inside
    // it.
    b.Cylinder(Placement::At({0.0f, 0.5f, 0.0f}), 0.46f, 0.12f, 0.42f, c, 7);
    // Discs are one-sided and face +y, so this one is turned over to be seen from below.
    b.Disc(Placement::At({0.0f, 0.5f, 0.0f}).Turned({180.0f, 0.0f, 0.0f}), 0.4f, Shaded(kMushroomStem, 0.8f),
           7);
}

void Fern(MeshBuilder& b, const Color c) {
    for (int i = 0; i < 5; ++i) {
        const float turns = static_cast<float>(i) / 5.0f;
        const Vector3 out = Around(turns);
        // The pitch of -40 lifts a leaf's outer end to about y = 0.48, and the yaw points it along
        // `out`. The 0.22 offset brings the inner ends together near the axis, at about y = 0.12.
        b.Box(Placement::At(out * 0.22f + Vector3(0.0f, 0.3f, 0.0f)).Turned({-40.0f, turns * 360.0f, 0.0f}),
              {0.14f, 0.03f, 0.56f}, i % 2 ? Shaded(c, 0.82f) : c);
    }
}

void Stump(MeshBuilder& b, const Color c) {
    b.Cylinder(Placement{}, 0.42f, 0.36f, 0.85f, c, 7);
    // The pale cut face lies 0.002 above the trunk's top at 0.85, because two surfaces at the same
    // height would flicker.
    b.Disc(Placement::At({0.0f, 0.852f, 0.0f}), 0.3f, Lightened(c, 0.35f), 7);
    for (int i = 0; i < 3; ++i) {
        const float turns = static_cast<float>(i) / 3.0f + 0.1f;
        // A wedge is tall at -z and falls to nothing at +z. The yaw turns +z outward, so the
        // roots' high side meets the trunk and they run out along the ground.
        b.Wedge(Placement::At(Around(turns) * 0.42f).Turned({0.0f, turns * 360.0f, 0.0f}),
                {0.14f, 0.28f, 0.22f}, Shaded(c, 0.85f));
    }
}

void Clover(MeshBuilder& b, const Color c) {
    for (int i = 0; i < 4; ++i) {
        // The eighth of a turn puts the four leaves on the diagonals. Their radius of 0.22 exceeds
        // the offset of 0.2, so they overlap in the middle.
        const Vector3 out = Around(static_cast<float>(i) / 4.0f + 0.125f);
        b.Sphere(Placement::At(out * 0.2f + Vector3(0.0f, 0.5f, 0.0f)).Scaled({1.0f, 0.35f, 1.0f}), 0.22f,
                 i % 2 ? Shaded(c, 0.85f) : c, 5, 2);
    }
}

void Leaves(MeshBuilder& b, const Color c) {
    const Vector3 spots[] = {{0.2f, 0.1f, 0.15f},
                             {-0.25f, 0.15f, 0.1f},
                             {0.05f, 0.2f, -0.25f},
                             {-0.1f, 0.3f, 0.25f},
                             {0.28f, 0.25f, -0.2f}};
    // The count must match the number of spots. Tones repeat in threes (plain, dark, light, plain,
    // dark), and the 37-degree steps keep the leaves from lining up.
    for (int i = 0; i < 5; ++i) {
        const Color tone = i % 3 == 0 ? c : (i % 3 == 1 ? Shaded(c, 0.8f) : Lightened(c, 0.2f));
        b.Box(Placement::At(spots[i]).Turned({0.0f, 37.0f * static_cast<float>(i), 0.0f}),
              {0.32f, 0.14f, 0.22f}, tone);
    }
}

void Pumpkin(MeshBuilder& b, const Color c) {
    // Each ellipsoid is narrow in z and so makes two opposite ribs; three of them, 60 degrees
    // apart, give six ribs around the pumpkin.
    for (int i = 0; i < 3; ++i) {
        b.Sphere(Placement::At({0.0f, 0.45f, 0.0f})
                     .Turned({0.0f, 60.0f * static_cast<float>(i), 0.0f})
                     .Scaled({1.0f, 0.85f, 0.55f}),
                 0.5f, i % 2 ? Shaded(c, 0.85f) : c, 6, 3);
    }
    b.Cylinder(Placement::At({0.0f, 0.8f, 0.0f}).Turned({0.0f, 0.0f, 12.0f}), 0.07f, 0.05f, 0.22f,
               kStalkGreen, 5);
}

void Twigs(MeshBuilder& b, const Color c) {
    // The twigs are stacked 0.2 apart at y = 0.12, 0.32, 0.52 and 0.72, each turned 47 degrees
    // from the one below, with slight shifts in x and z.
    for (int i = 0; i < 4; ++i) {
        const float f = static_cast<float>(i);
        b.Box(Placement::At({0.05f * f - 0.08f, 0.12f + 0.2f * f, 0.04f * f}).Turned({0.0f, 47.0f * f, 4.0f}),
              {0.9f, 0.12f, 0.12f}, i % 2 ? Shaded(c, 0.8f) : c);
    }
}

// A six-sided prism ending in a point, standing on `at`.
void CrystalPrism(MeshBuilder& b, const Placement& at, const float radius, const float height,
                  const Color c) {
    // Seven tenths of the height is the straight body and the rest is the point: a height of 1
    // gives 0.7 and 0.3.
    const float body = height * 0.7f;
    b.Cylinder(at, radius, radius * 0.9f, body, c, 5);
    // The body's top centre goes through the placement, so the point stays attached when the
    // crystal is tilted or scaled. Using the same five segments and the same radius of 0.9 *
    // radius makes the two rims meet.
    b.Cone(Placement{at.Apply({0.0f, body, 0.0f}), at.rotation, at.scale}, radius * 0.9f, height - body,
           Lightened(c, 0.3f), 5);
}

void Crystals(MeshBuilder& b, const Color c) {
    CrystalPrism(b, Placement{}, 0.2f, 1.0f, c);
    // The two side crystals lean away from the tall one, toward +x and -x, and their feet overlap
    // its foot.
    CrystalPrism(b, Placement::At({0.2f, 0.0f, 0.1f}).Turned({0.0f, 0.0f, -25.0f}), 0.13f, 0.6f,
                 Shaded(c, 0.85f));
    CrystalPrism(b, Placement::At({-0.18f, 0.0f, -0.1f}).Turned({15.0f, 0.0f, 20.0f}), 0.12f, 0.5f, c);
}

void Pebbles(MeshBuilder& b, const Color c) {
    const Vector3 spots[] = {
        {0.0f, 0.35f, 0.0f}, {0.3f, 0.25f, 0.15f}, {-0.25f, 0.25f, 0.2f}, {0.1f, 0.2f, -0.3f}};
    // Sizes pair with spots by index, so both arrays and the loop's count have to change together.
    const float sizes[] = {0.35f, 0.22f, 0.25f, 0.2f};
    for (int i = 0; i < 4; ++i)
        b.Icosphere(Placement::At(spots[i]).Scaled({1.0f, 0.7f, 1.0f}), sizes[i],
                    i % 2 ? Shaded(c, 0.85f) : c, 0);
}

void Shard(MeshBuilder& b, const Color c) {
    CrystalPrism(b, Placement{}.Turned({0.0f, 0.0f, 6.0f}), 0.32f, 1.0f, c);
    CrystalPrism(b, Placement::At({0.3f, 0.0f, 0.1f}).Turned({0.0f, 0.0f, -30.0f}), 0.18f, 0.45f,
                 Shaded(c, 0.85f));
}

void Snowdrift(MeshBuilder& b, const Color c) {
    // The spheres are centred on y = 0, so only their upper halves rise above the ground, to 0.5,
    // 0.39 and about 0.31.
    b.Sphere(Placement{}.Scaled({1.0f, 1.0f, 0.8f}), 0.5f, c, 6, 3);
    b.Sphere(Placement::At({0.28f, 0.0f, 0.12f}).Scaled({1.0f, 1.3f, 1.0f}), 0.3f, Shaded(c, 0.93f), 6, 3);
    b.Sphere(Placement::At({-0.3f, 0.0f, -0.1f}).Scaled({1.0f, 1.1f, 1.0f}), 0.28f, Lightened(c, 0.3f), 6, 3);
}

void Boulder(MeshBuilder& b, const Color c) {
    // The centre at 0.45 is lower than the vertical half-size of 0.52 * 0.95 = 0.494, which lets
    // the underside sink a little below y = 0.
    b.Icosphere(Placement::At({0.0f, 0.45f, 0.0f}).Scaled({1.0f, 0.95f, 0.92f}), 0.52f, c, 1);
    b.Icosphere(Placement::At({0.38f, 0.15f, 0.22f}), 0.2f, Shaded(c, 0.85f), 0);
}

void FlatRock(MeshBuilder& b, const Color c) {
    b.Icosphere(Placement::At({0.0f, 0.4f, 0.0f}).Scaled({1.0f, 0.8f, 1.0f}), 0.55f, c, 0);
    // A lighter, smaller slab set off centre breaks the flat top; most of its lower half is buried
    // in the main rock.
    b.Icosphere(Placement::At({0.25f, 0.55f, -0.1f}).Scaled({1.0f, 0.6f, 1.0f}), 0.3f, Lightened(c, 0.12f),
                0);
}

void TallRock(MeshBuilder& b, const Color c) {
    b.Icosphere(Placement::At({0.0f, 0.35f, 0.0f}).Scaled({1.0f, 0.75f, 1.0f}), 0.5f, c, 0);
    // The upper rock's lowest point, at about 0.44, is inside the lower one, which reaches about
    // 0.73, so the two read as one tall stone.
    b.Icosphere(Placement::At({0.05f, 0.72f, 0.02f}).Scaled({0.75f, 0.62f, 0.75f}), 0.45f, Shaded(c, 0.9f),
                0);
}

void MossyRock(MeshBuilder& b, const Color c) {
    Boulder(b, c);
    // The moss keeps its own green whatever the entry's colour is; only the boulder beneath
    // follows the entry.
    b.Icosphere(Placement::At({0.0f, 0.66f, 0.0f}).Scaled({1.0f, 0.42f, 0.95f}), 0.45f, kMoss, 0);
}

void IceRock(MeshBuilder& b, const Color c) {
    CrystalPrism(b, Placement{}, 0.32f, 1.0f, c);
    // Both side prisms lean away from the middle in x as well as in z, and the tones differ so
    // that the three stay distinct.
    CrystalPrism(b, Placement::At({0.25f, 0.0f, 0.15f}).Turned({10.0f, 0.0f, -22.0f}), 0.2f, 0.65f,
                 Lightened(c, 0.2f));
    CrystalPrism(b, Placement::At({-0.25f, 0.0f, -0.1f}).Turned({-12.0f, 0.0f, 25.0f}), 0.18f, 0.55f,
                 Shaded(c, 0.85f));
}

// Fills the unit box, with a radius of 0.5 and a height of 1, so the entry's size is directly the
// piece's size. The top is slightly narrower, which slopes the sides.
void GroundPatch(MeshBuilder& b, const Color c) { b.Cylinder(Placement{}, 0.5f, 0.47f, 1.0f, c, 9); }

using DressingShape = void (*)(MeshBuilder&, Color);

// The kind decides first, then the first table word found in the name. A kind other than
// GroundPiece and Rock is looked up among the decorations.
DressingShape ShapeOf(const GeneralPoolEntry& entry) {
    struct Word {
        const char* word;
        DressingShape shape;
    };
    if (entry.kind == GeneralPoolKind::GroundPiece) return GroundPatch;
    if (entry.kind == GeneralPoolKind::Rock) {
        // Order decides between several hits: "MossyTallRock" becomes a MossyRock. A rock with
        // "crystal" in its name gets the IceRock shape, not the decoration's Crystals.
        static constexpr Word kRocks[] = {{"moss", MossyRock},
                                          {"ice", IceRock},
                                          {"flat", FlatRock},
                                          {"tall", TallRock},
                                          {"crystal", IceRock}};
        for (const Word& w : kRocks)
            if (NameHas(entry.name, w.word)) return w.shape;
        // A rock whose name holds none of the words is still drawn, as a plain boulder.
        return Boulder;
    }
    // Earlier words win: "snowdrift" before anything that might share letters with it.
    static constexpr Word kDecorations[] = {
        {"snowdrift", Snowdrift}, {"flower", Flower},   {"bush", Bush},        {"mushroom", Mushroom},
        {"fern", Fern},           {"stump", Stump},     {"clover", Clover},    {"leaves", Leaves},
        {"pumpkin", Pumpkin},     {"twig", Twigs},      {"crystal", Crystals}, {"pebble", Pebbles},
        {"shard", Shard},         {"boulder", Boulder}, {"rock", Boulder},     {"grass", GrassTuft}};
    // "CrystalShard" becomes Crystals, because "crystal" stands before "shard". A new word that
    // contains an existing one, or may appear beside it, has to go in front to win.
    for (const Word& w : kDecorations)
        if (NameHas(entry.name, w.word)) return w.shape;
    // Unknown decoration names fall back to grass, so the shape returned is never null and
    // Dressing can call it unchecked.
    return GrassTuft;
}

}  // namespace

ModelRecipe ModelRecipes::HeroBody() { return {"HeroBody", HeroBodyShape}; }

ModelRecipe ModelRecipes::HeroWingRoot() {
    return {"HeroWingRoot", [](MeshBuilder& b) {
                b.Sphere(Placement{}.Scaled({1.5f, 0.7f, 0.8f}), 0.15f, kTinted, 6, 3);
            }};
}

// Name and shape apply the same test, so the name always tells which wing was built. Only the sign
// counts: -0.5 gives the full-size left wing, and 0 gives the right one.
ModelRecipe ModelRecipes::HeroWing(const float side) {
    return {side < 0.0f ? "HeroWingLeft" : "HeroWingRight",
            [side](MeshBuilder& b) { HeroWingShape(b, side < 0.0f ? kLeft : kRight); }};
}

// Kind and radius are both in the name, so entries that agree in both share a mesh. The kind is
// written as its enum number: number 2 with radius 0.25 gives "Bullet/2/0.250".
ModelRecipe ModelRecipes::Bullet(const BulletPoolEntry& entry) {
    const BulletKind kind = entry.kind;
    const float radius = entry.radius;
    return {"Bullet/" + std::to_string(static_cast<int>(kind)) + "/" + Number(radius),
            [kind, radius](MeshBuilder& b) { BulletShape(b, kind, radius); }};
}

ModelRecipe ModelRecipes::FireBomb() { return {"FireBomb", FireBombShape}; }

ModelRecipe ModelRecipes::BurningPatch(const float radius) {
    return {"BurningPatch/" + Number(radius), [radius](MeshBuilder& b) { BurningPatchShape(b, radius); }};
}

ModelRecipe ModelRecipes::Coin(const float radius) {
    return {"Coin/" + Number(radius), [radius](MeshBuilder& b) { CoinShape(b, radius); }};
}

ModelRecipe ModelRecipes::Pickup(const BuffObject::Type type) {
    return {type == BuffObject::Type::MONEY ? "PickupMoney" : "PickupHeal",
            [type](MeshBuilder& b) { PickupShape(b, type); }};
}

// The shape is resolved here, once, and the callable keeps only the function pointer and the
// colour. The kind is not part of the name, so entries with the same name and colour must also
// have the same kind.
ModelRecipe ModelRecipes::Dressing(const GeneralPoolEntry& entry) {
    const DressingShape shape = ShapeOf(entry);
    const Color color = entry.color;
    return {"Dressing/" + entry.name + "/" + Hex(color), [shape, color](MeshBuilder& b) { shape(b, color); }};
}

// Repeats are not removed: two entries that lead to the same recipe put it in the list twice,
// under one name.
std::vector<ModelRecipe> ModelRecipes::All(const Content& content) {
    std::vector<ModelRecipe> all = {HeroBody(),       HeroWingRoot(), HeroWing(kLeft),
                                    HeroWing(kRight), FireBomb(),     Coin(content.pools.coin.radius)};
    for (const BulletPoolEntry& bullet : content.pools.bullets) all.push_back(Bullet(bullet));
    for (const BuffPoolEntry& buff : content.pools.buffs) all.push_back(Pickup(buff.type));
    for (const GeneralPoolEntry& entry : content.pools.general) {
        switch (entry.kind) {
            // Effects add no recipe to the list.
            case GeneralPoolKind::Effect: break;
            case GeneralPoolKind::BurningPatch: all.push_back(BurningPatch(entry.radius)); break;
            case GeneralPoolKind::Decoration:
            case GeneralPoolKind::Rock:
            case GeneralPoolKind::GroundPiece: all.push_back(Dressing(entry)); break;
        }
    }
    std::vector<EnemyRig> rigs;
    for (const EnemyKind& kind : content.enemyKinds) rigs.push_back(EnemyModels::Rig(kind.name, kind.death));
    // The ball boss is held apart from enemyKinds in the content, so its rig is added by hand.
    rigs.push_back(EnemyModels::BallRig(content.ballBoss.name, true));
    for (const EnemyRig& rig : rigs) {
        // A rig may lack some of these parts, which leaves an empty recipe with nothing to build,
        // so those are skipped. The limbs' recipes are added without that test.
        for (const ModelRecipe* part : {&rig.body, &rig.horn, &rig.head})
            if (!part->empty()) all.push_back(*part);
        for (const EnemyLimb& limb : rig.limbs) all.push_back(limb.model);
    }
    return all;
}

}  // namespace wb
