#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace wb {

// Triangle list built in code from simple shapes; the GL backend uploads it once and draws it every frame.
// Shared between renderers as std::shared_ptr<const Mesh>, so one capsule serves every enemy of a kind.
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    // One per vertex, or empty for white: a model of several coloured parts is one mesh, and its
    // material's "_Color" tints all of it (which is how a hit flash turns the whole model white).
    std::vector<Color> colors;
    // Three indices per triangle, counter-clockwise seen from outside.
    std::vector<uint32_t> indices;
};

}  // namespace wb
