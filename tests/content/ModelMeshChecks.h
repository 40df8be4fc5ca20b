#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/models/MeshBuilder.h"
#include "platform/render/Mesh.h"

namespace wb::test {

// Every triangle has three vertices of its own carrying its face normal, and that normal is the outward
// normal of the game's left-handed winding, normalize(cross(c - a, b - a)).
inline void ExpectFlatShadedWinding(const Mesh& mesh, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.colors.size(), mesh.vertices.size());
    ASSERT_FALSE(mesh.indices.empty());
    std::vector<int> uses(mesh.vertices.size(), 0);
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
        ASSERT_LT(std::max({ia, ib, ic}), mesh.vertices.size());
        for (const uint32_t i : {ia, ib, ic}) uses[i] += 1;
        const Vector3 a = mesh.vertices[ia], b = mesh.vertices[ib], c = mesh.vertices[ic];
        const Vector3 expected = Vector3::Cross(c - a, b - a).normalized();
        ASSERT_FALSE(expected.IsApproximatelyZero()) << "degenerate triangle " << t / 3;
        for (const uint32_t i : {ia, ib, ic}) {
            ASSERT_GT(Vector3::Dot(mesh.normals[i], expected), 0.999f) << "triangle " << t / 3;
        }
    }
    for (size_t i = 0; i < uses.size(); ++i) ASSERT_EQ(uses[i], 1) << "vertex " << i << " is shared";
}

// Faces of every closed convex part look away from a point inside the part.
inline void ExpectConvexPartsFaceOutward(const MeshBuilder& builder, const std::string& what) {
    SCOPED_TRACE(what);
    const Mesh& mesh = builder.current();
    for (size_t p = 0; p < builder.parts().size(); ++p) {
        const MeshBuilder::Part& part = builder.parts()[p];
        if (!part.convex) continue;
        for (uint32_t t = part.firstTriangle; t < part.firstTriangle + part.triangleCount; ++t) {
            const Vector3 a = mesh.vertices[mesh.indices[t * 3]];
            const Vector3 b = mesh.vertices[mesh.indices[t * 3 + 1]];
            const Vector3 c = mesh.vertices[mesh.indices[t * 3 + 2]];
            const Vector3 centroid = (a + b + c) / 3.0f;
            ASSERT_GT(Vector3::Dot(mesh.normals[mesh.indices[t * 3]], centroid - part.centre), 0.0f)
                << "part " << p << ", triangle " << t;
        }
    }
}

}  // namespace wb::test
