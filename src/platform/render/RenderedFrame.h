#pragma once

#include <cstdint>
#include <vector>

namespace wb {

// A finished frame as the GL backend read it back: width × height pixels of four bytes (red, green,
// blue, alpha), rows from the bottom row up, as OpenGL returns them.
struct RenderedFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace wb
