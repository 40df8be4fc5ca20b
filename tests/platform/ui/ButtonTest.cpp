/*
 * Checks how a button turns pointer events into clicks: which pairs of press and release count,
 * what cancels a held press, and how click listeners run. The fixture puts two buttons on the
 * canvas and counts clicks through a listener on each, so a test drives a pointer and then
 * compares the counters. Assertions follow Press, Move, Release and Tap directly, so these helpers
 * must have delivered their event by the time they return. Tests that need several events in one
 * frame queue them on engine.input() and call engine.Step themselves.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace wb::test {
namespace {

// Two buttons side by side: Left at (100,100)–(300,300), Right at (400,100)–(600,300), each counting
// its clicks.
class UiButton : public UiFixture {
protected:
    // MakeButton is called before the click counters are initialised, so it may use only what
    // UiFixture has already built.
    UiButton()
        : left(MakeButton("Left", Rect(100, 100, 200, 200))),
          right(MakeButton("Right", Rect(400, 100, 200, 200))) {
        left.onClick.AddListener([this] { ++leftClicks; });
        right.onClick.AddListener([this] { ++rightClicks; });
    }
    Button& MakeButton(std::string name, const Rect& where) {
        Button& button = UiFactory::CreateButton(root(), std::move(name));
        Place(RectOf(button), where);
        return button;
    }
    Button& left;
    Button& right;
    int leftClicks = 0;
    int rightClicks = 0;
};

// The first two points are the centres of the buttons as the fixture places them; the third lies
// outside both.
const Vector2 kOnLeft{200, 200};
const Vector2 kOnRight{500, 200};
const Vector2 kOnNothing{800, 800};

TEST_F(UiButton, ClicksOnlyWhenReleasedOverTheButtonItWasPressedOn) {
    struct Gesture {
        const char* name;
        // Needs at least one point, since front() and back() are read unchecked.
        std::vector<Vector2> path;  // press at the first point, move through the middle, release at the last
        int expectedLeft;
        int expectedRight;
    };
    const Gesture gestures[] = {
        {"tap", {kOnLeft, kOnLeft}, 1, 0},
        {"slide off and lift outside", {kOnLeft, kOnNothing, kOnNothing}, 0, 0},
        {"slide off and come back", {kOnLeft, kOnNothing, {150, 150}, {150, 150}}, 1, 0},
        {"press one, lift on the other", {kOnLeft, kOnRight, kOnRight}, 0, 0},
        {"press on nothing, lift on a button", {kOnNothing, kOnLeft, kOnLeft}, 0, 0},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        // The gestures share one fixture, so counts from the previous row must not leak into this
        // one.
        leftClicks = rightClicks = 0;
        Press(1, g.path.front());
        EXPECT_EQ(leftClicks + rightClicks, 0) << "a press alone is not a click";
        // A two-point path makes no move; the four-point one moves through indices 1 and 2 and
        // releases at 3.
        for (size_t i = 1; i + 1 < g.path.size(); ++i) Move(1, g.path[i]);
        Release(1, g.path.back());
        EXPECT_EQ(leftClicks, g.expectedLeft);
        EXPECT_EQ(rightClicks, g.expectedRight);
        EXPECT_FALSE(left.isPressed());
        engine.Step(kFrame);
        EXPECT_EQ(leftClicks, g.expectedLeft) << "a click fires once";
    }
}

TEST_F(UiButton, PressAndReleaseWithinOneFrameIsAClick) {
    // Both events are queued before the single Step, so the button never sees a frame in which the
    // pointer is down.
    engine.input().PressPointer(3, kOnRight);
    engine.input().ReleasePointer(3, kOnRight);
    engine.Step(kFrame);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(UiButton, NonInteractableButtonBlocksAndDoesNotClick) {
    // Right moved on top of Left: a press there reaches Right only.
    Place(RectOf(right), Rect(100, 100, 200, 200));
    right.interactable = false;
    Tap(1, kOnLeft);
    EXPECT_EQ(rightClicks, 0);
    EXPECT_EQ(leftClicks, 0) << "the button underneath must not receive the press";
    // Click() called from code has to respect interactable too, not just presses that come from a
    // pointer.
    EXPECT_FALSE(right.Click());
    EXPECT_EQ(rightClicks, 0);
    // Its graphic shows the disabled look once the frame has run.
    EXPECT_EQ(right.targetGraphic->tint(), right.disabledColor);

    right.interactable = true;
    Tap(1, kOnLeft);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 0);
    EXPECT_EQ(right.targetGraphic->tint(), right.normalColor);
}

TEST_F(UiButton, TurnedOffWhileHeldGivesNoClick) {
    Press(1, kOnLeft);
    EXPECT_TRUE(left.isPressed());
    EXPECT_EQ(left.targetGraphic->tint(), left.pressedColor);
    // The press was accepted, so this checks that interactable is looked at again on release.
    left.interactable = false;
    Release(1, kOnLeft);
    EXPECT_EQ(leftClicks, 0);

    left.interactable = true;
    Press(1, kOnLeft);
    left.gameObject().SetActive(false);
    EXPECT_FALSE(left.isPressed()) << "a deactivated button lets go of its pointer";
    // Active again before the lift, so the missing click can only come from the press having been
    // dropped, not from the button being hidden.
    left.gameObject().SetActive(true);
    Release(1, kOnLeft);
    EXPECT_EQ(leftClicks, 0);
}

TEST_F(UiButton, DestroyedWhileHeldIsForgotten) {
    Press(1, kOnLeft);
    scene->Destroy(left.gameObject());
    engine.Step(kFrame);
    // From here only the event system and the counter are read, because the left reference may no
    // longer name a live object.
    EXPECT_EQ(events->CapturedBy(1), nullptr);
    Release(1, kOnLeft);
    EXPECT_EQ(leftClicks, 0);
}

TEST_F(UiButton, PressesOnCaptionsAndIconsReachTheButton) {
    RectTransform& leftRect = RectOf(left);
    Text& caption = UiFactory::CreateText(leftRect, "Caption", "Play");
    caption.rectTransform().StretchToParent();
    Image& icon = ImageAt(leftRect, "Icon", Rect(0, 0, 50, 50));  // a raycast target inside the button
    // (200,200) is outside the icon, which covers (100,100)–(150,150) on screen, so this tap goes
    // through the caption and the next one through the icon.
    Tap(1, kOnLeft);
    Tap(1, {110, 110});
    EXPECT_EQ(events->Raycast({110, 110}), &icon);
    EXPECT_EQ(leftClicks, 2);
}

TEST_F(UiButton, ListenersRunInOrderAndMayRewireTheButton) {
    std::vector<std::string> calls;
    // Drops the fixture's counting listener as well, so leftClicks stays 0 here and calls is the
    // only record.
    left.onClick.RemoveAllListeners();
    left.onClick.AddListener([&] { calls.push_back("first"); });
    left.onClick.AddListener([&] {
        calls.push_back("second");
        // A menu rebuilding itself from inside a click.
        left.onClick.RemoveAllListeners();
        // Reads captures after the list holding this listener was cleared, so the event must keep
        // a running listener alive until it returns.
        left.onClick.AddListener([&] { calls.push_back("rewired"); });
    });
    left.onClick.AddListener([&] { calls.push_back("third"); });
    Tap(1, kOnLeft);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    Tap(1, kOnLeft);
    EXPECT_EQ(calls.back(), "rewired");
    EXPECT_EQ(left.onClick.listenerCount(), 1);
}

TEST_F(UiButton, ClickListenerMayHideTheButtonsPanel) {
    // Runs after the fixture's counting listener, which is why the first tap still counts.
    left.onClick.AddListener([this] { left.gameObject().SetActive(false); });
    Tap(1, kOnLeft);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_FALSE(left.gameObject().activeSelf());
    Tap(1, kOnLeft);
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(UiButton, TwoFingersTapTwoButtons) {
    engine.input().PressPointer(1, kOnLeft);
    engine.input().PressPointer(2, kOnRight);
    engine.Step(kFrame);
    EXPECT_TRUE(left.isPressed());
    EXPECT_TRUE(right.isPressed());
    // Lifted in the opposite order to the check of the left button, to show that each release
    // clicks only what its own pointer pressed.
    Release(2, kOnRight);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 0);
    Release(1, kOnLeft);
    EXPECT_EQ(leftClicks, 1);
}

}  // namespace
}  // namespace wb::test
