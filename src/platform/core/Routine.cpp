#include "platform/core/Routine.h"

#include <algorithm>
#include <array>
#include <new>

namespace wb {

namespace {

// Frames are kept in classes of 64 bytes up to 4 KiB; a larger frame (a routine with big locals) goes
// straight to the heap.
constexpr std::size_t kFrameGranule = 64;
constexpr std::size_t kFrameClasses = 64;
constexpr std::size_t kFirstFramesPerBlock = 32;

struct FreeFrame {
    FreeFrame* next;
};

struct FramePool {
    std::array<FreeFrame*, kFrameClasses> spare{};
    // Frames of each class made so far, spare or in use.
    std::array<std::size_t, kFrameClasses> made{};
    int spareCount = 0;
};

FramePool& Frames() {
    static FramePool pool;
    return pool;
}

std::size_t ClassOf(const std::size_t size) { return (size + kFrameGranule - 1) / kFrameGranule - 1; }

}  // namespace

namespace detail {

void* RoutineFrames::Allocate(const std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kFrameClasses) return ::operator new(size);
    FramePool& pool = Frames();
    if (FreeFrame* frame = pool.spare[sizeClass]) {
        pool.spare[sizeClass] = frame->next;
        --pool.spareCount;
        return frame;
    }
    // A class met for the first time, or spent: a block of frames at once, half as many again as the class
    // has, so that a crowd whose routines climb to a new peak now and then (a thousand enemies each with
    // its own) reaches its size in a few blocks early on instead of one every few hundred frames.
    const std::size_t frameBytes = (sizeClass + 1) * kFrameGranule;
    const std::size_t frames = std::max(kFirstFramesPerBlock, pool.made[sizeClass] / 2);
    pool.made[sizeClass] += frames;
    auto* block = static_cast<unsigned char*>(::operator new(frameBytes * frames));
    for (std::size_t i = frames - 1; i > 0; --i) {
        pool.spare[sizeClass] = new (block + i * frameBytes) FreeFrame{pool.spare[sizeClass]};
        ++pool.spareCount;
    }
    return block;
}

void RoutineFrames::Free(void* const frame, const std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    FramePool& pool = Frames();
    pool.spare[sizeClass] = new (frame) FreeFrame{pool.spare[sizeClass]};
    ++pool.spareCount;
}

int RoutineFrames::spareCount() { return Frames().spareCount; }

}  // namespace detail

}  // namespace wb
