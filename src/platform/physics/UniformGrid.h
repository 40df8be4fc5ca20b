#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"

namespace wb {

// Broad phase: square cells in the ground plane (x/z; the game is flat, so height would only split
// columns that are nearly empty), in a plain array over the block of cells the items fill, or hashed into
// a table when they are scattered, so the world needs no bounds. Rebuilt from the items' bounds each step
// with a counting sort, so it allocates only while its buffers grow. Items that span too many cells (a huge
// trigger) are kept apart and paired with everything.
class UniformGrid {
public:
    explicit UniformGrid(float cellSize = 4.0f) { SetCellSize(cellSize); }

    void SetCellSize(float size);
    float cellSize() const { return size; }
    // Whether each cell's run holds its items in groups of one filter category, each in order of their low
    // x, so that the pair walk stops where the rest of a group starts past an item and passes over groups
    // that never meet. Worth the sort where cells hold dozens of items (a packed crowd); queries and the
    // pairs found are the same either way.
    void SetSortsRuns(bool sorts) { sortsRuns = sorts; }
    int itemCount() const { return static_cast<int>(ranges.size()); }

    // Which pairs can meet at all: two items are paired only when one's mask has a bit of the other's
    // category (the world passes layer bits and its symmetric layer matrix).
    struct Filter {
        uint32_t category = ~0u;
        uint32_t mask = ~0u;
    };

    // `filters` holds one entry per item.
    void Build(const std::vector<Aabb>& bounds, const std::vector<Filter>& filters);

    // Every pair of items whose bounds overlap (touching counts) and whose filters let them meet, each pair
    // once. `bounds` are those the grid was built from; the filter is tested before the bounds, so pairs
    // that can never meet cost no more than a mask.
    template <typename Visit>
    void ForEachOverlappingPair(const std::vector<Aabb>& bounds, Visit&& visit) const;
    // Every item whose bounds overlap the box, each once, and the oversized ones always, written to the
    // front of `items` (which only grows, so a reused buffer stops allocating); returns how many. A walk of
    // cells tests the bounds of the last Build, a query wider than the table scans `bounds` (the items'
    // own). A caller whose items moved since widens the box by as much.
    size_t Query(const Aabb& box, const std::vector<Aabb>& bounds, std::vector<int>& items) const;

    // Items past this many cells are "oversized" and skip the table.
    static constexpr int64_t kMaxCellsPerItem = 256;

private:
    struct CellRange {
        int x0 = 0;
        int z0 = 0;
        int x1 = 0;
        int z1 = 0;
        bool oversized = false;
    };
    // One item in one cell, with what the pair walk and the queries read of its item beside it, so both
    // walk the cells' runs in order rather than jumping to each item's own record.
    struct Slot {
        Aabb box;
        // The cell.
        int x = 0;
        int z = 0;
        // The item's first cell: a pair or a query reports an item only from the lowest cell they share.
        int x0 = 0;
        int z0 = 0;
        Filter filter;
        int item = 0;
    };

    // The pairs within the cells' runs in item order, the tests that the kind of table makes certain left
    // out; and within runs sorted in groups.
    template <bool kDense, typename Visit>
    void WalkCellPairs(Visit& visit) const;
    template <bool kDense, typename Visit>
    void WalkSortedCellPairs(Visit& visit) const;
    // Whether two slots of one bucket meet, `first` the earlier in the order of low x then item; in a sorted
    // run the caller has checked that `second` starts no later than `first` ends.
    template <bool kDense>
    bool SlotsMeet(const Slot& first, const Slot& second) const {
        unsigned meet = (first.filter.mask & second.filter.category) != 0;
        // A hashed bucket may mix cells; a dense one is a single cell.
        if constexpr (!kDense) {
            meet &= second.x == first.x;
            meet &= second.z == first.z;
        }
        // Reported only from the lowest cell the two share: where the later-starting one starts.
        meet &= (first.x0 == first.x) | (second.x0 == first.x);
        meet &= (first.z0 == first.z) | (second.z0 == first.z);
        // `second` starts at or after `first` does, so it reaches `first` from the right when it starts in
        // time; kept because the walk's early stop tests exactly that, and a NaN bound still fails it.
        meet &= second.box.min.x <= first.box.max.x;
        meet &= first.box.min.x <= second.box.max.x;
        meet &= first.box.min.y <= second.box.max.y;
        meet &= second.box.min.y <= first.box.max.y;
        meet &= first.box.min.z <= second.box.max.z;
        meet &= second.box.min.z <= first.box.max.z;
        return meet != 0;
    }

    // Inline: the rebuild calls these for every item and a query for its box.
    CellRange RangeOf(const Aabb& box) const {
        CellRange range{CellOf(box.min.x), CellOf(box.min.z), CellOf(box.max.x), CellOf(box.max.z)};
        if (range.x1 < range.x0) range.x1 = range.x0;
        if (range.z1 < range.z0) range.z1 = range.z0;
        return range;
    }
    int CellOf(float coordinate) const {
        // Clamped so that absurd positions cannot overflow the range arithmetic.
        constexpr float kMaxCell = 1 << 24;
        float cell = coordinate * inverseSize;
        if (!(cell >= -kMaxCell)) cell = -kMaxCell;  // also catches NaN
        if (cell > kMaxCell) cell = kMaxCell;
        // floor, exact in this range, without the library call or its slow emulation on baseline x86-64.
        const int truncated = static_cast<int>(cell);
        return truncated - (cell < static_cast<float>(truncated) ? 1 : 0);
    }
    // The bucket of a cell, or -1 for a cell outside the dense window (which holds nothing).
    int BucketOf(int x, int z) const {
        if (dense) {
            const int column = x - denseX0;
            const int row = z - denseZ0;
            if (static_cast<unsigned>(column) >= static_cast<unsigned>(denseWidth) ||
                static_cast<unsigned>(row) >= static_cast<unsigned>(denseDepth))
                return -1;
            return column * denseDepth + row;
        }
        return static_cast<int>(((static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(z) * 19349663u)) &
                                mask);
    }

    float size = 4.0f;
    float inverseSize = 0.25f;
    // Items that fill a compact block of cells (the usual case) index a plain array of those cells: no
    // hashing, and each bucket is exactly one cell. Scattered items fall back to a hashed table, where a
    // bucket may hold several cells.
    bool dense = false;
    bool sortsRuns = false;
    int denseX0 = 0;
    int denseZ0 = 0;
    int denseWidth = 0;
    int denseDepth = 0;
    uint32_t mask = 0;
    size_t slotCount = 0;
    std::vector<CellRange> ranges;
    // Slots ordered by bucket; bucketStart[b] .. bucketStart[b + 1] is bucket b.
    std::vector<Slot> slots;
    std::vector<int> bucketStart;
    std::vector<int> bucketFill;
    // For sorted runs: the items by category and low x, and the sort's keys.
    struct SortKey {
        uint64_t key = 0;
        int item = 0;
    };
    std::vector<int> order;
    std::vector<SortKey> sortKeys;
    std::vector<SortKey> sortScratch;
    std::vector<int> oversized;
    // Each item's filter, for the oversized items' pairs.
    std::vector<Filter> itemFilters;
};

template <bool kDense, typename Visit>
void UniformGrid::WalkCellPairs(Visit& visit) const {
    const int buckets = static_cast<int>(bucketStart.size()) - 1;
    for (int b = 0; b < buckets; ++b) {
        const int end = bucketStart[static_cast<size_t>(b) + 1];
        for (int p = bucketStart[static_cast<size_t>(b)]; p < end; ++p) {
            const Slot& first = slots[static_cast<size_t>(p)];
            // The tests are combined without branches and the pair visited on one: a crowd packed into a few
            // cells makes each test close to a coin toss.
            for (int q = p + 1; q < end; ++q) {
                const Slot& second = slots[static_cast<size_t>(q)];
                if (SlotsMeet<kDense>(first, second)) visit(first.item, second.item);
            }
        }
    }
}

template <bool kDense, typename Visit>
void UniformGrid::WalkSortedCellPairs(Visit& visit) const {
    // Where the group of one category that starts at `begin` ends, and what its items' masks allow.
    const auto groupFrom = [&](const int begin, const int end, uint32_t& masks) {
        const uint32_t category = slots[static_cast<size_t>(begin)].filter.category;
        masks = 0;
        int last = begin;
        for (; last < end && slots[static_cast<size_t>(last)].filter.category == category; ++last)
            masks |= slots[static_cast<size_t>(last)].filter.mask;
        return last;
    };
    const auto before = [](const Slot& a, const Slot& b) {
        return a.box.min.x < b.box.min.x || (a.box.min.x == b.box.min.x && a.item < b.item);
    };
    const int buckets = static_cast<int>(bucketStart.size()) - 1;
    for (int b = 0; b < buckets; ++b) {
        const int end = bucketStart[static_cast<size_t>(b) + 1];
        uint32_t masksA = 0;
        for (int a0 = bucketStart[static_cast<size_t>(b)], a1; a0 < end; a0 = a1) {
            a1 = groupFrom(a0, end, masksA);
            const uint32_t categoryA = slots[static_cast<size_t>(a0)].filter.category;
            // Within the group: nothing past the first item that starts after one ends reaches back to it.
            if ((masksA & categoryA) != 0)
                for (int p = a0; p < a1; ++p) {
                    const Slot& first = slots[static_cast<size_t>(p)];
                    for (int q = p + 1; q < a1; ++q) {
                        const Slot& second = slots[static_cast<size_t>(q)];
                        if (second.box.min.x > first.box.max.x) break;
                        if (SlotsMeet<kDense>(first, second)) visit(first.item, second.item);
                    }
                }
            // Against each later group: the two sorted lists are merged, and each item, reached in turn,
            // meets the other list's items from where it stands until they start past its end; a pair is then
            // met once, from the one of the two that comes first.
            uint32_t masksB = 0;
            for (int b0 = a1, b1; b0 < end; b0 = b1) {
                b1 = groupFrom(b0, end, masksB);
                const uint32_t categoryB = slots[static_cast<size_t>(b0)].filter.category;
                if ((masksA & categoryB) == 0 && (masksB & categoryA) == 0) continue;
                int i = a0;
                int j = b0;
                while (i < a1 && j < b1) {
                    const bool fromA = before(slots[static_cast<size_t>(i)], slots[static_cast<size_t>(j)]);
                    const Slot& first = slots[static_cast<size_t>(fromA ? i : j)];
                    const int otherEnd = fromA ? b1 : a1;
                    for (int q = fromA ? j : i; q < otherEnd; ++q) {
                        const Slot& second = slots[static_cast<size_t>(q)];
                        if (second.box.min.x > first.box.max.x) break;
                        if (SlotsMeet<kDense>(first, second)) visit(first.item, second.item);
                    }
                    (fromA ? i : j) += 1;
                }
            }
        }
    }
}

template <typename Visit>
void UniformGrid::ForEachOverlappingPair(const std::vector<Aabb>& bounds, Visit&& visit) const {
    if (dense)
        sortsRuns ? WalkSortedCellPairs<true>(visit) : WalkCellPairs<true>(visit);
    else
        sortsRuns ? WalkSortedCellPairs<false>(visit) : WalkCellPairs<false>(visit);
    const int count = itemCount();
    for (const int big : oversized)
        for (int other = 0; other < count; ++other) {
            if (other == big) continue;
            // A pair of two oversized items is visited from the lower one.
            if (ranges[static_cast<size_t>(other)].oversized && other < big) continue;
            if ((itemFilters[static_cast<size_t>(big)].mask &
                 itemFilters[static_cast<size_t>(other)].category) == 0)
                continue;
            if (!bounds[static_cast<size_t>(big)].Overlaps(bounds[static_cast<size_t>(other)])) continue;
            visit(big, other);
        }
}

}  // namespace wb
