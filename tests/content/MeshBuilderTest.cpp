/*
 * Checks generated meshes by measuring their geometry instead of comparing them with stored data.
 * One test crosses a table of primitives with a table of placements and checks winding, closure
 * and volume; the others check bounding boxes, colours by part and the patches of the ground tile.
 * BoundsOf and ClosureOf reduce a mesh to the few numbers that the assertions need. The sign of
 * the volume depends on the winding convention, in which Cross(v - a, b - a) points out of the
 * face.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "content/ModelMeshChecks.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Models.h"
#include "support/Expectations.h"

namespace wb {
namespace {

// Starts inside out, so the first vertex replaces both corners; a mesh without vertices would
// leave min above max. The lower limit is the negated max(), because numeric_limits<float>::min()
// is the smallest positive normal value.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};
};

Bounds BoundsOf(const Mesh& mesh) {
    Bounds b;
    for (const Vector3 v : mesh.vertices) {
        b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
        b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
    }
    return b;
}

// Sum of the area vectors (zero for a closed surface) and the enclosed volume (positive when every face
// points out), by the divergence theorem.
struct Closure {
    Vector3 areaSum;
    float volume = 0.0f;
};

Closure ClosureOf(const Mesh& mesh) {
    Closure c;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[t]];
        const Vector3 b = mesh.vertices[mesh.indices[t + 1]];
        const Vector3 v = mesh.vertices[mesh.indices[t + 2]];
        // The order of the operands fixes which side counts as outside. With a at the origin, b =
        // (1, 0, 0) and v = (0, 0, 1), the result is (0, 1, 0): the face looks up, and the length
        // is twice the triangle's area of 0.5.
        const Vector3 doubleArea = Vector3::Cross(v - a, b - a);
        c.areaSum += doubleArea * 0.5f;
        // Adds the signed volume of the tetrahedron between the triangle and the origin. For the
        // centred 1 by 2 by 3 box each of the six faces adds 1, giving 6. On a closed surface the
        // sum does not depend on where the origin lies.
        c.volume += Vector3::Dot((a + b + v) / 3.0f, doubleArea) / 6.0f;
    }
    return c;
}

// A closed case with volume 0 has no exact figure to meet; its measured volume must just be
// positive.
struct PrimitiveCase {
    std::string name;
    std::function<void(MeshBuilder&, const Placement&)> add;
    bool closed = true;
    // Volume at unit placement, for closed shapes.
    float volume = 0.0f;
};

// The base is a regular polygon, not a circle: one triangle of area r * r * sin(2 * pi / n) / 2
// per segment. Eight segments, radius 1 and height 2 give about 5.657, where a true cylinder would
// have 6.283.
float PrismVolume(const int segments, const float radius, const float height) {
    return 0.5f * static_cast<float>(segments) * radius * radius *
           std::sin(2.0f * Mathf::PI / static_cast<float>(segments)) * height;
}

const std::vector<PrimitiveCase>& Primitives() {
    const Color c = Color::white();
    // The table outlives the call that fills it, so the lambdas must capture the local colour by
    // value.
    static const std::vector<PrimitiveCase> cases = {
        {"box",
         [c](MeshBuilder& b, const Placement& at) {
             b.Box(at, {1, 2, 3}, c);
         },
         true, 6.0f},
        {"sphere", [c](MeshBuilder& b, const Placement& at) { b.Sphere(at, 1.0f, c, 8, 5); }, true, 0.0f},
        {"icosphere", [c](MeshBuilder& b, const Placement& at) { b.Icosphere(at, 1.0f, c, 1); }, true, 0.0f},
        {"capsule", [c](MeshBuilder& b, const Placement& at) { b.Capsule(at, 0.5f, 2.0f, c, 8, 2); }, true,
         0.0f},
        {"round capsule", [c](MeshBuilder& b, const Placement& at) { b.Capsule(at, 0.5f, 1.0f, c, 6, 3); },
         true, 0.0f},
        {"cylinder", [c](MeshBuilder& b, const Placement& at) { b.Cylinder(at, 1.0f, 1.0f, 2.0f, c, 8); },
         true, PrismVolume(8, 1.0f, 2.0f)},
        {"frustum", [c](MeshBuilder& b, const Placement& at) { b.Cylinder(at, 1.0f, 0.5f, 1.0f, c, 6); },
         true, 0.0f},
        {"cone", [c](MeshBuilder& b, const Placement& at) { b.Cone(at, 1.0f, 3.0f, c, 8); }, true,
         PrismVolume(8, 1.0f, 3.0f) / 3.0f},
        {"wedge",
         [c](MeshBuilder& b, const Placement& at) {
             b.Wedge(at, {1, 2, 3}, c);
         },
         true, 3.0f},
        {"disc", [c](MeshBuilder& b, const Placement& at) { b.Disc(at, 1.0f, c, 10); }, false, 0.0f},
        {"ring", [c](MeshBuilder& b, const Placement& at) { b.Ring(at, 0.5f, 1.0f, c, 12); }, false, 0.0f},
    };
    return cases;
}

struct PlacementCase {
    std::string name;
    Placement at;
    float volumeFactor = 1.0f;
};

const std::vector<PlacementCase>& Placements() {
    static const std::vector<PlacementCase> cases = {
        {"identity", Placement{}, 1.0f},
        {"moved and turned", Placement::At({3, -1, 2}).Turned({30, 45, -20}), 1.0f},
        {"stretched", Placement::At({0, 1, 0}).Turned({0, 90, 10}).Scaled({2, 0.5f, 1.5f}), 1.5f},
        // A mirrored part (the left wing made from the right one) must still face out.
        {"mirrored", Placement::At({-1, 0, 0}).Scaled({-1, 1, 1}), 1.0f},
    };
    return cases;
}

TEST(ContentMeshBuilder, EveryPrimitiveWindsOutwardUnderEveryPlacement) {
    for (const PrimitiveCase& primitive : Primitives()) {
        for (const PlacementCase& placement : Placements()) {
            MeshBuilder builder;
            primitive.add(builder, placement.at);
            const std::string what = primitive.name + " " + placement.name;
            test::ExpectFlatShadedWinding(builder.current(), what);
            test::ExpectConvexPartsFaceOutward(builder, what);
            if (primitive.closed) {
                const Closure closure = ClosureOf(builder.current());
                test::ExpectNear(closure.areaSum, Vector3::zero(), 1e-3f);
                EXPECT_GT(closure.volume, 0.0f) << what;
                if (primitive.volume > 0.0f) {
                    EXPECT_NEAR(closure.volume, primitive.volume * placement.volumeFactor, 1e-3f) << what;
                }
            } else {
                // Flat shapes face the placement's up.
                const Vector3 up = (placement.at.Apply(Vector3::up()) - placement.at.Apply(Vector3::zero()));
                // The first normal serves as the reference: it must point to the up side, and the
                // others must match it, so no triangle of a flat shape is flipped.
                const Vector3 normal = builder.current().normals.front();
                EXPECT_GT(Vector3::Dot(normal, up), 0.0f) << what;
                for (const Vector3 n : builder.current().normals) test::ExpectNear(n, normal, 1e-4f);
            }
        }
    }
}

TEST(ContentMeshBuilder, ShapesSitWhereTheirPlacementPutsThem) {
    struct Case {
        std::string name;
        std::function<void(MeshBuilder&)> add;
        Vector3 min, max;
    };
    const Color c = Color::white();
    // The round shapes use four segments, which puts their corners on the axes, so the bounds
    // reach the full radius and can be compared exactly.
    const std::vector<Case> cases = {
        {"centred box",
         [c](MeshBuilder& b) {
             b.Box(Placement::At({1, 2, 3}), {2, 4, 6}, c);
         },
         {0, 0, 0},
         {2, 4, 6}},
        {"cylinder stands on its placement",
         [c](MeshBuilder& b) {
             b.Cylinder(Placement::At({0, 1, 0}), 1.0f, 1.0f, 2.0f, c, 4);
         },
         {-1, 1, -1},
         {1, 3, 1}},
        {"cone apex on top",
         [c](MeshBuilder& b) { b.Cone(Placement{}, 1.0f, 3.0f, c, 4); },
         {-1, 0, -1},
         {1, 3, 1}},
        {"capsule of total height",
         [c](MeshBuilder& b) { b.Capsule(Placement{}, 0.5f, 3.0f, c, 4, 2); },
         {-0.5f, -1.5f, -0.5f},
         {0.5f, 1.5f, 0.5f}},
        {"sphere",
         [c](MeshBuilder& b) {
             b.Sphere(Placement::At({0, 1, 0}), 1.0f, c, 4, 2);
         },
         {-1, 0, -1},
         {1, 2, 1}},
        {"wedge high at the back",
         [c](MeshBuilder& b) {
             b.Wedge(Placement{}.Scaled({1, 1, 1}), {2, 1, 2}, c);
         },
         {-1, 0, -1},
         {1, 1, 1}},
        {"turned box",
         [c](MeshBuilder& b) {
             // A quarter turn about y swaps width and depth, so a size of 2 by 4 spans 4 along x
             // and 2 along z.
             b.Box(Placement{}.Turned({0, 90, 0}), {2, 1, 4}, c);
         },
         {-2, -0.5f, -1},
         {2, 0.5f, 1}},
    };
    for (const Case& shape : cases) {
        MeshBuilder builder;
        shape.add(builder);
        // ExpectNear is given no label below, so the trace is what names the failing shape.
        SCOPED_TRACE(shape.name);
        const Bounds bounds = BoundsOf(builder.current());
        test::ExpectNear(bounds.min, shape.min, 1e-4f);
        test::ExpectNear(bounds.max, shape.max, 1e-4f);
    }

    // The wedge's top is at its back: the highest vertices all have z at the back.
    MeshBuilder wedge;
    wedge.Wedge(Placement{}, {2, 1, 2}, c);
    for (const Vector3 v : wedge.current().vertices) {
        // The bounds above would be the same for a wedge facing the other way. Its vertices lie
        // between y 0 and 1, so 0.5 picks out the top edge, which must be at z = -1.
        if (v.y > 0.5f) {
            EXPECT_FLOAT_EQ(v.z, -1.0f);
        }
    }
}

TEST(ContentMeshBuilder, PartsKeepTheirOwnColourInOneMesh) {
    const Color red = Color::red();
    const Color blue(0, 0, 1);
    MeshBuilder builder;
    builder.Box(Placement{}, {1, 1, 1}, red).Sphere(Placement::At({0, 2, 0}), 0.5f, blue, 6, 3);
    ASSERT_EQ(builder.parts().size(), 2u);
    const MeshBuilder::Part second = builder.parts()[1];
    // The box comes first with six faces of two triangles each, so the sphere starts at triangle
    // 12.
    EXPECT_EQ(second.firstTriangle, 12u);
    test::ExpectNear(second.centre, {0, 2, 0});
    const std::shared_ptr<const Mesh> mesh = builder.Build("TwoParts");
    EXPECT_EQ(mesh->name, "TwoParts");
    for (size_t v = 0; v < mesh->vertices.size(); ++v) {
        // Flat shading shares no vertices between triangles, so the 12 box triangles own the first
        // 36.
        EXPECT_EQ(mesh->colors[v], v < 36 ? red : blue) << v;
    }
    // The builder starts over for the next model.
    EXPECT_EQ(builder.triangleCount(), 0);
    EXPECT_TRUE(builder.parts().empty());
}

TEST(ContentMeshBuilder, GroundTileIsAHundredSquareSlabTopAtGroundLevel) {
    const GroundPatches cases[] = {{8, {1.0f, 0.955f, 0.91f}}, {16, {1.0f, 0.982f, 0.965f}}, {1, {0.9f}}};
    for (const GroundPatches& patches : cases) {
        SCOPED_TRACE(patches.patchesPerSide);
        const std::shared_ptr<const Mesh> tile = Models::GroundTile(patches);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile, Models::GroundTile(patches));  // built once, shared
        test::ExpectFlatShadedWinding(*tile, "ground tile");
        const Bounds bounds = BoundsOf(*tile);
        EXPECT_FLOAT_EQ(bounds.max.y, 0.0f);
        EXPECT_LT(bounds.min.y, 0.0f);
        test::ExpectNear({bounds.min.x, 0, bounds.min.z}, {-50, 0, -50});
        test::ExpectNear({bounds.max.x, 0, bounds.max.z}, {50, 0, 50});
        // One box per patch, each in one of the authored shades, and every shade used on a tile of many.
        const size_t perPatch = Models::GroundTile({1, {1.0f}})->indices.size();
        // A tile with a single patch gives the index count of one box; 8 patches per side must
        // then have 64 times as many.
        EXPECT_EQ(tile->indices.size(),
                  static_cast<size_t>(patches.patchesPerSide * patches.patchesPerSide) * perPatch);
        std::set<float> used;
        for (const Color& colour : tile->colors) {
            // An exact float search works because the shade is expected unchanged in the red
            // channel; the check below makes green equal to it.
            EXPECT_TRUE(std::find(patches.shades.begin(), patches.shades.end(), colour.r) != patches.shades.end())
                << colour.r;
            EXPECT_EQ(colour.g, colour.r);
            used.insert(colour.r);
        }
        // With 64 patches or more, each shade has to turn up at least once.
        if (patches.patchesPerSide >= 8) {
            EXPECT_EQ(used.size(), patches.shades.size());
        }
        // The faces at y = 0 look up, so the tile is lit from above.
        for (size_t v = 0; v < tile->vertices.size(); ++v) {
            // The side faces also have vertices at y = 0, but their normals are horizontal, so the
            // second condition leaves them out.
            if (tile->vertices[v].y == 0.0f && tile->normals[v].y != 0.0f) {
                EXPECT_GT(tile->normals[v].y, 0.0f);
            }
        }
    }
    // Another pattern is another mesh.
    EXPECT_NE(Models::GroundTile(cases[0]), Models::GroundTile(cases[1]));
}

}  // namespace
}  // namespace wb
