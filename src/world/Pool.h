#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace wb {

// Where a reused pool entry waits until its user places it.
inline constexpr Vector3 kPoolParkingPosition{100.0f, 100.0f, 100.0f};

// The copies of one template, made at load under their home object and handed out again and again. `T` is
// GameObject or the component the pool hands out. An entry is free while it is out of play (it or one of
// its parents is switched off); a user gives it back by deactivating it.
template <typename T>
class Pool {
public:
    // How a reused entry comes back: moved out of the way, or left where it was (effects the pool switches
    // on at once, where the caller then places them).
    enum class Reuse { Parked, InPlace };

    Template prefab;
    // How many copies Fill makes.
    int count = 0;

    Pool() = default;
    Pool(Template _prefab, const int _count) : prefab(std::move(_prefab)), count(_count) {}

    // Makes `count` deactivated copies under `_home`, where copies made later go too.
    void Fill(Transform& _home) {
        home = &_home;
        entries.reserve(entries.size() + static_cast<std::size_t>(count));
        for (int n = 0; n < count; ++n) AppendInactive();
    }

    // Makes deactivated copies until the pool holds at least `copies`, so that what a run can need at
    // once is made before play and play never grows the pool. Only after Fill.
    void Reserve(const std::size_t copies) {
        if (entries.size() >= copies || !prefab) return;
        entries.reserve(copies);
        while (entries.size() < copies) AppendInactive();
    }

    // A pool that runs out adds this share of its size at once (at least the copy asked for).
    static constexpr std::size_t kGrowthDivisor = 4;

    // The free entry with the lowest position, still inactive (parked unless `reuse` says otherwise); when
    // none is free, a new active copy appended at the end and left where the template built it, if
    // `mayGrow`; otherwise null. A pool that ran out once in play is likely to run out again as the need
    // climbs, and each growth is a burst of allocations: so behind the copy handed out it also makes
    // inactive spares, a quarter of its size (none while it holds fewer than four), and a need that keeps
    // climbing grows it only a few times in a whole run.
    T* Take(const bool mayGrow, const Reuse reuse = Reuse::Parked) {
        for (T* entry : entries) {
            if (ObjectOf(*entry).activeInHierarchy()) continue;
            if (reuse == Reuse::Parked) ObjectOf(*entry).transform().SetPosition(kPoolParkingPosition);
            return entry;
        }
        if (!mayGrow || !prefab) return nullptr;
        const std::size_t grown = entries.size() + 1 + entries.size() / kGrowthDivisor;
        T* entry = MakeUntracked();
        ObjectOf(*entry).SetActive(true);
        entries.push_back(entry);
        while (entries.size() < grown) AppendInactive();
        return entry;
    }

    // A copy under the home object, as it comes from the template, that the pool does not hold.
    T* MakeUntracked() const {
        WB_ASSERT(prefab, "a pool holds a template without a builder");
        WB_ASSERT(home != nullptr, "a pool makes copies only after Fill has given it its home");
        GameObject& copy = prefab.Instantiate(home->gameObject().scene(), home);
        if constexpr (std::is_same_v<T, GameObject>) {
            return &copy;
        } else {
            T* typed = copy.GetComponent<T>();
            // The content loader checks this first; reaching it means a template was built by hand wrongly.
            WB_ASSERT(typed != nullptr, (std::string("pool template \"") + prefab.name() +
                                         "\" lacks the component its pool hands out")
                                            .c_str());
            return typed;
        }
    }

    // The copies, in the order a take scans them.
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    T* operator[](const std::size_t position) const { return entries[position]; }
    T* front() const { return entries.front(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    void AppendInactive() {
        T* entry = MakeUntracked();
        ObjectOf(*entry).SetActive(false);
        entries.push_back(entry);
    }

    static GameObject& ObjectOf(T& entry) {
        if constexpr (std::is_same_v<T, GameObject>)
            return entry;
        else
            return entry.gameObject();
    }

    Transform* home = nullptr;
    std::vector<T*> entries;
};

}  // namespace wb
