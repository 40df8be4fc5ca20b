#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace wb {

class GameObject;
class Transform;

// Anything with a public `Color color` field and a gameObject(): the UI image and the sprite renderer.
template <class Graphic>
concept ColouredGraphic = requires(Graphic& graphic) {
    requires std::is_same_v<decltype(graphic.color), Color>;
    requires std::is_same_v<decltype(graphic.gameObject()), GameObject&>;
};

// The tweens of one scene. Every tween has a target object; Kill(target) cancels all of them at once
// without completion callbacks. The engine advances the service once per frame by the scaled frame time,
// after the routines and before LateUpdate, kills the tweens of each destroyed object and kills all at
// scene unload.
//
// A tween reads its start value when it starts (after its delay), plays `duration` seconds per cycle with
// its ease (OutQuad when none is set), and ends on exactly its end value (its start value after an even
// number of ping-pong cycles). Tweens run in the order they were made, so when two write the same thing
// the newer one wins. A tween made during Advance (in a callback) first advances in the next frame.
class TweenService {
public:
    TweenService();
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // World position.
    Tween Move(Transform& transform, Vector3 to, float duration);
    Tween LocalMove(Transform& transform, Vector3 to, float duration);
    // One axis of the world or local position; the other axes are left to whoever else moves them.
    Tween MoveX(Transform& transform, float to, float duration);
    Tween MoveY(Transform& transform, float to, float duration);
    Tween MoveZ(Transform& transform, float to, float duration);
    Tween LocalMoveX(Transform& transform, float to, float duration);
    Tween LocalMoveY(Transform& transform, float to, float duration);
    Tween LocalMoveZ(Transform& transform, float to, float duration);
    // Local scale.
    Tween Scale(Transform& transform, Vector3 to, float duration);
    Tween Scale(Transform& transform, float uniformTo, float duration);
    // To world or local Euler angles in degrees, along the shortest arc.
    Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration);
    Tween LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration);
    // Turns by `degrees` about `axis` given in the object's own axes; the whole angle is turned, so 720
    // spins twice: local rotation = start * AngleAxis(degrees * eased, axis).
    Tween RotateAroundLocalAxis(Transform& transform, Vector3 axis, float degrees, float duration);
    // Alpha of the graphic's colour; red, green and blue are left alone.
    template <ColouredGraphic Graphic>
    Tween Fade(Graphic& graphic, float endAlpha, float duration) {
        return StartFloatProperty(graphic.gameObject(), &graphic, &ReadAlpha<Graphic>, &WriteAlpha<Graphic>,
                                  endAlpha, duration);
    }
    // A plain value from `from` to `to`, handed to `onUpdate` at every advance; it belongs to `target`,
    // so Kill(target) cancels it.
    Tween Value(GameObject& target, float from, float to, float duration,
                std::function<void(float)> onUpdate);
    Tween Value(GameObject& target, Vector3 from, Vector3 to, float duration,
                std::function<void(Vector3)> onUpdate);

    // Advances every tween by `deltaTime` seconds of scaled time. With 0 (paused) nothing moves. A tween
    // of duration 0 ends at its first advance.
    void Advance(float deltaTime);
    // Cancels every tween whose target is this object, without completion callbacks.
    void Kill(GameObject& target);
    void Kill(Tween tween, bool complete = false);
    void KillAll();

    bool IsActive(Tween tween) const;
    // Number of running tweens on this object, or in all.
    int CountOf(const GameObject& target) const;
    int count() const;

private:
    friend class Tween;
    struct Slot;
    enum class Kind : uint8_t;
    using FloatGetter = float (*)(const void*);
    using FloatSetter = void (*)(void*, float);

    template <class Graphic>
    static float ReadAlpha(const void* graphic) {
        return static_cast<const Graphic*>(graphic)->color.a;
    }
    template <class Graphic>
    static void WriteAlpha(void* graphic, const float alpha) {
        static_cast<Graphic*>(graphic)->color.a = alpha;
    }

    Tween StartFloatProperty(GameObject& target, void* object, FloatGetter get, FloatSetter set, float to,
                             float duration);
    Tween StartTransform(Kind kind, Transform& transform, float duration);
    Tween StartAxis(Kind kind, Transform& transform, int axis, float to, float duration);
    Tween StartVector(Kind kind, Transform& transform, Vector3 to, float duration);
    Tween StartRotation(Kind kind, Transform& transform, Vector3 eulerDegrees, float duration);
    Tween Make(Slot*& slot, Kind kind, GameObject& target, float duration);

    // Setters behind the Tween handle; a stale handle finds no slot and changes nothing.
    Slot* Resolve(const Tween& tween) const;
    void SetEase(const Tween& tween, Ease ease);
    void SetDelay(const Tween& tween, float seconds);
    void SetLoops(const Tween& tween, int loops, LoopType type);
    void SetFrom(const Tween& tween, float value);
    void SetFrom(const Tween& tween, Vector3 value);
    void SetOnUpdate(const Tween& tween, std::function<void()> callback);
    void SetOnComplete(const Tween& tween, std::function<void()> callback);

    // One row per kind: how it reads its start value and writes its values.
    struct KindRow;
    enum class FromValue : uint8_t;
    static const KindRow& RowOf(Kind kind);

    void Step(Slot& slot, double deltaTime);
    void Begin(Slot& slot);
    // Writes the final value exactly, then calls OnUpdate and OnComplete unless a callback killed it first.
    void Finish(Slot& slot);
    void Retire(Slot& slot);
    void CompactWhenIdle();

    // Slots are pooled and never freed, so handles can index them and Advance never allocates once the
    // pool has grown to the most tweens alive at once.
    std::vector<std::unique_ptr<Slot>> slots;
    std::vector<uint32_t> freeSlots;
    // Live slot indices in the order the tweens were made.
    std::vector<uint32_t> running;
    // Inside Advance or a callback: killed slots keep their callbacks (one may be running) until it ends.
    int busyDepth = 0;
};

}  // namespace wb
