#include "platform/ui/Button.h"

#include "platform/ui/Graphic.h"

namespace wb {

void Button::ClickEvent::Invoke() const {
    const std::vector<std::function<void()>> snapshot = listeners;
    for (const auto& listener : snapshot) listener();
}

Color Button::currentTint() const {
    if (!interactable) return disabledColor;
    return isPressed() ? pressedColor : normalColor;
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
    ShowState();
}

// Once a frame, after the game has changed `interactable`, so the renderer sees the current look.
void Button::LateUpdate() { ShowState(); }

void Button::ShowState() {
    if (targetGraphic) targetGraphic->SetTint(currentTint());
}

bool Button::OnPointerDown(const Pointer& /*pointer*/) {
    if (!IsInteractable()) return false;
    ShowState();
    return true;
}

void Button::OnPointerUp(const Pointer& /*pointer*/, bool releasedOverSelf) {
    // The press may have made the button non-interactable meanwhile; Click checks again.
    if (releasedOverSelf) Click();
    ShowState();
}

}  // namespace wb
