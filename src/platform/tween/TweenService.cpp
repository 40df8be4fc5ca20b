/*
 * Moves values over time for game objects, keeping each tween's state in a pooled, reusable slot.
 * The public helpers fill a free slot through Make and list its index in `running`; Advance then
 * steps the listed slots, and a table row chosen by the tween's kind reads the start value and
 * writes the results. Ending a tween marks its slot dead and raises its generation, which cuts off
 * old handles, while the index stays listed. CompactWhenIdle later drops the callbacks and hands
 * the slot back, but not while `busyDepth` shows that callbacks may be running. Callbacks can
 * therefore make and kill tweens in the middle of a pass.
 */
#include "platform/tween/TweenService.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace wb {

namespace {

// Frame times such as 1/60 do not add up exactly in binary; an end met within a microsecond counts as
// met, so a 0.5 s tween at 60 frames per second ends on frame 30, as a 0.5 s routine wait does.
constexpr double kTimeTolerance = 1e-6;

// Gives a reference into `v`, so callers can write through it. 0 is x and 1 is y; every other
// number lands on z.
float& AxisOf(Vector3& v, const int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Takes its own copy because AxisOf needs a modifiable vector, which the temporary returned by
// position() is not.
float AxisValue(Vector3 v, const int axis) { return AxisOf(v, axis); }

// Works on a copy, so the other two axes come back exactly as they were passed in.
Vector3 WithAxis(Vector3 v, const int axis, const float value) {
    AxisOf(v, axis) = value;
    return v;
}

}  // namespace

// The numeric value is the index into the table in RowOf. A new kind needs a row at the same place
// there, and the size check there must name whichever kind is last.
enum class TweenService::Kind : uint8_t {
    Position,
    LocalPosition,
    PositionAxis,
    LocalPositionAxis,
    LocalScale,
    Rotation,
    LocalRotation,
    LocalAxisRotation,
    FloatProperty,
    FloatValue,
    VectorValue,
};

// The whole state of one tween. Slots are allocated one by one, so a reference held by Step stays
// valid when a callback makes a tween and the list of slots grows.
struct TweenService::Slot {
    // Carried over when the slot is reused and raised when its tween ends; a handle matches only
    // while the two numbers agree.
    uint32_t generation = 0;
    // False from the moment the tween ends, though its index can stay in `running` until the next
    // compaction.
    bool live = false;
    // Set once the delay is over and the start value is fixed; from then on SetDelay has no
    // effect.
    bool started = false;
    // The start value was given by From or Value, so `begin` must not overwrite it with the
    // target's current one.
    bool hasFrom = false;
    Kind kind = Kind::FloatValue;
    // The owner by which Kill(GameObject&) and CountOf find the tween. Not owned by the slot.
    GameObject* target = nullptr;
    Transform* transform = nullptr;
    // Fades reach their graphic through these two, so no callback object is needed.
    void* object = nullptr;
    FloatGetter get = nullptr;
    FloatSetter set = nullptr;
    int axis = 0;
    float duration = 0.0f;
    // Seconds still to wait. It drops below zero for a moment in Step, which turns the excess into
    // playing time.
    double delayLeft = 0.0;
    // Playing time since the delay ended, summed over all cycles and not reset at a cycle's end.
    double elapsed = 0.0;
    Ease ease = Ease::Unset;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Start and end values; which pair is used depends on the kind.
    float fromFloat = 0.0f;
    float toFloat = 0.0f;
    Vector3 fromVector;
    Vector3 toVector;
    Quaternion fromRotation;
    Quaternion toRotation;
    // For RotateAroundLocalAxis: the axis in local axes and the whole angle.
    Vector3 turnAxis;
    float turnDegrees = 0.0f;
    std::function<void(float)> floatSink;
    std::function<void(Vector3)> vectorSink;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

// Which start value From takes for a kind.
enum class TweenService::FromValue : uint8_t { None, Float, Vector };

// What each kind does at its three moments. Rows are in the order of Kind; RowOf checks it.
struct TweenService::KindRow {
    // Repeats the row's own index so that the order can be checked at compile time.
    Kind kind;
    // The start value From may set instead of the one read at the start.
    FromValue from;
    // Reads the start value from the target (unless From set it) when the delay ends.
    void (*begin)(Slot& slot);
    // Writes the value at `eased` between start and end.
    void (*apply)(Slot& slot, float eased);
    // Writes the start or the end value itself, not a lerp at 0 or 1, so the end is exact to the last bit.
    void (*applyEndpoint)(Slot& slot, bool atEnd);
};

// The lambdas capture nothing and so become plain function pointers: the table is a compile-time
// constant, and everything a row works on comes from the slot.
const TweenService::KindRow& TweenService::RowOf(const Kind kind) {
    static constexpr KindRow kRows[] = {
        {Kind::Position, FromValue::Vector,
         [](Slot& s) {
             if (!s.hasFrom) s.fromVector = s.transform->position();
         },
         [](Slot& s, const float e) {
             s.transform->SetPosition(Vector3::LerpUnclamped(s.fromVector, s.toVector, e));
         },
         [](Slot& s, const bool atEnd) { s.transform->SetPosition(atEnd ? s.toVector : s.fromVector); }},
        {Kind::LocalPosition, FromValue::Vector,
         [](Slot& s) {
             if (!s.hasFrom) s.fromVector = s.transform->localPosition();
         },
         [](Slot& s, const float e) {
             s.transform->SetLocalPosition(Vector3::LerpUnclamped(s.fromVector, s.toVector, e));
         },
         [](Slot& s, const bool atEnd) { s.transform->SetLocalPosition(atEnd ? s.toVector : s.fromVector); }},
        {Kind::PositionAxis, FromValue::Float,
         [](Slot& s) {
             if (!s.hasFrom) s.fromFloat = AxisValue(s.transform->position(), s.axis);
         },
         [](Slot& s, const float e) {
             // Reads the current position again at every step and replaces one axis, so that MoveX
             // and MoveY can run on one transform together without undoing each other.
             s.transform->SetPosition(
                 WithAxis(s.transform->position(), s.axis, Mathf::LerpUnclamped(s.fromFloat, s.toFloat, e)));
         },
         [](Slot& s, const bool atEnd) {
             s.transform->SetPosition(
                 WithAxis(s.transform->position(), s.axis, atEnd ? s.toFloat : s.fromFloat));
         }},
        {Kind::LocalPositionAxis, FromValue::Float,
         [](Slot& s) {
             if (!s.hasFrom) s.fromFloat = AxisValue(s.transform->localPosition(), s.axis);
         },
         [](Slot& s, const float e) {
             s.transform->SetLocalPosition(WithAxis(s.transform->localPosition(), s.axis,
                                                    Mathf::LerpUnclamped(s.fromFloat, s.toFloat, e)));
         },
         [](Slot& s, const bool atEnd) {
             s.transform->SetLocalPosition(
                 WithAxis(s.transform->localPosition(), s.axis, atEnd ? s.toFloat : s.fromFloat));
         }},
        {Kind::LocalScale, FromValue::Vector,
         [](Slot& s) {
             if (!s.hasFrom) s.fromVector = s.transform->localScale();
         },
         [](Slot& s, const float e) {
             s.transform->SetLocalScale(Vector3::LerpUnclamped(s.fromVector, s.toVector, e));
         },
         [](Slot& s, const bool atEnd) { s.transform->SetLocalScale(atEnd ? s.toVector : s.fromVector); }},
        {Kind::Rotation, FromValue::Vector,
         [](Slot& s) {
             if (!s.hasFrom) s.fromRotation = s.transform->rotation();
         },
         [](Slot& s, const float e) {
             s.transform->SetRotation(Quaternion::SlerpUnclamped(s.fromRotation, s.toRotation, e));
         },
         [](Slot& s, const bool atEnd) { s.transform->SetRotation(atEnd ? s.toRotation : s.fromRotation); }},
        {Kind::LocalRotation, FromValue::Vector,
         [](Slot& s) {
             if (!s.hasFrom) s.fromRotation = s.transform->localRotation();
         },
         [](Slot& s, const float e) {
             s.transform->SetLocalRotation(Quaternion::SlerpUnclamped(s.fromRotation, s.toRotation, e));
         },
         [](Slot& s, const bool atEnd) {
             s.transform->SetLocalRotation(atEnd ? s.toRotation : s.fromRotation);
         }},
        // Always from where it is: the turn is relative to the rotation at the start.
        {Kind::LocalAxisRotation, FromValue::None,
         [](Slot& s) {
             // `hasFrom` is not consulted here, as SetFrom accepts no start value for this kind.
             s.fromRotation = s.transform->localRotation();
             // Multiplying on the right makes the turn happen about the object's own axis. The end
             // is worked out once, so that the last write does not depend on the final step.
             s.toRotation = (s.fromRotation * Quaternion::AngleAxis(s.turnDegrees, s.turnAxis)).normalized();
         },
         [](Slot& s, const float e) {
             // Scales the angle instead of interpolating between the two rotations, so turns past
             // 180 degrees are played in full. With 360 degrees, `eased` 0.5 gives a half turn,
             // while an interpolation between two equal orientations would have nothing to show.
             s.transform->SetLocalRotation(
                 (s.fromRotation * Quaternion::AngleAxis(s.turnDegrees * e, s.turnAxis)).normalized());
         },
         [](Slot& s, const bool atEnd) {
             s.transform->SetLocalRotation(atEnd ? s.toRotation : s.fromRotation);
         }},
        {Kind::FloatProperty, FromValue::Float,
         [](Slot& s) {
             // The value is read when the tween begins, not when it is made, so a delayed fade
             // starts from whatever the property holds by then.
             if (!s.hasFrom) s.fromFloat = s.get(s.object);
         },
         [](Slot& s, const float e) { s.set(s.object, Mathf::LerpUnclamped(s.fromFloat, s.toFloat, e)); },
         [](Slot& s, const bool atEnd) { s.set(s.object, atEnd ? s.toFloat : s.fromFloat); }},
        // Plain values start where they were told to.
        {Kind::FloatValue, FromValue::Float, [](Slot&) {},
         [](Slot& s, const float e) {
             // An empty sink is allowed: the tween then just runs for its time and its other
             // callbacks.
             if (s.floatSink) s.floatSink(Mathf::LerpUnclamped(s.fromFloat, s.toFloat, e));
         },
         [](Slot& s, const bool atEnd) {
             if (s.floatSink) s.floatSink(atEnd ? s.toFloat : s.fromFloat);
         }},
        {Kind::VectorValue, FromValue::Vector, [](Slot&) {},
         [](Slot& s, const float e) {
             if (s.vectorSink) s.vectorSink(Vector3::LerpUnclamped(s.fromVector, s.toVector, e));
         },
         [](Slot& s, const bool atEnd) {
             if (s.vectorSink) s.vectorSink(atEnd ? s.toVector : s.fromVector);
         }},
    };
    // VectorValue is the last kind.
    static_assert(std::size(kRows) == static_cast<std::size_t>(Kind::VectorValue) + 1,
                  "a row for every kind");
    // Evaluated by the compiler: a row out of place stops the build instead of making one kind run
    // another kind's functions.
    static_assert(
        [] {
            for (std::size_t i = 0; i < std::size(kRows); ++i)
                if (kRows[i].kind != static_cast<Kind>(i)) return false;
            return true;
        }(),
        "rows in the order of Kind");
    return kRows[static_cast<std::size_t>(kind)];
}

namespace {
// Slots made with the service, more than a run keeps alive at once, so that play does not meet a new peak.
constexpr uint32_t kSlotsMadeAtStart = 256;
}  // namespace

// Fills the pool up front. Until more than 256 slots are taken at once, making a tween allocates
// no slot and grows none of the three lists.
TweenService::TweenService() {
    slots.reserve(kSlotsMadeAtStart);
    freeSlots.reserve(kSlotsMadeAtStart);
    running.reserve(kSlotsMadeAtStart);
    for (uint32_t i = 0; i < kSlotsMadeAtStart; ++i) slots.push_back(std::make_unique<Slot>());
    // Taken from the back: the lowest index first, as a service growing one slot at a time hands them out.
    for (uint32_t i = kSlotsMadeAtStart; i > 0; --i) freeSlots.push_back(i - 1);
}

// Defined here because destroying the slots needs the complete Slot type, which is declared in
// this source file.
TweenService::~TweenService() = default;

// --- making tweens ------------------------------------------------------------------------------------

Tween TweenService::Make(Slot*& slot, const Kind kind, GameObject& target, const float duration) {
    // Zero is allowed: such a tween jumps to its end on the first step after its delay.
    WB_ASSERT(duration >= 0.0f, "a tween cannot last a negative time");
    uint32_t index = 0;
    if (!freeSlots.empty()) {
        // An index is either in `freeSlots` or in `running`, not in both. Slots come back only
        // through compaction, so a slot that ended during the current pass cannot be handed out
        // before that pass is over.
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back(std::make_unique<Slot>());
        // Retiring a slot pushes onto the free list inside Advance; keep room for all so that never grows.
        if (freeSlots.capacity() < slots.size()) freeSlots.reserve(2 * slots.size());
    }
    slot = slots[index].get();
    // Saved across the reset below. Starting again from 0 would let a handle from an earlier tween
    // match the new one.
    const uint32_t generation = slot->generation;
    *slot = Slot{};
    slot->generation = generation;
    slot->live = true;
    slot->kind = kind;
    slot->target = &target;
    slot->duration = duration;
    // The target is neither read nor written yet; that waits for a later step, which leaves the
    // caller time to chain setters. The push may move the list's storage, so loops that run
    // callbacks must go by index.
    running.push_back(index);
    return Tween(this, index, generation);
}

// Files the tween under the transform's game object, so killing that object's tweens includes this
// one.
Tween TweenService::StartTransform(const Kind kind, Transform& transform, const float duration) {
    Slot* slot = nullptr;
    const Tween tween = Make(slot, kind, transform.gameObject(), duration);
    slot->transform = &transform;
    return tween;
}

Tween TweenService::StartAxis(const Kind kind, Transform& transform, const int axis, const float to,
                              const float duration) {
    const Tween tween = StartTransform(kind, transform, duration);
    // The slot is reached through the handle's index, which is valid here because the tween was
    // made just above.
    Slot& slot = *slots[tween.index];
    slot.axis = axis;
    slot.toFloat = to;
    return tween;
}

Tween TweenService::StartVector(const Kind kind, Transform& transform, const Vector3 to,
                                const float duration) {
    const Tween tween = StartTransform(kind, transform, duration);
    slots[tween.index]->toVector = to;
    return tween;
}

// The angles become one orientation at once. Whole turns are lost in this: 370 degrees about an
// axis is the same end as 10 degrees. RotateAroundLocalAxis keeps them.
Tween TweenService::StartRotation(const Kind kind, Transform& transform, const Vector3 eulerDegrees,
                                  const float duration) {
    const Tween tween = StartTransform(kind, transform, duration);
    slots[tween.index]->toRotation = Quaternion::Euler(eulerDegrees);
    return tween;
}

Tween TweenService::Move(Transform& transform, const Vector3 to, const float duration) {
    return StartVector(Kind::Position, transform, to, duration);
}

Tween TweenService::LocalMove(Transform& transform, const Vector3 to, const float duration) {
    return StartVector(Kind::LocalPosition, transform, to, duration);
}

Tween TweenService::MoveX(Transform& transform, const float to, const float duration) {
    return StartAxis(Kind::PositionAxis, transform, 0, to, duration);
}

Tween TweenService::MoveY(Transform& transform, const float to, const float duration) {
    return StartAxis(Kind::PositionAxis, transform, 1, to, duration);
}

Tween TweenService::MoveZ(Transform& transform, const float to, const float duration) {
    return StartAxis(Kind::PositionAxis, transform, 2, to, duration);
}

Tween TweenService::LocalMoveX(Transform& transform, const float to, const float duration) {
    return StartAxis(Kind::LocalPositionAxis, transform, 0, to, duration);
}

Tween TweenService::LocalMoveY(Transform& transform, const float to, const float duration) {
    return StartAxis(Kind::LocalPositionAxis, transform, 1, to, duration);
}

Tween TweenService::LocalMoveZ(Transform& transform, const float to, const float duration) {
    return StartAxis(Kind::LocalPositionAxis, transform, 2, to, duration);
}

Tween TweenService::Scale(Transform& transform, const Vector3 to, const float duration) {
    return StartVector(Kind::LocalScale, transform, to, duration);
}

Tween TweenService::Scale(Transform& transform, const float uniformTo, const float duration) {
    return Scale(transform, Vector3(uniformTo, uniformTo, uniformTo), duration);
}

Tween TweenService::Rotate(Transform& transform, const Vector3 eulerDegrees, const float duration) {
    return StartRotation(Kind::Rotation, transform, eulerDegrees, duration);
}

Tween TweenService::LocalRotate(Transform& transform, const Vector3 eulerDegrees, const float duration) {
    return StartRotation(Kind::LocalRotation, transform, eulerDegrees, duration);
}

// Stores just the axis and the angle; the end rotation is worked out in `begin`, relative to the
// rotation the transform has when the delay ends.
Tween TweenService::RotateAroundLocalAxis(Transform& transform, const Vector3 axis, const float degrees,
                                          const float duration) {
    const Tween tween = StartTransform(Kind::LocalAxisRotation, transform, duration);
    Slot& slot = *slots[tween.index];
    slot.turnAxis = axis;
    slot.turnDegrees = degrees;
    return tween;
}

// `object` is kept as a plain pointer and passed to `get` and `set` while the tween runs, so it
// must live as long as the tween. Both functions are called without a null check.
Tween TweenService::StartFloatProperty(GameObject& target, void* object, const FloatGetter get,
                                       const FloatSetter set, const float to, const float duration) {
    Slot* slot = nullptr;
    const Tween tween = Make(slot, Kind::FloatProperty, target, duration);
    slot->object = object;
    slot->get = get;
    slot->set = set;
    slot->toFloat = to;
    return tween;
}

// The start value is known from the beginning, so `begin` has nothing to read; a later From(float)
// can still replace it. The `onUpdate` passed here receives the value and is separate from the one
// set by Tween::OnUpdate, which runs after it.
Tween TweenService::Value(GameObject& target, const float from, const float to, const float duration,
                          std::function<void(float)> onUpdate) {
    Slot* slot = nullptr;
    const Tween tween = Make(slot, Kind::FloatValue, target, duration);
    slot->hasFrom = true;
    slot->fromFloat = from;
    slot->toFloat = to;
    slot->floatSink = std::move(onUpdate);
    return tween;
}

Tween TweenService::Value(GameObject& target, const Vector3 from, const Vector3 to, const float duration,
                          std::function<void(Vector3)> onUpdate) {
    Slot* slot = nullptr;
    const Tween tween = Make(slot, Kind::VectorValue, target, duration);
    slot->hasFrom = true;
    slot->fromVector = from;
    slot->toVector = to;
    slot->vectorSink = std::move(onUpdate);
    return tween;
}

// --- the handle's setters -----------------------------------------------------------------------------

TweenService::Slot* TweenService::Resolve(const Tween& tween) const {
    // A default-made handle has a null service and fails here, as does a handle from another
    // service.
    if (tween.service != this || tween.index >= slots.size()) return nullptr;
    Slot* slot = slots[tween.index].get();
    // Example: a tween in slot 5 has generation 0. When it ends, the slot moves to 1, and the next
    // tween there gets a handle with 1; the old handle still says 0 and finds nothing.
    return slot->live && slot->generation == tween.generation ? slot : nullptr;
}

// Can be changed while the tween plays. The next step puts the time already elapsed through the
// new curve, so the value may jump.
void TweenService::SetEase(const Tween& tween, const Ease ease) {
    if (Slot* slot = Resolve(tween)) slot->ease = ease;
}

// A negative delay counts as none.
void TweenService::SetDelay(const Tween& tween, const float seconds) {
    if (Slot* slot = Resolve(tween))
        if (!slot->started) slot->delayLeft = std::max(0.0f, seconds);
}

// The count covers cycles already played. A tween of 1 s that has looped for 1.5 s and is then set
// to 1 loop finishes on its next step.
void TweenService::SetLoops(const Tween& tween, const int loops, const LoopType type) {
    WB_ASSERT(loops >= -1, "loop count is -1 (for ever) or a number of cycles");
    if (Slot* slot = Resolve(tween)) {
        slot->loops = loops == 0 ? 1 : loops;
        slot->loopType = type;
    }
}

void TweenService::SetFrom(const Tween& tween, const float value) {
    Slot* slot = Resolve(tween);
    if (!slot) return;
    // The row says which form of start value its functions read; the other form would be stored
    // where this kind does not look.
    WB_ASSERT(RowOf(slot->kind).from == FromValue::Float, "From(float) needs a tween of one float");
    slot->hasFrom = true;
    slot->fromFloat = value;
}

void TweenService::SetFrom(const Tween& tween, const Vector3 value) {
    Slot* slot = Resolve(tween);
    if (!slot) return;
    WB_ASSERT(RowOf(slot->kind).from == FromValue::Vector,
              "From(Vector3) needs a move, scale, rotation to angles or vector value");
    slot->hasFrom = true;
    // Both forms are filled without asking for the kind: moves, scales and vector values read the
    // vector, rotations read the quaternion made from the same numbers as Euler angles.
    slot->fromVector = value;
    slot->fromRotation = Quaternion::Euler(value);
}

// A tween holds one such callback; setting another replaces it. The same goes for SetOnComplete.
void TweenService::SetOnUpdate(const Tween& tween, std::function<void()> callback) {
    if (Slot* slot = Resolve(tween)) slot->onUpdate = std::move(callback);
}

void TweenService::SetOnComplete(const Tween& tween, std::function<void()> callback) {
    if (Slot* slot = Resolve(tween)) slot->onComplete = std::move(callback);
}

// --- advancing ----------------------------------------------------------------------------------------

void TweenService::Advance(const float deltaTime) {
    WB_ASSERT(busyDepth == 0, "Advance is not re-entrant");
    // Written this way round so that NaN is turned away too. At zero time nothing moves at all:
    // even a tween of zero duration waits and no callback runs.
    if (!(deltaTime > 0.0f)) return;
    // While this is above zero, compaction is put off, so the loop's indices stay in place and no
    // callback is destroyed while it runs.
    ++busyDepth;
    // Tweens made by callbacks of this pass sit past `count` and wait for the next frame.
    const size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        Slot& slot = *slots[running[i]];
        // A tween killed by an earlier callback of the same pass is still listed, and is skipped
        // here.
        if (slot.live) Step(slot, deltaTime);
    }
    --busyDepth;
    CompactWhenIdle();
}

// Uses up the delay first, then either finishes the tween or writes the value for the current
// point of its cycle.
void TweenService::Step(Slot& slot, double deltaTime) {
    if (!slot.started) {
        slot.delayLeft -= deltaTime;
        if (slot.delayLeft > kTimeTolerance) return;
        // Time left over from the delay goes into playing, so a late frame does not stretch the
        // whole. With 0.1 s of delay left and a step of 0.25 s, the tween begins 0.15 s in. If the
        // delay was over only by the tolerance, this is 0.
        deltaTime = std::max(0.0, -slot.delayLeft);
        slot.delayLeft = 0.0;
        Begin(slot);
    }
    slot.elapsed += deltaTime;
    const double duration = slot.duration;
    // Zero duration finishes whatever the loop count, even for ever, which also keeps the division
    // below from dividing by zero. Otherwise the end is that of all cycles: 3 loops of 0.5 s
    // finish at 1.5 s.
    if (duration <= 0.0 || (slot.loops > 0 && slot.elapsed + kTimeTolerance >= duration * slot.loops)) {
        Finish(slot);
        return;
    }
    // Example with a duration of 0.5 s: at 1.2 s, `cycles` is 2.4, so cycle 2 is at progress 0.4.
    const double cycles = slot.elapsed / duration;
    const double cycle = std::floor(cycles);
    double progress = cycles - cycle;
    // Cycles count from 0, so the odd ones run backwards: at 0.8 s of the same tween, cycle 1 is
    // at 0.6 and becomes 0.4. Mirroring comes before the easing, so the way back retraces the same
    // curve.
    if (slot.loopType == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0) progress = 1.0 - progress;
    RowOf(slot.kind).apply(slot, Evaluate(slot.ease, static_cast<float>(progress)));
    // The value sink called by `apply` may have killed the tween; its update callback must then
    // stay silent.
    if (slot.live && slot.onUpdate) slot.onUpdate();
}

// Fixes the start value at the last possible moment, so a delayed tween starts from where its
// target has got to by then.
void TweenService::Begin(Slot& slot) {
    slot.started = true;
    RowOf(slot.kind).begin(slot);
}

// Writes the exact final value, then reports the update and the completion. Callers must have
// raised `busyDepth`, or a kill inside one of these callbacks could clear the callback that is
// running.
void TweenService::Finish(Slot& slot) {
    // An even number of Yoyo cycles ends where it began: 2 cycles go there and back, 3 end at the
    // end value. Endless tweens, which get here through Kill or with zero duration, end at the end
    // value.
    const bool backAtStart = slot.loopType == LoopType::Yoyo && slot.loops > 0 && slot.loops % 2 == 0;
    RowOf(slot.kind).applyEndpoint(slot, !backAtStart);
    if (slot.live && slot.onUpdate) slot.onUpdate();
    // Killed from its sink or its update callback: it is already retired and must not report
    // completion.
    if (!slot.live) return;
    // Retired before the completion callback, so the handle is inactive inside it and killing it
    // there cannot complete the tween twice. The slot's contents stay until compaction, so the
    // callback can still be called from it.
    Retire(slot);
    if (slot.onComplete) slot.onComplete();
}

// --- killing ------------------------------------------------------------------------------------------

void TweenService::Retire(Slot& slot) {
    slot.live = false;
    // Makes every handle to this tween miss at once, without having to find them.
    ++slot.generation;
}

// Ends the target's tweens where they are, without completion callbacks. Retiring leaves `running`
// as it is, so the loop can go on and the call also works from within a callback.
void TweenService::Kill(GameObject& target) {
    bool any = false;
    for (const uint32_t index : running) {
        Slot& slot = *slots[index];
        if (slot.live && slot.target == &target) {
            Retire(slot);
            any = true;
        }
    }
    if (any) CompactWhenIdle();
}

void TweenService::Kill(const Tween tween, const bool complete) {
    Slot* slot = Resolve(tween);
    if (!slot) return;
    if (complete) {
        // A counter and not a flag, because this can be called from a callback inside Advance or
        // inside another completing Kill; the outermost one to finish allows the compaction.
        ++busyDepth;
        // A tween still in its delay has no start value yet. The endpoint may need it: an even
        // Yoyo tween ends there, and a turn about a local axis derives its end from it.
        if (!slot->started) Begin(*slot);
        Finish(*slot);
        --busyDepth;
    } else {
        Retire(*slot);
    }
    CompactWhenIdle();
}

// Includes tweens still in their delay and those made earlier in the current pass. No completion
// callback runs.
void TweenService::KillAll() {
    for (const uint32_t index : running) {
        Slot& slot = *slots[index];
        if (slot.live) Retire(slot);
    }
    CompactWhenIdle();
}

// Closes the gaps in `running` in place and returns dead slots to the pool. With 4, 7, 2 listed
// and 7 dead, 4 and 2 remain in that order and 7 becomes free. Keeping the order matters when two
// tweens write the same value: the one made later writes last.
void TweenService::CompactWhenIdle() {
    // Called from within a callback, this leaves the work to the outer Advance or Kill, which
    // calls it again once it is done.
    if (busyDepth > 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < running.size(); ++i) {
        const uint32_t index = running[i];
        Slot& slot = *slots[index];
        if (slot.live) {
            running[kept++] = index;
            continue;
        }
        // Dropping the callbacks now frees what they captured; nothing of theirs is running any more.
        slot.floatSink = nullptr;
        slot.vectorSink = nullptr;
        slot.onUpdate = nullptr;
        slot.onComplete = nullptr;
        slot.target = nullptr;
        slot.transform = nullptr;
        slot.object = nullptr;
        // Make has reserved room for every slot, so this push does not allocate.
        freeSlots.push_back(index);
    }
    running.resize(kept);
}

// --- queries ------------------------------------------------------------------------------------------

bool TweenService::IsActive(const Tween tween) const { return Resolve(tween) != nullptr; }

// Counts tweens still waiting for their delay too, but not ended ones that are still listed, so
// the number is right even inside a callback.
int TweenService::CountOf(const GameObject& target) const {
    int n = 0;
    for (const uint32_t index : running)
        if (slots[index]->live && slots[index]->target == &target) ++n;
    return n;
}

int TweenService::count() const {
    int n = 0;
    for (const uint32_t index : running)
        if (slots[index]->live) ++n;
    return n;
}

}  // namespace wb
