#pragma once

#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/PointerHandler.h"

namespace wb {

class Graphic;

// A tap target. A press on it followed by a release over it is a click, which calls the listeners in the
// order they were added. A non-interactable button still blocks presses, but never clicks.
class Button : public PointerHandler {
public:
    class ClickEvent {
    public:
        void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
        void RemoveAllListeners() { listeners.clear(); }
        int listenerCount() const { return static_cast<int>(listeners.size()); }
        // Calls a copy of the list, so a listener may add or remove listeners (or rebuild the menu that
        // holds this button) while it runs.
        void Invoke() const;

    private:
        std::vector<std::function<void()>> listeners;
    };

    bool interactable = true;
    ClickEvent onClick;
    // The graphic that shows the button's state through its tint; its own graphic unless set.
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isPressed() const { return isCaptured(); }
    Color currentTint() const;
    // Clicks as a tap would: calls the listeners when the button can be tapped. Returns whether it did.
    bool Click();

    void Awake() override;
    void LateUpdate() override;

protected:
    bool OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer, bool releasedOverSelf) override;

private:
    void ShowState();
};

}  // namespace wb
