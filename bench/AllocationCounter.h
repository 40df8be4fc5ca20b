#pragma once

#include <atomic>
#include <cstddef>

namespace wb::bench {

// Counts every global operator new in this program, so a benchmark can report heap allocations per frame.
struct AllocationCounter {
    static inline std::atomic<long long> allocations{0};
    static long long Now() { return allocations.load(std::memory_order_relaxed); }
};

}  // namespace wb::bench
