#include "platform/physics/UniformGrid.h"

#include <cstring>
#include <limits>

#include "platform/core/Assert.h"
#include "platform/physics/BufferRoom.h"
#include "platform/physics/RadixSort.h"

namespace wb {

namespace {

// A power of two, so size - 1 works as a bit mask, and at least twice the entries: 100 entries
// give 256 buckets.
uint32_t TableSizeFor(size_t entries) {
    uint32_t size = 64;
    while (size < entries * 2) size <<= 1;
    return size;
}

// A float's bits as an unsigned number in the float's order (negatives flipped whole, positives only in
// the sign), so that an integer sort orders the floats.
uint32_t OrderedBits(const float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

}  // namespace

void UniformGrid::SetCellSize(float newSize) {
    WB_ASSERT(newSize > 0.0f, "grid cells need a positive size");
    size = newSize;
    inverseSize = 1.0f / newSize;
}

void UniformGrid::Build(const std::vector<Aabb>& bounds, const std::vector<Filter>& filters) {
    WB_ASSERT(filters.size() == bounds.size(), "one filter per item");
    const size_t count = bounds.size();
    MakeRoom(ranges, count);
    ranges.resize(count);
    oversized.clear();
    size_t total = 0;
    int x0 = std::numeric_limits<int>::max();
    int z0 = std::numeric_limits<int>::max();
    int x1 = std::numeric_limits<int>::min();
    int z1 = std::numeric_limits<int>::min();
    for (size_t i = 0; i < count; ++i) {
        // Field by field: a whole range put together on the stack and copied would be read back as one
        // piece just after its parts were stored, which stalls.
        const CellRange found = RangeOf(bounds[i]);
        CellRange& range = ranges[i];
        range.x0 = found.x0;
        range.z0 = found.z0;
        range.x1 = found.x1;
        range.z1 = found.z1;
        range.oversized = false;
        const int64_t cells =
            (static_cast<int64_t>(range.x1) - range.x0 + 1) * (static_cast<int64_t>(range.z1) - range.z0 + 1);
        if (cells > kMaxCellsPerItem) {
            range.oversized = true;
            oversized.push_back(static_cast<int>(i));
            continue;
        }
        total += static_cast<size_t>(cells);
        x0 = std::min(x0, range.x0);
        z0 = std::min(z0, range.z0);
        x1 = std::max(x1, range.x1);
        z1 = std::max(z1, range.z1);
    }
    slotCount = total;
    // Only the oversized items' pairs read the filters by item.
    if (oversized.empty())
        itemFilters.clear();
    else {
        MakeRoom(itemFilters, count);
        itemFilters.assign(filters.begin(), filters.end());
    }

    // The dense array when it is no bigger than the hashed table would be.
    const uint32_t tableSize = TableSizeFor(total);
    mask = tableSize - 1;
    const int64_t denseCells =
        total == 0 ? 0 : (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(z1) - z0 + 1);
    dense = total > 0 && denseCells <= static_cast<int64_t>(tableSize);
    if (dense) {
        denseX0 = x0;
        denseZ0 = z0;
        denseWidth = x1 - x0 + 1;
        denseDepth = z1 - z0 + 1;
    }
    const size_t buckets = dense ? static_cast<size_t>(denseCells) : tableSize;

    // A counting sort by bucket: count, prefix sums, scatter. The scatter is stable, so each bucket holds
    // its items in the order they are visited: item order (their bounds then read in order) or by low x.
    MakeRoom(bucketStart, buckets + 1);
    MakeRoom(bucketFill, buckets);
    MakeRoom(slots, total);
    bucketStart.assign(buckets + 1, 0);
    for (const CellRange& range : ranges) {
        if (range.oversized) continue;
        for (int x = range.x0; x <= range.x1; ++x)
            for (int z = range.z0; z <= range.z1; ++z) ++bucketStart[static_cast<size_t>(BucketOf(x, z)) + 1];
    }
    for (size_t b = 0; b < buckets; ++b) bucketStart[b + 1] += bucketStart[b];
    bucketFill.assign(bucketStart.begin(), bucketStart.end() - 1);
    slots.resize(total);
    // The scatter keeps the order it visits items in, so visiting them by low x sorts every run.
    if (sortsRuns) {
        MakeRoom(sortKeys, count);
        MakeRoom(order, count);
        MakeRoom(sortScratch, count);
        sortKeys.resize(count);
        // By category, then by low x: each run then holds one sorted group per category, and the pair walk
        // passes over two groups whose filters never meet (a layer that does not meet itself, the hero's
        // shots of a crowd) without a test. The sort is stable and the items are put in in order, so ties
        // keep item order.
        for (size_t i = 0; i < count; ++i)
            sortKeys[i] = {(static_cast<uint64_t>(filters[i].category) << 32) | OrderedBits(bounds[i].min.x),
                           static_cast<int>(i)};
        RadixSortBy(sortKeys, sortScratch, [](const SortKey& key) { return key.key; });
        order.resize(count);
        for (size_t k = 0; k < count; ++k) order[k] = sortKeys[k].item;
    }
    for (size_t k = 0; k < count; ++k) {
        const size_t i = sortsRuns ? static_cast<size_t>(order[k]) : k;
        const CellRange& range = ranges[i];
        if (range.oversized) continue;
        Slot slot{bounds[i], 0, 0, range.x0, range.z0, filters[i], static_cast<int>(i)};
        for (int x = range.x0; x <= range.x1; ++x)
            for (int z = range.z0; z <= range.z1; ++z) {
                slot.x = x;
                slot.z = z;
                slots[static_cast<size_t>(bucketFill[static_cast<size_t>(BucketOf(x, z))]++)] = slot;
            }
    }
}

size_t UniformGrid::Query(const Aabb& box, const std::vector<Aabb>& bounds, std::vector<int>& items) const {
    size_t count = 0;
    // Room for `more` after what was found; growing only, so the buffer's slack is never rewritten.
    const auto reserve = [&](const size_t more) {
        if (items.size() < count + more) items.resize(std::max(count + more, items.size() * 2));
    };
    const CellRange range = RangeOf(box);
    const int64_t cells =
        (static_cast<int64_t>(range.x1) - range.x0 + 1) * (static_cast<int64_t>(range.z1) - range.z0 + 1);
    // A query wider than the table is cheaper as a plain scan.
    if (cells > static_cast<int64_t>(slotCount) + 16) {
        reserve(bounds.size());
        for (int item = 0; item < itemCount(); ++item)
            if (bounds[static_cast<size_t>(item)].Overlaps(box)) items[count++] = item;
        return count;
    }
    // One run of slots of column x: in the dense array the cells of a column, all in the box's range; in a
    // hashed bucket cell (x, z) alone, perhaps mixed with other cells' slots, which `z` tells apart.
    const auto scan = [&](const int begin, const int end, const int x, const int* z) {
        // Room for the whole run, so the tests combine without branches: whether a slot passes is close to
        // a coin toss, which a branch per test would mispredict.
        reserve(static_cast<size_t>(end - begin));
        int* out = items.data();
        // A slot's cell is never below its item's first cell, so "this is the lowest cell the item shares
        // with the box" is: the item starts here, or the box does.
        const bool firstColumn = x == range.x0;
        for (int p = begin; p < end; ++p) {
            const Slot& slot = slots[static_cast<size_t>(p)];
            unsigned take = (slot.x0 == x) | firstColumn;
            take &= (slot.z0 == slot.z) | (slot.z == range.z0);
            if (z) take &= (slot.x == x) & (slot.z == *z);
            take &= slot.box.min.x <= box.max.x;
            take &= box.min.x <= slot.box.max.x;
            take &= slot.box.min.y <= box.max.y;
            take &= box.min.y <= slot.box.max.y;
            take &= slot.box.min.z <= box.max.z;
            take &= box.min.z <= slot.box.max.z;
            out[count] = slot.item;
            count += take;
        }
    };
    if (dense) {
        const int zLow = std::max(range.z0, denseZ0);
        const int zHigh = std::min(range.z1, denseZ0 + denseDepth - 1);
        const int xLow = std::max(range.x0, denseX0);
        const int xHigh = std::min(range.x1, denseX0 + denseWidth - 1);
        if (zLow <= zHigh)
            for (int x = xLow; x <= xHigh; ++x) {
                const auto column = static_cast<size_t>(x - denseX0) * static_cast<size_t>(denseDepth);
                scan(bucketStart[column + static_cast<size_t>(zLow - denseZ0)],
                     bucketStart[column + static_cast<size_t>(zHigh - denseZ0) + 1], x, nullptr);
            }
    } else if (slotCount > 0) {
        for (int x = range.x0; x <= range.x1; ++x)
            for (int z = range.z0; z <= range.z1; ++z) {
                const int b = BucketOf(x, z);
                scan(bucketStart[static_cast<size_t>(b)], bucketStart[static_cast<size_t>(b) + 1], x, &z);
            }
    }
    reserve(oversized.size());
    for (const int big : oversized) items[count++] = big;
    return count;
}

}  // namespace wb
