/*
 * Checks which graphic the event system finds under a screen point and which canvases it searches
 * to get there. The tests share four overlapping images on the fixture's canvas; most of them
 * hide, reorder or add something and then compare the pointer returned by Raycast with the image
 * expected. The fixture's screen has the canvas's reference size, so the rectangles, given in
 * canvas units, can be compared directly with the pixel points.
 */
#include <functional>

#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace wb::test {
namespace {

// A full-screen background; A at (0,0)–(400,400) with a child A1 at (100,100)–(300,300); B, a later
// sibling of A, at (200,200)–(600,600). Drawn in that order, so B covers A's corner and A1's.
class UiRaycast : public UiFixture {
protected:
    UiRaycast()
        : background(UiFactory::CreateImage(root(), "Background")),
          a(ImageAt(root(), "A", Rect(0, 0, 400, 400))),
          a1(ImageAt(a.rectTransform(), "A1", Rect(100, 100, 200, 200))),
          b(ImageAt(root(), "B", Rect(200, 200, 400, 400))) {
        // Covers the whole canvas, so a point outside A and B still has something to hit unless a
        // test switches the background off.
        background.rectTransform().StretchToParent();
    }
    // Members are initialised in this declaration order: a must exist before a1, which is created
    // under it, and b must come after a to be drawn over it.
    Image& background;
    Image& a;
    Image& a1;
    Image& b;
};

TEST_F(UiRaycast, TopmostAmongOverlappingSiblingsAndChildren) {
    struct Case {
        Vector2 point;
        const Image* expected;
    };
    const Case cases[] = {
        {{50, 50}, &a},             // A alone
        {{150, 150}, &a1},          // a child is drawn over its parent
        {{250, 250}, &b},           // a later sibling is drawn over an earlier one and all its children
        {{500, 500}, &b},           // B alone
        {{700, 700}, &background},  // only the background
        {{399.9f, 199.9f}, &a},     // just inside A's right edge, just below B
        {{400, 100}, &background},  // A's right edge belongs to the next pixel column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.x << "," << c.point.y);
        EXPECT_EQ(events->Raycast(c.point), c.expected);
    }
    // Moving A after B puts A (and A1) on top.
    a.transform().SetAsLastSibling();
    // (250, 250) is inside A1 as well as B; (350, 350) is past A1's edge at 300, so there A itself
    // wins.
    EXPECT_EQ(events->Raycast({250, 250}), &a1);
    EXPECT_EQ(events->Raycast({350, 350}), &a);
}

TEST_F(UiRaycast, SkipsWhatIsNotThereOrTakesNoPointers) {
    struct Case {
        const char* name;
        std::function<void()> hideB;
    };
    const Case cases[] = {
        {"inactive", [this] { b.gameObject().SetActive(false); }},
        {"graphic disabled", [this] { b.SetEnabled(false); }},
        {"not a raycast target", [this] { b.raycastTarget = false; }},
        {"scaled to nothing",
         [this] {
             b.transform().SetLocalScale({0, 0, 1});
         }},
        {"canvas of its own switched off",
         [this] {
             // Sorted above the main canvas, B would win at (250, 250) if a disabled canvas were
             // still searched.
             Canvas& other = UiFactory::CreateCanvas(*scene, "Overlay");
             other.sortingOrder = 1;
             b.transform().SetParent(&other.transform(), false);
             other.SetEnabled(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Proves that the previous case was fully undone, so the misses below come from this case
        // alone.
        EXPECT_EQ(events->Raycast({250, 250}), &b);
        c.hideB();
        EXPECT_EQ(events->Raycast({250, 250}), &a1);
        EXPECT_EQ(events->Raycast({500, 500}), &background);
        // Put B back for the next case.
        b.transform().SetParent(&root().transform(), false);
        // Every setting a case may have changed is restored, whichever case ran, so a new way of
        // hiding B needs its undo here too.
        b.gameObject().SetActive(true);
        b.SetEnabled(true);
        b.raycastTarget = true;
        b.transform().SetLocalScale({1, 1, 1});
    }
}

TEST_F(UiRaycast, AnInactiveParentHidesItsWholeSubtree) {
    a.gameObject().SetActive(false);
    // The point is inside A1, whose own active flag is never touched: the parent's state alone
    // removes it and brings it back.
    EXPECT_EQ(events->Raycast({150, 150}), &background);
    a.gameObject().SetActive(true);
    EXPECT_EQ(events->Raycast({150, 150}), &a1);
}

TEST_F(UiRaycast, LabelsLetPressesThroughUnlessAsked) {
    Text& label = UiFactory::CreateText(root(), "Score", "120");
    Place(label.rectTransform(), Rect(0, 0, 1080, 1920));
    // The label is the newest sibling and covers the whole canvas, yet A is hit because a created
    // text starts with raycastTarget off.
    EXPECT_EQ(events->Raycast({50, 50}), &a);
    label.raycastTarget = true;
    EXPECT_EQ(events->Raycast({50, 50}), &label);
}

TEST_F(UiRaycast, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    Canvas& under = UiFactory::CreateCanvas(*scene, "Under");
    under.sortingOrder = -1;
    Image& hidden = ImageAt(under.rectTransform(), "Hidden", Rect(0, 0, 1080, 1920));
    Canvas& over = UiFactory::CreateCanvas(*scene, "Over");
    over.sortingOrder = 5;
    Image& hand = ImageAt(over.rectTransform(), "Hand", Rect(0, 0, 100, 100));
    engine.Step(kFrame);
    EXPECT_EQ(events->Raycast({50, 50}), &hand);
    // Each point reaches one canvas deeper: (150, 150) is outside the 100×100 hand, and at (900,
    // 900) only the background stood in front of the lowest canvas.
    EXPECT_EQ(events->Raycast({150, 150}), &a1);
    background.gameObject().SetActive(false);
    EXPECT_EQ(events->Raycast({900, 900}), &hidden);
    ASSERT_EQ(events->canvases().size(), 3u);
    EXPECT_EQ(events->canvases().front(), &under);
    EXPECT_EQ(events->canvases().back(), &over);
}

TEST_F(UiRaycast, CanvasesBuiltBeforeTheEventSystemAreFound) {
    // The fixture creates its event system before its canvas, so the opposite order needs an
    // engine and a scene of its own.
    Engine other;
    other.scenes().Register("Menu", [](Scene& s) {
        Canvas& early = UiFactory::CreateCanvas(s, "Early");
        UiFactory::CreateImage(early.rectTransform(), "Panel").rectTransform().StretchToParent();
        UiFactory::CreateEventSystem(s);
    });
    other.scenes().LoadScene("Menu");
    const EventSystem* system = other.activeScene()->FindObjectOfType<EventSystem>();
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->canvases().size(), 1u);
    // No frame is stepped after loading: the early canvas must be known, and its stretched panel
    // hittable, straight away.
    EXPECT_NE(system->Raycast({10, 10}), nullptr);
}

TEST_F(UiRaycast, NothingUnderThePointGivesNull) {
    background.gameObject().SetActive(false);
    // B ends at 600 in both directions, so with the background off no graphic is left at (900,
    // 1500).
    EXPECT_EQ(events->Raycast({900, 1500}), nullptr);
    EXPECT_EQ(events->HandlerAt({900, 1500}), nullptr);
}

TEST_F(UiRaycast, ADestroyedCanvasLeavesTheList) {
    Canvas& overlay = UiFactory::CreateCanvas(*scene, "Overlay");
    // A new canvas is listed at once, without a step, whereas the destroyed one is only checked
    // for after the next frame.
    ASSERT_EQ(events->canvases().size(), 2u);
    scene->Destroy(overlay.gameObject());
    engine.Step(kFrame);
    ASSERT_EQ(events->canvases().size(), 1u);
    EXPECT_EQ(events->Raycast({50, 50}), &a);
}

}  // namespace
}  // namespace wb::test
