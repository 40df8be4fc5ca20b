#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace wb {

class Component;
struct Time;

// Holds every suspended routine of a scene and resumes them in the routine phase of each frame. The
// engine's own: game code starts and stops routines through Component, and the build keeps this header
// out of its reach.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    // Resumes the routines that are due in this frame, in the order they were started.
    void Resume();
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    int CountOf(const Component& owner) const;
    int count() const;

private:
    struct Entry {
        uint64_t id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        double wakeTime = 0.0;
        int wakeFrame = 0;
        bool running = false;
        bool stopped = false;
    };
    // Runs the routine up to its next wait; returns false once it has finished or was stopped meanwhile.
    bool Advance(Entry& entry);
    // A routine has just finished: those waiting for it go on at once, in the same frame.
    void WakeWaitersOf(uint64_t finished);
    void File(Entry& entry);
    bool IsDue(const Entry& entry) const;
    void Release(Entry& entry);
    void Compact();
    // A spare entry, made only when every entry made so far is in use.
    std::unique_ptr<Entry> TakeSpare();

    const Time& clock;
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::unique_ptr<Entry>> spare;
    // Entries made so far; `entries` and `spare` keep room for all of them, so moving one between the
    // two never allocates.
    std::size_t made = 0;
    uint64_t nextId = 1;
    int resumeDepth = 0;
};

}  // namespace wb
