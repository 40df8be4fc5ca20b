#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace wb {

// Where a primitive goes inside the model: scaled first, then rotated, then moved.
struct Placement {
    Vector3 position = Vector3::zero();
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();

    static Placement At(Vector3 position) { return {position, Quaternion::identity(), Vector3::one()}; }
    // Euler angles in degrees, as Transform takes them.
    Placement Turned(Vector3 eulerDegrees) const {
        return {position, Quaternion::Euler(eulerDegrees), scale};
    }
    Placement Scaled(Vector3 factors) const { return {position, rotation, factors}; }
    Vector3 Apply(Vector3 localPoint) const {
        return position + rotation * Vector3::Scale(localPoint, scale);
    }
};

// Builds one flat-shaded triangle list out of simple coloured shapes, so a model of many parts is a single
// mesh and a single draw. Every triangle gets three vertices of its own with the face normal, wound so that
// the outward normal of (a, b, c) is normalize(cross(c - a, b - a)) in the game's left-handed frame.
//
// Box, spheres and capsule are centred on their placement; cylinder, cone and wedge stand on it (base at
// local y = 0); disc and ring lie flat in it facing +y.
class MeshBuilder {
public:
    // One appended primitive: its triangles and a point inside it, which tests use to check that every face
    // of a closed convex shape points away from it.
    struct Part {
        uint32_t firstTriangle = 0;
        uint32_t triangleCount = 0;
        Vector3 centre = Vector3::zero();
        // Closed convex solid; discs and rings are flat, one-sided and not.
        bool convex = true;
    };

    MeshBuilder& Box(const Placement& at, Vector3 size, Color color);
    // Latitude/longitude sphere: `segments` around, `rings` from pole to pole (at least 3 and 2).
    MeshBuilder& Sphere(const Placement& at, float radius, Color color, int segments = 8, int rings = 5);
    // Twenty faces, each split in four per subdivision: the faceted look of rocks and crystals.
    MeshBuilder& Icosphere(const Placement& at, float radius, Color color, int subdivisions = 0);
    // Upright capsule of the given total height (at least 2 × radius); `rings` per end cap.
    MeshBuilder& Capsule(const Placement& at, float radius, float height, Color color, int segments = 8,
                         int rings = 2);
    // Upright, from y = 0 to `height`; the two radii make it a frustum. A zero top radius makes a cone.
    MeshBuilder& Cylinder(const Placement& at, float bottomRadius, float topRadius, float height, Color color,
                          int segments = 8);
    MeshBuilder& Cone(const Placement& at, float radius, float height, Color color, int segments = 8);
    // A box sliced diagonally: full height at its back (-z), falling to nothing at its front (+z).
    MeshBuilder& Wedge(const Placement& at, Vector3 size, Color color);
    MeshBuilder& Disc(const Placement& at, float radius, Color color, int segments = 12);
    MeshBuilder& Ring(const Placement& at, float innerRadius, float outerRadius, Color color,
                      int segments = 16);

    // An outer placement applied after every primitive's own from now on, so that a group of parts can be
    // built in its own axes and then placed, or mirrored, as one (a left wing from a right one).
    MeshBuilder& SetFrame(const Placement& frame);
    MeshBuilder& ResetFrame() { return SetFrame(Placement{}); }

    const std::vector<Part>& parts() const { return partList; }
    int triangleCount() const { return static_cast<int>(mesh.indices.size() / 3); }
    const Mesh& current() const { return mesh; }

    // The finished mesh under a name; the builder is left empty.
    std::shared_ptr<const Mesh> Build(std::string name);

private:
    // Starts a primitive: its local interior point and whether it is a closed convex solid.
    void BeginPart(const Placement& at, Vector3 localCentre, bool convex);
    // Adds one face given in local coordinates; `outward` is any local direction on the outside of the face
    // and fixes its winding, so the shapes below need not get every vertex order right by hand.
    void Face(Vector3 a, Vector3 b, Vector3 c, Vector3 outward);
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward);
    // Around-and-up surface of revolution through the given (radius, height) profile, bottom to top.
    void Revolve(const std::vector<std::pair<float, float>>& profile, int segments, Vector3 localCentre);

    Mesh mesh;
    std::vector<Part> partList;
    Placement placement;
    Placement outerFrame;
    Color partColor = Color::white();
};

}  // namespace wb
