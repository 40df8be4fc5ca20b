#include "platform/physics/UniformGrid.h"

#include <cmath>

#include "platform/core/Assert.h"

namespace wb {

namespace {

// Cell coordinates are clamped so that absurd positions cannot overflow the range arithmetic.
constexpr float kMaxCell = 1 << 24;

uint32_t TableSizeFor(size_t entries) {
    uint32_t size = 64;
    while (size < entries * 2) size <<= 1;
    return size;
}

}  // namespace

void UniformGrid::SetCellSize(float newSize) {
    WB_ASSERT(newSize > 0.0f, "grid cells need a positive size");
    size = newSize;
    inverseSize = 1.0f / newSize;
}

int UniformGrid::CellOf(float coordinate) const {
    float cell = std::floor(coordinate * inverseSize);
    if (!(cell >= -kMaxCell)) cell = -kMaxCell;  // also catches NaN
    if (cell > kMaxCell) cell = kMaxCell;
    return static_cast<int>(cell);
}

UniformGrid::CellRange UniformGrid::RangeOf(const Aabb& box) const {
    CellRange range;
    range.x0 = CellOf(box.min.x);
    range.z0 = CellOf(box.min.z);
    range.x1 = CellOf(box.max.x);
    range.z1 = CellOf(box.max.z);
    if (range.x1 < range.x0) range.x1 = range.x0;
    if (range.z1 < range.z0) range.z1 = range.z0;
    return range;
}

void UniformGrid::Build(const std::vector<Aabb>& bounds, const std::vector<Filter>& filters) {
    WB_ASSERT(filters.size() == bounds.size(), "one filter per item");
    const size_t count = bounds.size();
    itemFilters.assign(filters.begin(), filters.end());
    ranges.resize(count);
    entries.clear();
    oversized.clear();
    for (size_t i = 0; i < count; ++i) {
        CellRange& range = ranges[i];
        range = RangeOf(bounds[i]);
        const int64_t cells =
            (static_cast<int64_t>(range.x1) - range.x0 + 1) * (static_cast<int64_t>(range.z1) - range.z0 + 1);
        if (cells > kMaxCellsPerItem) {
            range.oversized = true;
            oversized.push_back(static_cast<int>(i));
            continue;
        }
        for (int x = range.x0; x <= range.x1; ++x)
            for (int z = range.z0; z <= range.z1; ++z) entries.push_back({x, z, static_cast<int>(i), 0});
    }

    const uint32_t tableSize = TableSizeFor(entries.size());
    mask = tableSize - 1;
    bucketStart.assign(tableSize + 1, 0);
    for (Entry& e : entries) {
        e.bucket = BucketOf(e.x, e.z);
        ++bucketStart[e.bucket + 1];
    }
    for (uint32_t b = 0; b < tableSize; ++b) bucketStart[b + 1] += bucketStart[b];
    bucketFill.assign(bucketStart.begin(), bucketStart.end() - 1);
    sorted.resize(entries.size());
    placed.resize(entries.size());
    // Entries come in item order, so the items' bounds and ranges are read in order too.
    for (const Entry& e : entries) {
        const auto at = static_cast<size_t>(bucketFill[e.bucket]++);
        const auto item = static_cast<size_t>(e.item);
        sorted[at] = e;
        placed[at] = {bounds[item], ranges[item].x0, ranges[item].z0, filters[item]};
    }
}

}  // namespace wb
