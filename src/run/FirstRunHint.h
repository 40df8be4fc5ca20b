#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace wb {

class FloatingJoystick;
class GameObject;
class HandGestures;
class RectTransform;

// Set beside the record once the player has dragged in a run; a fresh record has no such key, so its
// first run teaches again.
inline constexpr std::string_view kFirstRunHintKey = "FirstRunHintDone";

// The first run's lesson: a hand over the lower half of the screen and the line "Drag to move", shown
// until the player first steers (a drag on the stick, or the keys). The hand goes at the first press, as
// the pointer aid does in its close-after-press mode; the line waits for the drag.
class FirstRunHint : public Component {
public:
    // The hand pointer, on this object, and the stick whose first deflection ends the lesson.
    HandGestures* hand = nullptr;
    FloatingJoystick* joystick = nullptr;
    // The line and the hand: put away while the game is paused under a menu, which they would show through.
    GameObject* lesson = nullptr;
    // The hand's area sways to each side by `swayDistance` over `swaySeconds`, unless motion is reduced.
    RectTransform* handArea = nullptr;
    float swayDistance = 0.0f;
    float swaySeconds = 1.0f;

    void Start() override;
    void Update() override;

    // The lesson is on the screen.
    bool isShowing() const;
};

}  // namespace wb
