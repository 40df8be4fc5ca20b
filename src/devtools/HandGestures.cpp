/*
 * Drives a pointer-following hand picture and its press feedback from Update. Each frame places
 * the hand and runs the closing timer first, then handles a press, then a release, so a press and
 * release in the same frame end with the normal picture. A press starts up to two separate
 * effects: a pulse of the whole area, and a routine that pulses the picture and shows the ring
 * after a delay.
 */
#include "devtools/HandGestures.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace wb {

namespace {

// The scale the pulses start from and come back to.
constexpr Vector3 kRestScale{1.0f, 1.0f, 1.0f};

void PlaceAt(GameObject& element, const Vector2 screenPoint) {
    if (auto* rect = element.GetComponent<RectTransform>()) rect->SetScreenPosition(screenPoint);
}

}  // namespace

void HandGestures::Start() {
    // The first child's Image replaces whatever handObject held; an area without children leaves
    // it as set.
    if (handArea != nullptr && handArea->transform().childCount() > 0)
        handObject = handArea->transform().GetChild(0).gameObject().GetComponent<Image>();
    scaler = gameObject().GetComponent<Canvas>();
    // In drawOnlyHolding the hand starts hidden and waits for a press.
    ChangeHandVisibility(type != handType::drawOnlyHolding);
}

void HandGestures::ChangeHandVisibility(const bool isOpenning) {
    isHandOn = isOpenning;
    if (handObject != nullptr) handObject->SetEnabled(isOpenning);
}

void HandGestures::ChangeHandTexture(const bool isClicking) {
    if (handObject == nullptr) return;
    handObject->sprite = isClicking ? ClickTexture : normalHandTexture;
    handObject->color = isClicking ? clickHandColor : normalHandColor;
}

void HandGestures::AddClick() {
    currentClick += 1;
    if (currentClick >= closingClick) ChangeHandVisibility(false);
}

void HandGestures::Addtime() {
    currentTime += time().deltaTime;
    if (currentTime >= static_cast<float>(closingTime)) ChangeHandVisibility(false);
}

void HandGestures::Update() {
    const Input& pointer = input();
    // 1.-2.
    if (isHandOn && followsPointer && handArea != nullptr) PlaceAt(*handArea, pointer.pointerPosition());
    if (type == handType::CloseAfterTime) Addtime();

    // 3. A press.
    if (pointer.GetPointerDown()) {
        ChangeHandTexture(true);
        if (willShowClickFeedBack) {
            // Cancels a feedback still waiting out its delay, so quick presses do not each start a
            // ring.
            if (feedback) StopRoutine(feedback);
            feedback = StartRoutine(ClickFeedBack());
        }
        // Presses count only while the hand is visible. With closingClick at 2, the first press
        // leaves the hand up and the second hides it.
        if (isHandOn && type == handType::CloseafterClick) {
            currentClick += 1;
            if (currentClick >= closingClick) ChangeHandVisibility(false);
        } else if (type == handType::drawOnlyHolding) {
            ChangeHandVisibility(true);
            // Shown at the press, not one frame later.
            if (followsPointer && handArea != nullptr) PlaceAt(*handArea, pointer.pointerPosition());
        }
        PulseHandArea();
    }

    // 4. A release.
    if (pointer.GetPointerUp()) {
        ChangeHandTexture(false);
        if (type == handType::drawOnlyHolding) ChangeHandVisibility(false);
    }
}

void HandGestures::PulseHandArea() {
    if (handArea == nullptr) return;
    tweens().Kill(*handArea);
    // The yoyo returns to the scale it started from, so a pulse cut off at 0.85 would otherwise
    // leave the area resting there.
    handArea->transform().SetLocalScale(kRestScale);
    tweens().Scale(handArea->transform(), pulse.pressScale, pulse.pressSeconds).SetLoops(2, LoopType::Yoyo);
}

Routine HandGestures::ClickFeedBack() {
    // The ring starts from nothing at the pointer; the picture pulses from its rest scale.
    if (clickFeedBackImage != nullptr) {
        tweens().Kill(*clickFeedBackImage);
        // Zeroed before the move below, so an area still active from an earlier press does not
        // show its old ring at the new point.
        clickFeedBackImage->transform().SetLocalScale(Vector3::zero());
    }
    if (clickFeedBackArea != nullptr) PlaceAt(*clickFeedBackArea, input().pointerPosition());
    if (handObject != nullptr) {
        GameObject& picture = handObject->gameObject();
        tweens().Kill(picture);
        picture.transform().SetLocalScale(kRestScale);
        tweens().Scale(picture.transform(), pulse.imageScale, pulse.imageSeconds).SetLoops(2, LoopType::Yoyo);
    }

    co_await Wait(pulse.feedbackDelay);

    // The ring grows and goes.
    if (clickFeedBackArea == nullptr || clickFeedBackImage == nullptr) co_return;
    clickFeedBackArea->SetActive(true);
    // The callback captures this pointer rather than the component, so it is the area that must
    // still exist when the ring finishes.
    GameObject* area = clickFeedBackArea;
    tweens().Scale(clickFeedBackImage->transform(), 1.0f, pulse.feedbackSeconds).OnComplete([area] {
        area->SetActive(false);
    });
}

}  // namespace wb
