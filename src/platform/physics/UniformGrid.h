#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"

namespace wb {

// Broad phase: square cells in the ground plane (x/z; the game is flat, so height would only split
// columns that are nearly empty), hashed into a table so the world needs no bounds. Rebuilt from the
// items' bounds each step with a counting sort, so it allocates only while its buffers grow. Items that
// span too many cells (a huge trigger) are kept apart and paired with everything.
class UniformGrid {
public:
    explicit UniformGrid(float cellSize = 4.0f) { SetCellSize(cellSize); }

    void SetCellSize(float size);
    float cellSize() const { return size; }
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
    // Every item whose bounds overlap the box, each once, and the oversized ones always: a walk of cells
    // tests the bounds of the last Build, a query wider than the table scans `bounds` (the items' own). A
    // caller whose items moved since widens the box by as much.
    template <typename Visit>
    void Query(const Aabb& box, const std::vector<Aabb>& bounds, Visit&& visit) const;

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
    struct Entry {
        int x = 0;
        int z = 0;
        int item = 0;
        uint32_t bucket = 0;
    };

    CellRange RangeOf(const Aabb& box) const;
    int CellOf(float coordinate) const;
    uint32_t BucketOf(int x, int z) const {
        return ((static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(z) * 19349663u)) & mask;
    }

    float size = 4.0f;
    float inverseSize = 0.25f;
    uint32_t mask = 0;
    std::vector<CellRange> ranges;
    std::vector<Entry> entries;
    // Entries ordered by bucket; bucketStart[b] .. bucketStart[b + 1] is bucket b.
    std::vector<Entry> sorted;
    // Beside each sorted entry, its item's bounds and first cell: the pair walk reads them in the order it
    // walks rather than jumping to each item's own record.
    struct Placed {
        Aabb box;
        int x0 = 0;
        int z0 = 0;
        Filter filter;
    };
    std::vector<Placed> placed;
    std::vector<int> bucketStart;
    std::vector<int> bucketFill;
    std::vector<int> oversized;
    // Each item's filter, for the oversized items' pairs.
    std::vector<Filter> itemFilters;
};

template <typename Visit>
void UniformGrid::ForEachOverlappingPair(const std::vector<Aabb>& bounds, Visit&& visit) const {
    const int buckets = static_cast<int>(bucketStart.size()) - 1;
    for (int b = 0; b < buckets; ++b) {
        const int end = bucketStart[static_cast<size_t>(b) + 1];
        for (int p = bucketStart[static_cast<size_t>(b)]; p < end; ++p) {
            const Entry& first = sorted[static_cast<size_t>(p)];
            const Placed& firstPlaced = placed[static_cast<size_t>(p)];
            const uint32_t firstMask = firstPlaced.filter.mask;
            for (int q = p + 1; q < end; ++q) {
                const Entry& second = sorted[static_cast<size_t>(q)];
                if (second.x != first.x || second.z != first.z) continue;  // another cell in this bucket
                const Placed& secondPlaced = placed[static_cast<size_t>(q)];
                if ((firstMask & secondPlaced.filter.category) == 0) continue;
                // Reported only from the lowest cell the two share.
                if (first.x != std::max(firstPlaced.x0, secondPlaced.x0) ||
                    first.z != std::max(firstPlaced.z0, secondPlaced.z0))
                    continue;
                if (!firstPlaced.box.Overlaps(secondPlaced.box)) continue;
                visit(first.item, second.item);
            }
        }
    }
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

template <typename Visit>
void UniformGrid::Query(const Aabb& box, const std::vector<Aabb>& bounds, Visit&& visit) const {
    const CellRange range = RangeOf(box);
    const int64_t cells =
        (static_cast<int64_t>(range.x1) - range.x0 + 1) * (static_cast<int64_t>(range.z1) - range.z0 + 1);
    // A query wider than the table is cheaper as a plain scan.
    if (cells > static_cast<int64_t>(entries.size()) + 16) {
        for (int item = 0; item < itemCount(); ++item)
            if (bounds[static_cast<size_t>(item)].Overlaps(box)) visit(item);
        return;
    }
    if (!entries.empty())
        for (int x = range.x0; x <= range.x1; ++x)
            for (int z = range.z0; z <= range.z1; ++z) {
                const uint32_t b = BucketOf(x, z);
                const int end = bucketStart[b + 1];
                for (int p = bucketStart[b]; p < end; ++p) {
                    const Entry& e = sorted[static_cast<size_t>(p)];
                    if (e.x != x || e.z != z) continue;
                    const Placed& where = placed[static_cast<size_t>(p)];
                    // Reported only from the lowest cell the item shares with the box.
                    if (x != std::max(range.x0, where.x0) || z != std::max(range.z0, where.z0)) continue;
                    if (!where.box.Overlaps(box)) continue;
                    visit(e.item);
                }
            }
    for (const int big : oversized) visit(big);
}

}  // namespace wb
