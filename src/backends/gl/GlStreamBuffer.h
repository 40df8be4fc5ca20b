#pragma once

#include <cstddef>

#include "backends/gl/GlApi.h"

namespace wb {

// A GL buffer whose whole contents are replaced every frame (instances, particles, line strips). Its
// storage only grows, and each upload orphans the old storage so the driver never waits for the frame
// still drawing from it.
class GlStreamBuffer {
public:
    GlStreamBuffer();
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    GLuint id() const { return buffer; }
    // Leaves the buffer bound to GL_ARRAY_BUFFER.
    void Upload(const void* data, size_t bytes);

private:
    GLuint buffer = 0;
    size_t capacity = 0;
};

}  // namespace wb
