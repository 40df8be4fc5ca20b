#include "backends/gl/GlStreamBuffer.h"

#include <algorithm>

namespace wb {

namespace {

constexpr size_t kMinimumBytes = 4096;

}  // namespace

GlStreamBuffer::GlStreamBuffer() { glGenBuffers(1, &buffer); }

GlStreamBuffer::~GlStreamBuffer() {
    if (buffer != 0) glDeleteBuffers(1, &buffer);
}

void GlStreamBuffer::Upload(const void* const data, const size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Doubling keeps the number of regrowths small while a crowd builds up.
    if (bytes > capacity) capacity = std::max({bytes, capacity * 2, kMinimumBytes});
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace wb
