#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace wb {

namespace {

// Frame times such as 1/60 do not add up exactly in binary; a wake time met within a microsecond counts
// as met, so a 1.5 s wait at 60 frames per second ends on frame 90, not 91.
constexpr double kWakeTolerance = 1e-6;
// Entries made with the scheduler, more than a run of the game keeps waiting at once, so that play does
// not meet a new peak that allocates.
constexpr std::size_t kEntriesMadeAtStart = 256;

}  // namespace

RoutineScheduler::RoutineScheduler(const Time& clock) : clock(clock) {
    entries.reserve(kEntriesMadeAtStart);
    spare.reserve(kEntriesMadeAtStart);
    while (made < kEntriesMadeAtStart) {
        spare.push_back(std::make_unique<Entry>());
        ++made;
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries)
        if (e->handle) e->handle.destroy();
}

std::unique_ptr<RoutineScheduler::Entry> RoutineScheduler::TakeSpare() {
    if (spare.empty()) {
        // A new peak: room for one more in each list, grown geometrically.
        ++made;
        if (entries.capacity() < made) entries.reserve(2 * made);
        if (spare.capacity() < made) spare.reserve(2 * made);
        return std::make_unique<Entry>();
    }
    std::unique_ptr<Entry> fresh = std::move(spare.back());
    spare.pop_back();
    *fresh = Entry{};
    return fresh;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    std::unique_ptr<Entry> fresh = TakeSpare();
    Entry& entry = *fresh;
    entry.id = nextId++;
    entry.owner = &owner;
    ++owner.routinesHeld;
    entry.handle = routine.Release();
    entries.push_back(std::move(fresh));
    const RoutineHandle handle{entry.id};
    ++resumeDepth;
    Advance(entry);
    --resumeDepth;
    return handle;
}

// A routine that finished within its first step is no longer running, so the awaiting one goes on
// without suspending.
bool detail::RoutineAwaiter::await_ready() const { return !scheduler->IsRunning(RoutineHandle{routine}); }

bool RoutineScheduler::Advance(Entry& entry) {
    // Clears the old wait first, which also drops its predicate and whatever that captured.
    entry.handle.promise().wait = RoutineWait{};
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    if (entry.stopped || entry.handle.done()) {
        // Both values are read before Release, which sets stopped and would make a finished
        // routine look like a stopped one.
        const bool finished = !entry.stopped;
        const uint64_t id = entry.id;
        Release(entry);
        if (finished) WakeWaitersOf(id);
        return false;
    }
    File(entry);
    return true;
}

void RoutineScheduler::WakeWaitersOf(uint64_t finished) {
    // Index loop: the waiters may start routines of their own.
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (entry.stopped || entry.running || !entry.handle) continue;
        const RoutineWait& wait = entry.handle.promise().wait;
        // Advance can finish this waiter too and call back in here, so a chain of nested routines
        // unwinds within one frame.
        if (wait.kind == RoutineWait::Kind::Routine && wait.routine == finished) Advance(entry);
    }
}

// Wait(1.5f) begun at time 10 in frame 600 gets wake time 11.5 and wake frame 601.
void RoutineScheduler::File(Entry& entry) {
    const RoutineWait& wait = entry.handle.promise().wait;
    entry.wakeFrame = clock.frameCount + 1;
    entry.wakeTime = wait.kind == RoutineWait::Kind::Seconds ? clock.time + wait.seconds : 0.0;
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    // Even a wait of 0 or a predicate that already holds is put off to the next frame, so a
    // routine cannot loop within one Resume.
    if (entry.wakeFrame > clock.frameCount) return false;
    const RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds: return clock.time + kWakeTolerance >= entry.wakeTime;
        case RoutineWait::Kind::Until: return wait.predicate();
        // Normally woken the moment it finishes; this catches a routine that was stopped instead.
        case RoutineWait::Kind::Routine: return !IsRunning(RoutineHandle{wait.routine});
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::None: return true;
    }
    return true;
}

void RoutineScheduler::Resume() {
    ++resumeDepth;
    // Routines started while resuming have already run their first steps; they wait for a later frame.
    const size_t due = entries.size();
    for (size_t i = 0; i < due; ++i) {
        Entry& entry = *entries[i];
        if (entry.stopped || entry.running || !IsDue(entry)) continue;
        Advance(entry);
    }
    --resumeDepth;
    Compact();
}

void RoutineScheduler::Release(Entry& entry) {
    // A running routine is released twice: when stopped, and again once its body is back at a wait.
    if (!entry.stopped) --entry.owner->routinesHeld;
    entry.stopped = true;
    if (entry.running) return;  // destroyed by Advance once the body is back at a wait
    if (entry.handle) entry.handle.destroy();
    entry.handle = {};
    entry.owner = nullptr;
}

// Ids start at 1 and are not reused, so an empty or outdated handle matches nothing. Waiters are
// not woken here; IsDue lets them go on in a later Resume.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries)
        if (e->id == handle.id && !e->stopped) Release(*e);
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.routinesHeld == 0) return;
    for (auto& e : entries)
        if (e->owner == &owner && !e->stopped) Release(*e);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->stopped; });
}

int RoutineScheduler::CountOf(const Component& owner) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const auto& e) { return e->owner == &owner && !e->stopped; }));
}

int RoutineScheduler::count() const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->stopped; }));
}

void RoutineScheduler::Compact() {
    // An outer Resume or Start still holds indices or references into the list.
    if (resumeDepth > 0) return;
    auto keep = entries.begin();
    // Keeps the order of starting: from A, stopped B, C, entry B goes to spare and C moves into
    // the second slot.
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if ((*it)->stopped && !(*it)->running) {
            spare.push_back(std::move(*it));
        } else {
            if (keep != it) *keep = std::move(*it);
            ++keep;
        }
    }
    entries.erase(keep, entries.end());
}

}  // namespace wb
