/*
 * Checks a joystick whose base appears under the thumb and whose vector is the finger's offset
 * from that point, divided by a range of 128 canvas units and limited to length 1. The tests press
 * inside or outside its area, move the pointer and read Direction(), the base and the handle. One
 * pointer owns the stick from press until release, deactivation or cancellation; other pointers
 * must leave it alone meanwhile. While no pointer holds it, the direction comes from the keyboard
 * axis instead. Two buttons share the canvas to show that their presses stay theirs.
 */
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/UiFixture.h"

namespace wb::test {
namespace {

// The joystick's area is the lower half of the screen; a button sits inside it at (800,100)–(1000,300)
// and another in the upper half.
class UiJoystick : public UiFixture {
protected:
    // The joystick is created first, which makes the buttons later siblings; areaButton has to win
    // the press where it overlaps the joystick's area.
    UiJoystick()
        : joystick(UiFactory::CreateFloatingJoystick(root())),
          areaButton(UiFactory::CreateButton(root(), "Skill")),
          upperButton(UiFactory::CreateButton(root(), "Pause")) {
        Place(RectOf(areaButton), Rect(800, 100, 200, 200));
        Place(RectOf(upperButton), Rect(100, 1600, 200, 200));
        areaButton.onClick.AddListener([this] { ++areaClicks; });
        upperButton.onClick.AddListener([this] { ++upperClicks; });
    }
    // Reads the base's own flag, not its state in the hierarchy, so it does not tell whether the
    // joystick above it is active.
    bool baseShown() const { return joystick.background->gameObject().activeSelf(); }

    FloatingJoystick& joystick;
    Button& areaButton;
    Button& upperButton;
    int areaClicks = 0;
    int upperClicks = 0;
};

void ExpectVectorNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(UiJoystick, BaseAppearsWhereThePressLandsAndTheHandleFollows) {
    EXPECT_FALSE(baseShown());
    Press(1, {300, 400});
    EXPECT_TRUE(joystick.isHeld());
    ASSERT_TRUE(baseShown());
    ExpectVectorNear(joystick.background->screenPosition(), {300, 400}, 1e-3f);
    ExpectVectorNear(joystick.Direction(), {0, 0});

    // 64 of the 128-unit range gives 0.5; at the reference size one unit is one pixel.
    Move(1, {300 + 64, 400});
    ExpectVectorNear(joystick.Direction(), {0.5f, 0});
    EXPECT_NEAR(joystick.Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(joystick.Vertical(), 0.0f, 1e-4f);
    ExpectVectorNear(joystick.handle->screenPosition(), {364, 400}, 1e-3f);
    // The base stays where the thumb landed.
    ExpectVectorNear(joystick.background->screenPosition(), {300, 400}, 1e-3f);

    // A second press elsewhere moves it.
    Release(1, {364, 400});
    Press(1, {700, 200});
    ExpectVectorNear(joystick.background->screenPosition(), {700, 200}, 1e-3f);
}

TEST_F(UiJoystick, VectorIsFingerOffsetOverTheRangeAtMostOne) {
    struct Case {
        const char* name;
        Screen screen;
        // In screen pixels, so the expected value depends on the canvas scale of the row's screen.
        Vector2 offsetPixels;
        Vector2 expected;
    };
    // (500,500) is about 707 pixels long, so it is cut to length 1 and each component becomes
    // 0.707.
    const float diagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {"quarter right", {1080, 1920, 1}, {32, 0}, {0.25f, 0}},
        {"full down", {1080, 1920, 1}, {0, -128}, {0, -1}},
        {"far right is clamped", {1080, 1920, 1}, {1000, 0}, {1, 0}},
        {"far diagonal keeps its direction", {1080, 1920, 1}, {500, 500}, {diagonal, diagonal}},
        // At half size the 128-unit range is 64 pixels.
        {"half-size screen", {540, 960, 2}, {32, 0}, {0.5f, 0}},
        {"half-size screen, clamped", {540, 960, 2}, {-100, 0}, {-1, 0}},
        {"double-size screen", {2160, 3840, 1}, {0, 128}, {0, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.screen() = c.screen;
        // A fraction of the screen keeps the start in the lower half and clear of areaButton at
        // every size: (432,576) on 1080×1920, (216,288) on 540×960.
        const Vector2 start{static_cast<float>(c.screen.width) * 0.4f,
                            static_cast<float>(c.screen.height) * 0.3f};
        Press(1, start);
        ASSERT_TRUE(joystick.isHeld());
        Move(1, start + c.offsetPixels);
        ExpectVectorNear(joystick.Direction(), c.expected);
        EXPECT_LE(joystick.Direction().magnitude(), 1.0f + 1e-6f);
        // Lets go, so that the next row's press can take the stick again.
        Release(1, start + c.offsetPixels);
    }
}

TEST_F(UiJoystick, ZeroAndHiddenAfterRelease) {
    Press(1, {300, 400});
    Move(1, {400, 450});
    // The offset (100,50) gives about 0.87; without a real deflection first, the zero checked
    // after the release would prove nothing.
    ASSERT_GT(joystick.Direction().magnitude(), 0.5f);
    Release(1, {400, 450});
    EXPECT_FALSE(joystick.isHeld());
    EXPECT_EQ(joystick.Direction(), Vector2::zero());
    EXPECT_FALSE(baseShown());
    EXPECT_EQ(joystick.handle->anchoredPosition, Vector2::zero());
    // One more frame shows that nothing brings the old deflection back.
    engine.Step(kFrame);
    EXPECT_EQ(joystick.Direction(), Vector2::zero());
}

TEST_F(UiJoystick, KeyboardAxisSteersWhileUntouched) {
    engine.input().SetAxis({0, 1});
    engine.Step(kFrame);
    ExpectVectorNear(joystick.Direction(), {0, 1});
    EXPECT_FALSE(baseShown());
    engine.input().SetAxis({3, 4});  // a diagonal from two keys is cut to length 1
    // No Step since SetAxis: the axis is read when Direction() is called. (3,4) has length 5,
    // hence (0.6,0.8).
    ExpectVectorNear(joystick.Direction(), {0.6f, 0.8f});

    // A finger takes over from the keys, and gives back to them when it lifts.
    Press(1, {300, 400});
    Move(1, {300 - 128, 400});
    ExpectVectorNear(joystick.Direction(), {-1, 0});
    Release(1, {300 - 128, 400});
    ExpectVectorNear(joystick.Direction(), {0.6f, 0.8f});
    engine.input().SetAxis({0, 0});
    EXPECT_EQ(joystick.Direction(), Vector2::zero());
}

TEST_F(UiJoystick, PressesOutsideTheAreaOrOnAButtonAreNotItsOwn) {
    Press(1, {500, 1200});  // upper half
    EXPECT_FALSE(joystick.isHeld());
    EXPECT_FALSE(baseShown());
    // Ownership is decided where the press lands, so a pointer that began elsewhere cannot take
    // the stick by moving over it.
    Move(1, {500, 400});  // sliding into the area later does not grab it
    EXPECT_FALSE(joystick.isHeld());
    Release(1, {500, 400});

    Tap(1, {900, 200});  // the button inside the area
    EXPECT_FALSE(joystick.isHeld());
    EXPECT_FALSE(baseShown());
    EXPECT_EQ(areaClicks, 1);
}

TEST_F(UiJoystick, OneFingerSteersWhileAnotherTapsAButton) {
    Press(1, {300, 400});
    Move(1, {300, 400 + 64});
    // Queued directly so that the second finger's press and the first finger's move arrive in the
    // same frame.
    engine.input().PressPointer(2, {200, 1700});
    engine.input().MovePointer(1, {300 + 64, 400});
    engine.Step(kFrame);
    // Measured from the press point (300,400), not from the previous position (300,464), so the
    // vertical part is back to 0.
    ExpectVectorNear(joystick.Direction(), {0.5f, 0});
    Release(2, {200, 1700});
    EXPECT_EQ(upperClicks, 1);
    EXPECT_TRUE(joystick.isHeld());
    ExpectVectorNear(joystick.Direction(), {0.5f, 0});

    // A second finger in the area while the first holds the stick leaves the stick with the first.
    Press(3, {600, 300});
    Move(3, {900, 900});
    ExpectVectorNear(joystick.Direction(), {0.5f, 0});
    ExpectVectorNear(joystick.background->screenPosition(), {300, 400}, 1e-3f);
    // Only the owner's release may end the hold; this one belongs to another pointer.
    Release(3, {900, 900});
    EXPECT_TRUE(joystick.isHeld());

    Release(1, {364, 400});
    EXPECT_EQ(joystick.Direction(), Vector2::zero());
}

// Records the stick's vector in its Update, like the hero does.
class StickReader : public Component {
public:
    // Update dereferences this unchecked, so it must be set before the first frame runs.
    const FloatingJoystick* stick = nullptr;
    Vector2 seen;
    void Update() override { seen = stick->Direction(); }
};

TEST_F(UiJoystick, ReadersSeeThisFramesFingerWhateverTheUpdateOrder) {
    // Created after the event system: its Update runs after the routing of the frame's press.
    StickReader& reader = scene->CreateGameObject("Hero").AddComponent<StickReader>();
    reader.stick = &joystick;
    engine.Step(kFrame);
    Press(1, {300, 400});
    Move(1, {300, 400 + 128});
    // The value was recorded during the frame that handled the move; a reader one frame behind
    // would still hold the zero from the press.
    ExpectVectorNear(reader.seen, {0, 1});
    Release(1, {300, 528});
    EXPECT_EQ(reader.seen, Vector2::zero());
}

TEST_F(UiJoystick, DeactivatedWhileHeldLetsGoAndComesBackAtRest) {
    Press(1, {300, 400});
    Move(1, {400, 400});
    joystick.gameObject().SetActive(false);
    // Checked before any Step: deactivation itself has to drop the pointer and zero the vector.
    EXPECT_FALSE(joystick.isHeld());
    EXPECT_EQ(joystick.Direction(), Vector2::zero());
    engine.Step(kFrame);
    joystick.gameObject().SetActive(true);
    engine.Step(kFrame);
    // Pointer 1 is still down at this point, yet the returning joystick must not pick it up again
    // without a new press.
    EXPECT_FALSE(baseShown());
    EXPECT_FALSE(joystick.isHeld());
    Release(1, {400, 400});
    Press(2, {500, 500});
    EXPECT_TRUE(joystick.isHeld());
    // Asks for the state in the hierarchy because the joystick above the base was switched off and
    // on.
    EXPECT_TRUE(joystick.background->gameObject().activeInHierarchy());
}

TEST_F(UiJoystick, APointerLostWithoutReleaseLetsGo) {
    Press(1, {300, 400});
    Move(1, {400, 400});
    // A backend that loses focus lets its fingers go without lifting them.
    engine.input().CancelAll();
    // The loss is noticed while the frame runs; no release event arrives to end the hold.
    engine.Step(kFrame);
    EXPECT_FALSE(joystick.isHeld());
    EXPECT_FALSE(baseShown());
    EXPECT_EQ(joystick.Direction(), Vector2::zero());
    // The same pointer id must be usable again, so nothing of the cancelled hold may linger.
    Press(1, {600, 300});
    EXPECT_TRUE(joystick.isHeld());
}

TEST_F(UiJoystick, DeadZoneSwallowsSmallDeflections) {
    joystick.deadZone = 0.2f;
    Press(1, {300, 400});
    Move(1, {300 + 12, 400});  // 0.09
    EXPECT_EQ(joystick.Direction(), Vector2::zero());
    Move(1, {300 + 64, 400});
    // Past the dead zone the value is not rescaled: it stays 0.5 rather than (0.5 - 0.2) / 0.8 =
    // 0.375.
    ExpectVectorNear(joystick.Direction(), {0.5f, 0});
}

TEST_F(UiJoystick, BaseCanRestInPlaceInsteadOfHiding) {
    joystick.hideWhenReleased = false;
    // The rest pose is set up while the joystick is inactive, so that it is in place when the
    // joystick is switched back on.
    joystick.gameObject().SetActive(false);
    // The base starts out hidden, so a resting base has to be shown by hand.
    joystick.background->gameObject().SetActive(true);
    joystick.background->anchoredPosition = {-200, -300};
    joystick.gameObject().SetActive(true);
    Press(1, {700, 500});
    ExpectVectorNear(joystick.background->screenPosition(), {700, 500}, 1e-3f);
    Release(1, {700, 500});
    EXPECT_TRUE(baseShown());
    // The press moved the base to the thumb, so the release must restore the anchored position it
    // rested at, not merely leave it visible.
    ExpectVectorNear(joystick.background->anchoredPosition, {-200, -300});
}

}  // namespace
}  // namespace wb::test
