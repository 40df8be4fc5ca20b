#pragma once

#include <cstddef>
#include <vector>

namespace wb {

// The world's buffers are refilled every step to sizes that creep up in play (a denser crowd, one more
// bullet). Reaching a new peak reserves twice it at once, so steady play seldom meets another and, with
// assign(), which would otherwise allocate exactly the new size, never at every step of a slow climb.
template <class T>
void MakeRoom(std::vector<T>& buffer, const std::size_t size) {
    if (buffer.capacity() < size) buffer.reserve(2 * size);
}

}  // namespace wb
