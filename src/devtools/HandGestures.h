#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace wb {

class Canvas;
class Image;

// A hand drawn on a screen overlay that follows the primary pointer, shows its pressing picture while the
// pointer is down, pulses on each press and can show a growing ring where the press landed: for recorded
// demos. Four modes say when the hand is visible. It takes no part in the game.
class HandGestures : public Component {
public:
    enum class handType : int32_t {
        neverClose = 0,
        CloseafterClick = 1,
        CloseAfterTime = 2,
        drawOnlyHolding = 3
    };

    // The sizes and times of the pulses, authored with the overlay.
    struct Pulse {
        // The hand's area on a press: down to `pressScale` over `pressSeconds`, and back.
        float pressScale = 0.8f;
        float pressSeconds = 0.2f;
        // The hand's picture at the feedback: down to `imageScale` over `imageSeconds`, and back.
        float imageScale = 0.9f;
        float imageSeconds = 0.1f;
        // The ring shows after `feedbackDelay` and grows to full size over `feedbackSeconds`.
        float feedbackDelay = 0.1f;
        float feedbackSeconds = 0.6f;
    };

    handType type = handType::neverClose;
    // Off: the hand stays where it was placed (a hint showing where to press) instead of following the
    // pointer.
    bool followsPointer = true;
    // Moved to the pointer; its first child carries the hand's picture.
    GameObject* handArea = nullptr;
    Image* handObject = nullptr;
    bool willShowClickFeedBack = false;
    bool isHandOn = false;
    // Placed at the pressed point; inactive when idle.
    GameObject* clickFeedBackArea = nullptr;
    // The growing part of the feedback.
    GameObject* clickFeedBackImage = nullptr;
    int closingClick = 0;
    int closingTime = 0;
    float currentTime = 0.0f;
    int currentClick = 0;
    Canvas* scaler = nullptr;
    std::string normalHandTexture;
    std::string ClickTexture;
    // The pictures' tints, so that a press shows even where both pictures are alike.
    Color normalHandColor = Color::white();
    Color clickHandColor = Color::white();
    Pulse pulse;

    // Shows or hides the hand's picture only; the area stays where it is.
    void ChangeHandVisibility(bool isOpenning);
    void ChangeHandTexture(bool isClicking);
    void AddClick();
    void Addtime();

    void Start() override;
    void Update() override;

private:
    Routine ClickFeedBack();
    // Starts the area's press pulse from the rest scale, cancelling one still under way.
    void PulseHandArea();

    RoutineHandle feedback;
};

}  // namespace wb
