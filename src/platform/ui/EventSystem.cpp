#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPlacement.h"

namespace wb {

namespace {

// Children before their parent and later siblings before earlier ones: the reverse of drawing order, so
// the first hit is the topmost. Recursion and stack values only: a hit test allocates nothing.
Graphic* RaycastNode(const GameObject& node, const UiPlacement& placed, Vector2 point) {
    const auto& children = node.transform().Children();
    for (size_t i = children.size(); i-- > 0;) {
        const GameObject& child = children[i]->gameObject();
        // A nested canvas is a root of its own and is tested in its own turn.
        if (!child.activeSelf() || child.GetComponent<Canvas>()) continue;
        if (Graphic* hit = RaycastNode(child, RectTransform::PlaceChild(child, placed), point)) return hit;
    }
    Graphic* own = node.GetComponent<Graphic>();
    return own && own->IsRaycastable() && placed.Contains(point) ? own : nullptr;
}

PointerHandler* HandlerFor(const Graphic& hit) {
    for (const Transform* t = &hit.transform(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        for (const auto& component : object.Components())
            if (auto* handler = dynamic_cast<PointerHandler*>(component.get()))
                if (handler->isActiveAndEnabled()) return handler;
        if (object.GetComponent<Canvas>()) break;
    }
    return nullptr;
}

const Pointer* FindPointer(const std::vector<Pointer>& pointers, int id) {
    for (const Pointer& p : pointers)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace

Graphic* EventSystem::Raycast(Vector2 screenPoint) const {
    for (size_t i = canvasList.size(); i-- > 0;) {
        const Canvas& canvas = *canvasList[i];
        // World-space canvases take no pointers: nothing in the game taps a bar or a label in the scene,
        // and their plane has no fixed place on the screen to test a press against.
        if (canvas.isWorldSpace() || !canvas.isActiveAndEnabled()) continue;
        if (Graphic* hit = RaycastNode(canvas.gameObject(), canvas.placement(), screenPoint)) return hit;
    }
    return nullptr;
}

PointerHandler* EventSystem::HandlerAt(Vector2 screenPoint) const {
    const Graphic* hit = Raycast(screenPoint);
    return hit ? HandlerFor(*hit) : nullptr;
}

PointerHandler* EventSystem::CapturedBy(int pointerId) const {
    for (const Capture& c : captures)
        if (c.handler && c.pointerId == pointerId) return c.handler;
    return nullptr;
}

void EventSystem::RegisterCanvas(Canvas& canvas) {
    if (canvas.hub == this) return;
    if (canvas.hub) canvas.hub->UnregisterCanvas(canvas);
    canvas.hub = this;
    canvasList.push_back(&canvas);
    SortCanvases();
}

void EventSystem::UnregisterCanvas(Canvas& canvas) {
    if (canvas.hub != this) return;
    canvas.hub = nullptr;
    canvasList.erase(std::remove(canvasList.begin(), canvasList.end(), &canvas), canvasList.end());
}

void EventSystem::SortCanvases() {
    // Insertion sort: stable, in place (std::stable_sort may allocate), and nearly free on a sorted list.
    for (size_t i = 1; i < canvasList.size(); ++i) {
        Canvas* moving = canvasList[i];
        size_t j = i;
        for (; j > 0 && canvasList[j - 1]->sortingOrder > moving->sortingOrder; --j)
            canvasList[j] = canvasList[j - 1];
        canvasList[j] = moving;
    }
}

void EventSystem::Awake() {
    hasAwoken = true;
    canvasList.reserve(8);
    // Canvases that awoke before this system; later ones register themselves as they awake.
    for (Canvas* canvas : scene().FindObjectsOfType<Canvas>(true))
        if (canvas->hasAwoken) RegisterCanvas(*canvas);
}

void EventSystem::OnDestroy() {
    for (Canvas* canvas : canvasList) canvas->hub = nullptr;
    canvasList.clear();
}

void EventSystem::OnDisable() {
    for (Capture& c : captures)
        if (c.handler) CancelCapture(*c.handler);
}

EventSystem::Capture* EventSystem::FindCapture(int pointerId) {
    for (Capture& c : captures)
        if (c.handler && c.pointerId == pointerId) return &c;
    return nullptr;
}

void EventSystem::CancelCapture(PointerHandler& handler) {
    for (Capture& c : captures)
        if (c.handler == &handler) c = Capture{};
    if (handler.captor != this) return;
    handler.captor = nullptr;
    handler.OnPointerCancel();
}

void EventSystem::Press(const Pointer& pointer) {
    PointerHandler* handler = HandlerAt(pointer.position);
    // A handler already following another finger takes no second one; the press is absorbed.
    if (!handler || handler->isCaptured()) return;
    auto slot = std::find_if(captures.begin(), captures.end(), [](const Capture& c) { return !c.handler; });
    if (slot == captures.end()) return;
    // Captured before the call, so the handler already sees itself pressed inside OnPointerDown.
    handler->captor = this;
    handler->capturedId = pointer.id;
    *slot = Capture{pointer.id, handler};
    if (!handler->OnPointerDown(pointer) && slot->handler == handler) {
        *slot = Capture{};
        handler->captor = nullptr;
    }
}

void EventSystem::Release(Capture& capture, const Pointer& pointer) {
    PointerHandler& handler = *capture.handler;
    // Cleared first: the click listeners may disable or rebuild anything, this handler included.
    capture = Capture{};
    handler.captor = nullptr;
    handler.OnPointerUp(pointer, HandlerAt(pointer.position) == &handler);
}

void EventSystem::CancelVanishedPointers(const std::vector<Pointer>& pointers) {
    for (Capture& c : captures)
        if (c.handler && !FindPointer(pointers, c.pointerId)) CancelCapture(*c.handler);
}

void EventSystem::Update() {
    SortCanvases();
    const std::vector<Pointer>& pointers = input().pointers();
    CancelVanishedPointers(pointers);
    for (const Pointer& pointer : pointers) {
        Capture* capture = FindCapture(pointer.id);
        // Lifted and put down again within one frame: finish the old press before routing the new one.
        if (capture && pointer.pressedThisFrame && pointer.releasedThisFrame && pointer.isDown) {
            Release(*capture, pointer);
            capture = nullptr;
        }
        if (!capture && pointer.pressedThisFrame) {
            Press(pointer);
            capture = FindCapture(pointer.id);
        }
        if (!capture) continue;
        if (pointer.isDown) {
            capture->handler->OnPointerDrag(pointer);
        } else if (pointer.releasedThisFrame) {
            Release(*capture, pointer);
        }
    }
}

}  // namespace wb
