/*
 * Inserts, erases and resizes for a hash set kept in one flat array. A lookup walks from a key's
 * home slot to the first zero, so erasing must close the hole it makes, and growing must place
 * every key afresh because homes depend on the table size.
 */
#include "platform/physics/PairSet.h"

#include <utility>

#include "platform/core/Assert.h"

namespace wb {

namespace {

// Must be a power of two, as doubling then keeps `mask` valid.
constexpr std::size_t kFirstCapacity = 16;

}  // namespace

bool PairSet::Insert(const uint64_t key) {
    WB_ASSERT(key != 0, "zero marks an empty slot");
    // At most half full, so probe runs stay short.
    if ((count + 1) * 2 > slots.size()) Grow();
    std::size_t slot = SlotOf(key);
    for (; slots[slot] != 0; slot = (slot + 1) & mask)
        if (slots[slot] == key) return false;
    slots[slot] = key;
    ++count;
    return true;
}

bool PairSet::Erase(const uint64_t key) {
    if (count == 0) return false;
    for (std::size_t slot = SlotOf(key); slots[slot] != 0; slot = (slot + 1) & mask)
        if (slots[slot] == key) {
            RemoveAt(slot);
            return true;
        }
    return false;
}

void PairSet::RemoveAt(std::size_t slot) {
    slots[slot] = 0;
    --count;
    // Each later key of the run moves into the hole unless its home lies cyclically after the hole.
    for (std::size_t next = (slot + 1) & mask; slots[next] != 0; next = (next + 1) & mask) {
        const std::size_t home = SlotOf(slots[next]);
        // With the hole at 3 and a key at 5, home 4 stays and home 2 moves. Across the end, with
        // the hole at 15 and a key at 1, home 0 stays and home 14 moves.
        const bool homeAfterHole =
            slot <= next ? (slot < home && home <= next) : (slot < home || home <= next);
        if (homeAfterHole) continue;
        slots[slot] = slots[next];
        slots[next] = 0;
        slot = next;
    }
}

void PairSet::Grow() { Rehash(slots.empty() ? kFirstCapacity : slots.size() * 2); }

void PairSet::Reserve(const std::size_t keys) {
    // Asking for 20 keys takes 16 slots to 64, since 32 would be more than half full.
    std::size_t capacity = slots.empty() ? kFirstCapacity : slots.size();
    while (keys * 2 > capacity) capacity *= 2;
    if (capacity != slots.size()) Rehash(capacity);
}

void PairSet::Rehash(const std::size_t capacity) {
    std::vector<uint64_t> old = std::move(slots);
    slots.assign(capacity, 0);
    mask = capacity - 1;
    shift = 64;
    // Leaves 64 minus log2 of the capacity: 16 slots give 60, so SlotOf keeps the top four bits.
    for (std::size_t c = capacity; c > 1; c >>= 1) --shift;
    // Insert counts the keys again as they go back in.
    count = 0;
    for (const uint64_t key : old)
        if (key != 0) Insert(key);
}

}  // namespace wb
