/*
 * Turns simple solids and flat shapes into one triangle list with a normal and a colour at every
 * corner. A shape method sets the colour, opens a part with BeginPart and then sends its faces
 * through Face, either directly or by way of Quad and Revolve. Face alone writes vertices; it
 * reads the placement, the colour and the last part left there by the earlier steps, so that order
 * must hold. Shapes add up in the same mesh, under whatever frame SetFrame last gave, until Build
 * hands the mesh over and resets the builder.
 */
#include "content/models/MeshBuilder.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/core/Assert.h"
#include "platform/math/Mathf.h"

namespace wb {

namespace {

Vector3 Centroid(Vector3 a, Vector3 b, Vector3 c) { return (a + b + c) / 3.0f; }

// Point on a circle of the given radius at height y; segment 0 lies on +z and the angle turns toward +x.
Vector3 OnCircle(float radius, float y, int segment, int segments) {
    // With 4 segments, segment 1 is a quarter turn and gives (radius, y, 0). Segment `segments`
    // comes back to segment 0 up to rounding, so callers can pass i + 1 without wrapping it.
    const float angle = 2.0f * Mathf::PI * static_cast<float>(segment) / static_cast<float>(segments);
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

}  // namespace

// Has to run before a shape's first Face, which places its corners by `placement` and counts its
// triangle on the last part. The centre goes through the shape's placement and the outer frame, as
// the corners do, so it ends up in the same space as the finished vertices.
void MeshBuilder::BeginPart(const Placement& at, Vector3 localCentre, bool convex) {
    placement = at;
    Part part;
    part.firstTriangle = static_cast<uint32_t>(triangleCount());
    part.centre = outerFrame.Apply(at.Apply(localCentre));
    part.convex = convex;
    partList.push_back(part);
}

void MeshBuilder::Face(Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    // The winding is settled in local space, where `outward` is given. For a = (0,0,0), b =
    // (1,0,0), c = (0,0,1) the cross product is (0,1,0): with `outward` up the order stays, with
    // `outward` down b and c change places.
    if (Vector3::Dot(Vector3::Cross(c - a, b - a), outward) < 0.0f) std::swap(b, c);
    Vector3 pa = outerFrame.Apply(placement.Apply(a));
    Vector3 pb = outerFrame.Apply(placement.Apply(b));
    Vector3 pc = outerFrame.Apply(placement.Apply(c));
    // A mirroring scale turns every face inside out; swapping two corners turns it back.
    const Vector3 s = Vector3::Scale(placement.scale, outerFrame.scale);
    // Only the sign of the product counts: a frame scaled by -1 on x flips the faces, but a part
    // already mirrored on x inside that frame gives a positive product and needs no swap.
    if (s.x * s.y * s.z < 0.0f) std::swap(pb, pc);
    // Taken from the placed corners and not from the local ones, so uneven scales need no
    // correction of the normal.
    const Vector3 normal = Vector3::Cross(pc - pa, pb - pa).normalized();
    WB_ASSERT(!normal.IsApproximatelyZero(), "degenerate face: a primitive with a zero size or scale");

    // The index of the first new vertex, read before the three are added. Corners are not shared
    // between faces, since a shared one could hold only one normal and would lose the flat
    // shading.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vector3 corner : {pa, pb, pc}) {
        mesh.vertices.push_back(corner);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(partColor);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
    partList.back().triangleCount += 1;
}

// The corners must follow each other around the edge, in either direction, because the split runs
// from a to c. Given in a crossing order, the two triangles would overlap and leave a gap. Each
// half gets its winding from Face by itself.
void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    Face(a, b, c, outward);
    Face(a, c, d, outward);
}

// Each pair of neighbouring profile rows becomes a band of `segments` quads, or of triangles where
// one row is a point on the axis. Outward is the direction from `localCentre` to the middle of the
// face, which holds for convex shapes with that point inside. The profile must run from bottom to
// top, as its first row is capped facing down and its last facing up, and it must not be empty.
void MeshBuilder::Revolve(const std::vector<std::pair<float, float>>& profile, int segments,
                          Vector3 localCentre) {
    for (size_t step = 0; step + 1 < profile.size(); ++step) {
        const auto [r0, y0] = profile[step];
        const auto [r1, y1] = profile[step + 1];
        if (r0 == r1 && y0 == y1) continue;  // a capsule whose ends touch repeats its equator
        for (int i = 0; i < segments; ++i) {
            const Vector3 a = OnCircle(r0, y0, i, segments);
            const Vector3 b = OnCircle(r0, y0, i + 1, segments);
            const Vector3 c = OnCircle(r1, y1, i + 1, segments);
            const Vector3 d = OnCircle(r1, y1, i, segments);
            // At a pole the two corners of that row coincide, so a quad would contain a triangle
            // without area and trip the assert in Face. The test is for exactly zero, which is why
            // callers write 0.0f for a pole and don't rely on a sine.
            if (r0 == 0.0f) {
                Face(a, c, d, Centroid(a, c, d) - localCentre);
            } else if (r1 == 0.0f) {
                Face(a, b, c, Centroid(a, b, c) - localCentre);
            } else {
                Quad(a, b, c, d, (a + b + c + d) / 4.0f - localCentre);
            }
        }
    }
    // Flat end caps, fanned from one rim vertex.
    const auto cap = [&](const std::pair<float, float>& ring, const Vector3 outward) {
        // A row of radius zero is already closed by its triangles. Any other rim of n corners
        // takes n - 2 triangles, so 8 segments give 6.
        if (ring.first == 0.0f) return;
        const Vector3 origin = OnCircle(ring.first, ring.second, 0, segments);
        for (int i = 1; i + 1 < segments; ++i) {
            Face(origin, OnCircle(ring.first, ring.second, i, segments),
                 OnCircle(ring.first, ring.second, i + 1, segments), outward);
        }
    };
    cap(profile.front(), Vector3::down());
    cap(profile.back(), Vector3::up());
}

// Replaces the earlier frame and does not combine with it. Parts already added stay where they
// are, since their vertices are stored fully placed.
MeshBuilder& MeshBuilder::SetFrame(const Placement& frame) {
    outerFrame = frame;
    return *this;
}

MeshBuilder& MeshBuilder::Box(const Placement& at, const Vector3 size, const Color color) {
    partColor = color;
    BeginPart(at, Vector3::zero(), true);
    const Vector3 h = size * 0.5f;
    // Each argument picks a side, 0 for the negative and 1 for the positive half size: corner(1,
    // 0, 1) is (h.x, -h.y, h.z).
    const auto corner = [&](const int x, const int y, const int z) {
        return Vector3(x ? h.x : -h.x, y ? h.y : -h.y, z ? h.z : -h.z);
    };
    Quad(corner(0, 1, 0), corner(1, 1, 0), corner(1, 1, 1), corner(0, 1, 1), Vector3::up());
    Quad(corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), corner(0, 0, 1), Vector3::down());
    Quad(corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1), corner(1, 0, 1), Vector3::right());
    Quad(corner(0, 0, 0), corner(0, 1, 0), corner(0, 1, 1), corner(0, 0, 1), Vector3::left());
    Quad(corner(0, 0, 1), corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1), Vector3::forward());
    Quad(corner(0, 0, 0), corner(1, 0, 0), corner(1, 1, 0), corner(0, 1, 0), Vector3::back());
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(const Placement& at, const float radius, const Color color,
                                 const int segments, const int rings) {
    WB_ASSERT(segments >= 3 && rings >= 2, "a sphere needs 3 segments and 2 rings");
    partColor = color;
    BeginPart(at, Vector3::zero(), true);
    std::vector<std::pair<float, float>> profile;
    for (int j = 0; j <= rings; ++j) {
        const float angle = Mathf::PI * static_cast<float>(j) / static_cast<float>(rings);
        // The sine of a float pi is close to zero but not equal to it, and Revolve recognises a
        // pole only by an exact zero.
        const bool pole = j == 0 || j == rings;
        profile.emplace_back(pole ? 0.0f : radius * std::sin(angle), -radius * std::cos(angle));
    }
    Revolve(profile, segments, Vector3::zero());
    return *this;
}

MeshBuilder& MeshBuilder::Icosphere(const Placement& at, const float radius, const Color color,
                                    const int subdivisions) {
    partColor = color;
    BeginPart(at, Vector3::zero(), true);
    // The golden ratio, about 1.618. The twelve points are corners of three rectangles at right
    // angles to each other and all lie at the same distance from the origin.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    const std::array<Vector3, 12> v = {Vector3(-1, t, 0),  Vector3(1, t, 0),   Vector3(-1, -t, 0),
                                       Vector3(1, -t, 0),  Vector3(0, -1, t),  Vector3(0, 1, t),
                                       Vector3(0, -1, -t), Vector3(0, 1, -t),  Vector3(t, 0, -1),
                                       Vector3(t, 0, 1),   Vector3(-t, 0, -1), Vector3(-t, 0, 1)};
    static constexpr int kFaces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                          {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                          {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                          {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    std::vector<std::array<Vector3, 3>> faces;
    for (const auto& f : kFaces) {
        faces.push_back({v[f[0]].normalized(), v[f[1]].normalized(), v[f[2]].normalized()});
    }
    // Each level cuts every triangle into three corner pieces and a middle one, so 20 faces become
    // 80 and then 320. The midpoints are pushed back out to the unit sphere; left on the flat
    // face, they would add triangles but no roundness.
    for (int level = 0; level < subdivisions; ++level) {
        std::vector<std::array<Vector3, 3>> finer;
        for (const auto& [a, b, c] : faces) {
            const Vector3 ab = ((a + b) * 0.5f).normalized();
            const Vector3 bc = ((b + c) * 0.5f).normalized();
            const Vector3 ca = ((c + a) * 0.5f).normalized();
            finer.push_back({a, ab, ca});
            finer.push_back({ab, b, bc});
            finer.push_back({ca, bc, c});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }
    for (const auto& [a, b, c] : faces) Face(a * radius, b * radius, c * radius, Centroid(a, b, c));
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(const Placement& at, const float radius, const float height,
                                  const Color color, const int segments, const int rings) {
    WB_ASSERT(height >= 2.0f * radius, "a capsule is at least as tall as it is wide");
    partColor = color;
    BeginPart(at, Vector3::zero(), true);
    // Half the length of the straight part, between the centres of the two end caps: radius 0.42
    // and height 1 give 0.08. At a height of twice the radius it is 0 and the shape is a sphere.
    const float halfBody = height * 0.5f - radius;
    std::vector<std::pair<float, float>> profile;
    // The lower cap runs from its pole to the equator and the upper one from the equator to its
    // pole, which makes 2 * rings + 2 rows. `rings` divides the angle, so it must be at least 1.
    for (int j = 0; j <= rings; ++j) {
        const float angle = 0.5f * Mathf::PI * static_cast<float>(j) / static_cast<float>(rings);
        profile.emplace_back(j == 0 ? 0.0f : radius * std::sin(angle), -halfBody - radius * std::cos(angle));
    }
    for (int j = 0; j <= rings; ++j) {
        const float angle = 0.5f * Mathf::PI * static_cast<float>(j) / static_cast<float>(rings);
        profile.emplace_back(j == rings ? 0.0f : radius * std::cos(angle),
                             halfBody + radius * std::sin(angle));
    }
    // The equator rows sit exactly on the body's ends, so that a capsule with no body between its caps
    // repeats one ring (skipped) instead of making faces of no height.
    profile[static_cast<size_t>(rings)] = {radius, -halfBody};
    Revolve(profile, segments, Vector3::zero());
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(const Placement& at, const float bottomRadius, const float topRadius,
                                   const float height, const Color color, const int segments) {
    WB_ASSERT(segments >= 3 && (bottomRadius > 0.0f || topRadius > 0.0f), "a cylinder needs a radius");
    partColor = color;
    // The midpoint of the axis, inside the solid for a cone as well. BeginPart and Revolve must
    // get the same point, in the same local axes.
    const Vector3 centre(0.0f, height * 0.5f, 0.0f);
    BeginPart(at, centre, true);
    Revolve({{bottomRadius, 0.0f}, {topRadius, height}}, segments, centre);
    return *this;
}

MeshBuilder& MeshBuilder::Cone(const Placement& at, const float radius, const float height, const Color color,
                               const int segments) {
    return Cylinder(at, radius, 0.0f, height, color, segments);
}

MeshBuilder& MeshBuilder::Wedge(const Placement& at, const Vector3 size, const Color color) {
    partColor = color;
    const float hx = size.x * 0.5f;
    const float hz = size.z * 0.5f;
    const float h = size.y;
    // The interior point is the centroid of the triangular side. Its corners have heights 0, h and
    // 0, with mean h / 3, and depths -hz, -hz and hz, with mean -hz / 3.
    BeginPart(at, Vector3(0.0f, h / 3.0f, -hz / 3.0f), true);
    const Vector3 backBottomL(-hx, 0, -hz), backBottomR(hx, 0, -hz), backTopL(-hx, h, -hz),
        backTopR(hx, h, -hz);
    const Vector3 frontL(-hx, 0, hz), frontR(hx, 0, hz);
    Quad(backBottomL, backBottomR, frontR, frontL, Vector3::down());
    Quad(backBottomL, backBottomR, backTopR, backTopL, Vector3::back());
    // The slope runs along (0, -size.y, size.z); its dot product with (0, size.z, size.y) is zero,
    // so this direction is square to the slope and points up and forward.
    Quad(backTopL, backTopR, frontR, frontL, Vector3(0.0f, size.z, size.y));
    Face(backBottomL, backTopL, frontL, Vector3::left());
    Face(backBottomR, backTopR, frontR, Vector3::right());
    return *this;
}

MeshBuilder& MeshBuilder::Disc(const Placement& at, const float radius, const Color color,
                               const int segments) {
    WB_ASSERT(segments >= 3, "a disc needs 3 segments");
    partColor = color;
    BeginPart(at, Vector3::zero(), false);
    const Vector3 origin = OnCircle(radius, 0.0f, 0, segments);
    // A fan of segments - 2 triangles from one rim corner. Being one-sided, a disc meant to be
    // seen from below has to be turned by 180 degrees.
    for (int i = 1; i + 1 < segments; ++i) {
        Face(origin, OnCircle(radius, 0.0f, i, segments), OnCircle(radius, 0.0f, i + 1, segments),
             Vector3::up());
    }
    return *this;
}

MeshBuilder& MeshBuilder::Ring(const Placement& at, const float innerRadius, const float outerRadius,
                               const Color color, const int segments) {
    WB_ASSERT(segments >= 3 && outerRadius > innerRadius, "a ring needs 3 segments and some width");
    partColor = color;
    BeginPart(at, Vector3::zero(), false);
    // The inner radius has to be above zero: at zero, two corners of each quad meet and its second
    // triangle has no area.
    for (int i = 0; i < segments; ++i) {
        Quad(OnCircle(innerRadius, 0.0f, i, segments), OnCircle(outerRadius, 0.0f, i, segments),
             OnCircle(outerRadius, 0.0f, i + 1, segments), OnCircle(innerRadius, 0.0f, i + 1, segments),
             Vector3::up());
    }
    return *this;
}

std::shared_ptr<const Mesh> MeshBuilder::Build(std::string name) {
    mesh.name = std::move(name);
    auto built = std::make_shared<const Mesh>(std::move(mesh));
    // A moved-from mesh has no guaranteed contents, and triangleCount and Face work from its
    // sizes, so a fresh one is put in its place. The part list goes too, so parts() must be read
    // before this call.
    mesh = Mesh();
    partList.clear();
    outerFrame = Placement{};
    return built;
}

}  // namespace wb
