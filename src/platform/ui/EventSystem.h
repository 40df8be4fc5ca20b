#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace wb {

class Canvas;
class Graphic;
class PointerHandler;

// The scene's pointer router for its UI, one per scene. Every frame it hands each new press to the
// handler under it (found through the topmost hit graphic), follows captured pointers while they are held
// and tells their handler when they lift, several fingers at once. It also keeps the list of the scene's
// canvases in drawing order, which the renderer walks.
//
// Add it before the components that read the UI (the hero reads the joystick), so a press is routed in
// the same frame it happens.
class EventSystem : public Component {
public:
    static constexpr int kMaxPointers = 10;

    // The topmost graphic under the point (screen pixels) that takes pointers: active, enabled and a
    // raycast target. Canvases of higher sorting order come first; inside one, later siblings and children
    // are on top, as they are drawn. World-space canvases are never hit, and block nothing. nullptr when
    // nothing is hit.
    Graphic* Raycast(Vector2 screenPoint) const;
    // The handler a press at the point would reach: the first live one on the hit graphic's object or
    // above it (up to its canvas). nullptr when nothing takes the press; a hit graphic without one blocks.
    PointerHandler* HandlerAt(Vector2 screenPoint) const;
    // The handler following pointer `id`, or nullptr.
    PointerHandler* CapturedBy(int pointerId) const;

    // Canvases in sorting order, back to front, world-space ones among them.
    const std::vector<Canvas*>& canvases() const { return canvasList; }
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // Drops the handler's pointer (calling its OnPointerCancel); used when the handler goes away.
    void CancelCapture(PointerHandler& handler);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Capture {
        int pointerId = 0;
        PointerHandler* handler = nullptr;
    };

    Capture* FindCapture(int pointerId);
    void Press(const Pointer& pointer);
    void Release(Capture& capture, const Pointer& pointer);
    void CancelVanishedPointers(const std::vector<Pointer>& pointers);
    void SortCanvases();

    std::array<Capture, kMaxPointers> captures{};
    std::vector<Canvas*> canvasList;
    bool hasAwoken = false;
};

}  // namespace wb
