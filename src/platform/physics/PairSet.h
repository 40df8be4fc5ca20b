#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wb {

// A set of non-zero 64-bit keys in one flat table (open addressing, linear probing, erase by shifting
// back), for the world's ignored collider pairs: the contact search asks it for every candidate pair, so a
// lookup costs one or two probes of contiguous memory rather than a search of a sorted list. Zero marks an
// empty slot, which pair keys never are (collider sequences start at 1).
class PairSet {
public:
    // True when the key was not yet in the set.
    bool Insert(uint64_t key);
    // True when the key was in the set.
    bool Erase(uint64_t key);
    bool Contains(const uint64_t key) const {
        if (count == 0) return false;
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
            const uint64_t held = slots[slot];
            if (held == key) return true;
            if (held == 0) return false;
        }
    }
    // Removes every key for which `drop` holds, in one pass over the table; stops early once `limit` keys
    // are gone.
    template <typename Drop>
    std::size_t EraseIf(const Drop& drop, std::size_t limit = SIZE_MAX);

    // Makes room for `keys` keys in all, so that inserting up to that many allocates nothing.
    void Reserve(std::size_t keys);

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // How many slots the table holds; it stays at most half full.
    std::size_t capacity() const { return slots.size(); }

private:
    std::size_t SlotOf(const uint64_t key) const {
        // Fibonacci hashing spreads keys that differ only in their low sequence.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift) & mask;
    }
    void Grow();
    void Rehash(std::size_t capacity);
    // Empties `slot` and moves later keys of its probe run back so every key stays reachable.
    void RemoveAt(std::size_t slot);

    std::vector<uint64_t> slots;
    std::size_t mask = 0;
    unsigned shift = 64;
    std::size_t count = 0;
};

template <typename Drop>
std::size_t PairSet::EraseIf(const Drop& drop, const std::size_t limit) {
    std::size_t erased = 0;
    // A removal may shift a key not yet seen back into the slot just emptied, so that slot is looked at
    // again; keys only ever shift into the hole, never past the scan into slots it has left behind, except
    // those that wrap round the table's end, which the scan saw at the start.
    for (std::size_t slot = 0; slot < slots.size() && erased < limit;) {
        if (slots[slot] != 0 && drop(slots[slot])) {
            RemoveAt(slot);
            ++erased;
        } else {
            ++slot;
        }
    }
    return erased;
}

}  // namespace wb
