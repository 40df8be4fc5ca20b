#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wb {

// Orders the items by their 64-bit keys, least significant byte first, skipping the bytes in which all keys
// agree (keys of small numbers share most of theirs). Stable; `scratch` only grows, so reused buffers stop
// allocating.
template <class T, class KeyOf>
void RadixSortBy(std::vector<T>& items, std::vector<T>& scratch, const KeyOf& keyOf) {
    if (items.size() < 2) return;
    uint64_t differing = 0;
    const uint64_t firstKey = keyOf(items.front());
    for (const T& item : items) differing |= keyOf(item) ^ firstKey;
    scratch.resize(items.size());
    for (unsigned shift = 0; shift < 64; shift += 8) {
        if (((differing >> shift) & 0xffu) == 0) continue;
        std::size_t starts[257] = {};
        for (const T& item : items) ++starts[((keyOf(item) >> shift) & 0xffu) + 1];
        for (std::size_t digit = 0; digit < 256; ++digit) starts[digit + 1] += starts[digit];
        for (const T& item : items) scratch[starts[(keyOf(item) >> shift) & 0xffu]++] = item;
        items.swap(scratch);
    }
}

}  // namespace wb
