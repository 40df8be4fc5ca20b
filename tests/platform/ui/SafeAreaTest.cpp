#include <cmath>

#include "platform/core/SafeArea.h"
#include "platform/ui/UiFixture.h"

namespace wb::test {
namespace {

TEST(SafeArea, InsideClampsTheInsetsToTheScreen) {
    const struct {
        const char* name;
        SafeArea insets;
        Rect expected;
    } cases[] = {
        {"no insets", {}, Rect(0, 0, 400, 800)},
        {"notch and home bar, upright", {120, 0, 60, 0}, Rect(0, 60, 400, 620)},
        {"notch on the left, sideways", {0, 30, 40, 130}, Rect(130, 40, 240, 760)},
        {"an inset larger than the screen", {0, 0, 0, 900}, Rect(400, 0, 0, 800)},
        {"insets that cross", {500, 0, 500, 0}, Rect(0, 500, 400, 0)},
        {"negative insets count as none", {-10, -10, -10, -10}, Rect(0, 0, 400, 800)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRectNear(c.insets.Inside(400, 800), c.expected);
    }
}

using UiSafeArea = UiFixture;

RectTransform& Anchored(RectTransform& parent, const char* name, const Vector2 anchor, const Vector2 size) {
    RectTransform& rect = UiFactory::CreateRect(parent, name);
    rect.SetAnchors(anchor, anchor);
    rect.pivot = anchor;
    rect.sizeDelta = size;
    return rect;
}

bool Inside(const Rect& inner, const Rect& outer, const float slack = 1e-2f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

// The screens the game meets: upright and sideways phones with a notch, a desktop window.
struct ScreenCase {
    const char* name;
    Screen screen;
};
const ScreenCase kScreens[] = {
    {"upright phone, notch and home bar", {1170, 2532, 3.0f, {141, 0, 102, 0}}},
    {"sideways phone, notch on the left", {2532, 1170, 3.0f, {0, 141, 63, 141}}},
    {"desktop landscape window", {960, 540, 1.0f, {}}},
    {"simulated notch on a desktop window", {540, 960, 1.0f, {90, 20, 40, 20}}},
};

TEST_F(UiSafeArea, ChildrenOfTheCanvasAnchorInsideTheSafeAreaAndBackdropsFillTheScreen) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        engine.screen() = c.screen;
        const Rect screen(0, 0, static_cast<float>(c.screen.width), static_cast<float>(c.screen.height));
        const Rect safe =
            c.screen.safeArea.Inside(static_cast<float>(c.screen.width), static_cast<float>(c.screen.height));
        const float scale = canvas->scaleFactor();
        ExpectRectNear(canvas->safeRect(),
                       Rect(safe.x / scale, safe.y / scale, safe.width / scale, safe.height / scale), 1e-2f);

        // HUD corners: each touches the corner of the safe area, not of the screen.
        RectTransform& topRight = Anchored(root(), "TopRight", Vector2::one(), {120, 120});
        RectTransform& bottomLeft = Anchored(root(), "BottomLeft", Vector2::zero(), {120, 120});
        EXPECT_NEAR(topRight.ScreenRect().xMax(), safe.xMax(), 1e-2f);
        EXPECT_NEAR(topRight.ScreenRect().yMax(), safe.yMax(), 1e-2f);
        EXPECT_NEAR(bottomLeft.ScreenRect().x, safe.x, 1e-2f);
        EXPECT_NEAR(bottomLeft.ScreenRect().y, safe.y, 1e-2f);
        // Sizes stay in reference units: a notch moves the HUD, it does not shrink it.
        EXPECT_NEAR(topRight.ScreenRect().width, 120 * scale, 1e-2f);

        RectTransform& panel = UiFactory::CreateRect(root(), "Panel");
        panel.StretchToParent();
        ExpectRectNear(panel.ScreenRect(), safe, 1e-2f);

        // A backdrop reaches under the notch; what it holds is inside the safe area again, and deeper
        // levels anchor to their parents as ever.
        RectTransform& backdrop = UiFactory::CreateRect(root(), "Backdrop");
        backdrop.StretchToParent();
        backdrop.ignoreSafeArea = true;
        ExpectRectNear(backdrop.ScreenRect(), screen, 1e-2f);
        RectTransform& title = Anchored(backdrop, "Title", {0.5f, 1.0f}, {400, 100});
        EXPECT_NEAR(title.ScreenRect().yMax(), safe.yMax(), 1e-2f);
        EXPECT_NEAR(title.ScreenRect().center().x, safe.center().x, 1e-2f);
        RectTransform& inner = Anchored(title, "Inner", Vector2::zero(), {10, 10});
        EXPECT_NEAR(inner.ScreenRect().x, title.ScreenRect().x, 1e-2f);
        EXPECT_TRUE(Inside(inner.ScreenRect(), safe));

        // Moving an element to a screen point lands it there whatever the insets.
        topRight.SetScreenPosition(safe.center());
        EXPECT_NEAR(topRight.screenPosition().x, safe.center().x, 1e-2f);
        EXPECT_NEAR(topRight.screenPosition().y, safe.center().y, 1e-2f);

        for (RectTransform* made : {&topRight, &bottomLeft, &panel, &backdrop})
            scene->Destroy(made->gameObject());
        engine.Step(kFrame);
    }
}

TEST_F(UiSafeArea, TextIsNoSmallerSidewaysThanUpright) {
    const struct {
        const char* name;
        int width;
        int height;
    } devices[] = {{"tall phone", 1170, 2532}, {"wide phone", 1080, 2400}, {"small window", 540, 960},
                   {"tablet", 1536, 2048}};
    for (const auto& d : devices) {
        SCOPED_TRACE(d.name);
        engine.screen() = Screen{d.width, d.height, 1.0f};
        const float upright = canvas->scaleFactor();
        engine.screen() = Screen{d.height, d.width, 1.0f};
        EXPECT_GE(canvas->scaleFactor(), upright * (1.0f - 1e-5f));
        // And the sideways canvas is wider than tall: the game uses the width.
        EXPECT_GT(canvas->size().x, canvas->size().y);
    }
}

TEST_F(UiSafeArea, AWideScreenPlacesAnElementByItsWidePlacement) {
    const struct {
        const char* name;
        Screen screen;
        bool wide;
    } cases[] = {
        {"upright", {540, 960, 1.0f, {}}, false},
        {"sideways", {960, 540, 1.0f, {}}, true},
        {"square screen", {800, 800, 1.0f, {}}, false},
        // The safe area decides, not the screen: insets that leave it taller than wide keep it upright.
        {"sideways, but covered at both sides", {960, 540, 1.0f, {0, 250, 0, 250}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.screen() = c.screen;
        const Rect safe = canvas->safeRect();
        // Upright a bar along the top; wide a column at the right.
        RectTransform& area = Anchored(root(), "Area", {0.5f, 1.0f}, {400, 100});
        area.onWideScreen = RectTransform::Anchoring{{0.6f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};
        RectTransform& child = Anchored(area, "Child", Vector2::zero(), {10, 10});
        const float scale = canvas->scaleFactor();
        const Rect expected = c.wide ? Rect(safe.x + 0.6f * safe.width, safe.y, 0.4f * safe.width, safe.height)
                                     : Rect(safe.center().x - 200, safe.yMax() - 100, 400, 100);
        ExpectRectNear(area.ScreenRect(), Rect(expected.x * scale, expected.y * scale, expected.width * scale,
                                               expected.height * scale),
                       1e-2f);
        EXPECT_NEAR(area.rect().width, expected.width, 1e-2f);
        // Children lay out inside whichever placement is in use.
        EXPECT_NEAR(child.ScreenRect().x, expected.x * scale, 1e-2f);

        // Moving it moves the placement in use, and leaves the other as authored.
        area.SetScreenPosition(safe.center() * scale + Vector2(10, 0));
        EXPECT_NEAR(area.screenPosition().x, safe.center().x * scale + 10, 1e-2f);
        EXPECT_EQ(area.anchoredPosition == Vector2::zero(), c.wide);
        EXPECT_EQ(area.onWideScreen->anchoredPosition == Vector2::zero(), !c.wide);
        scene->Destroy(area.gameObject());
        engine.Step(kFrame);
    }
}

TEST_F(UiSafeArea, ShrinkToFitKeepsAPanelInsideWhatItAnchorsTo) {
    const struct {
        const char* name;
        Screen screen;
        Vector2 pivot;
        Vector2 position;
        Vector2 size;
        float expectedScale;  // of the panel's size on screen, relative to the canvas's
    } cases[] = {
        {"fits already: untouched", {1080, 1920, 1.0f, {}}, {0.5f, 0.5f}, {0, 0}, {1000, 1400}, 1.0f},
        {"too tall sideways", {1920, 1080, 1.0f, {}}, {0.5f, 0.5f}, {0, 0}, {1000, 1400}, 1080.0f / 1400.0f},
        {"too tall, inside a notch", {1920, 1080, 1.0f, {0, 0, 80, 0}}, {0.5f, 0.5f}, {0, 0}, {1000, 1400},
         1000.0f / 1400.0f},
        // Off the centre the nearer edge decides: 240 units below the pivot hold 200 of its 700.
        {"off centre", {1920, 1080, 1.0f, {}}, {0.5f, 0.5f}, {0, -300}, {1000, 1400}, 240.0f / 700.0f},
        {"pivot at the bottom", {1920, 1080, 1.0f, {}}, {0.5f, 0.0f}, {0, -540}, {1000, 1400},
         1080.0f / 1400.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.screen() = c.screen;
        RectTransform& panel = UiFactory::CreateRect(root(), "Panel");
        panel.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        panel.pivot = c.pivot;
        panel.anchoredPosition = c.position;
        panel.sizeDelta = c.size;
        panel.shrinkToFit = true;
        RectTransform& label = Anchored(panel, "Label", {0.5f, 1.0f}, {200, 100});

        const float scale = canvas->scaleFactor();
        const Rect shown = panel.ScreenRect();
        EXPECT_NEAR(shown.height, c.size.y * scale * c.expectedScale, 0.05f);
        EXPECT_NEAR(shown.width, c.size.x * scale * c.expectedScale, 0.05f);
        const Rect safe = c.screen.safeArea.Inside(static_cast<float>(c.screen.width),
                                                   static_cast<float>(c.screen.height));
        EXPECT_TRUE(Inside(shown, safe));
        // Children shrink with it, and its pivot stays where it was anchored.
        EXPECT_TRUE(Inside(label.ScreenRect(), shown));
        EXPECT_NEAR(label.ScreenRect().height, 100 * scale * c.expectedScale, 0.05f);
        const Vector2 anchorPoint = canvas->safeRect().center() + c.position;
        EXPECT_NEAR(panel.screenPosition().x, anchorPoint.x * scale, 0.05f);
        EXPECT_NEAR(panel.screenPosition().y, anchorPoint.y * scale, 0.05f);
        scene->Destroy(panel.gameObject());
        engine.Step(kFrame);
    }
}

}  // namespace
}  // namespace wb::test
