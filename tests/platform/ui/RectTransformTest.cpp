#include "platform/math/Quaternion.h"
#include "platform/ui/UiFixture.h"

namespace wb::test {
namespace {

// On a half-size screen (scale 0.5), under a 400×600 panel centred on the 1080×1920 canvas, whose
// layout rectangle is (340, 660)–(740, 1260) in reference units.
class UiRectTransform : public UiFixture {
protected:
    UiRectTransform() {
        engine.screen() = Screen{540, 960, 2.0f};
        panel = &UiFactory::CreateRect(root(), "Panel");
        panel->sizeDelta = {400, 600};
        element = &UiFactory::CreateRect(*panel, "Element");
    }
    RectTransform* panel = nullptr;
    RectTransform* element = nullptr;
};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Rect expectedUnits;  // in reference units; pixels are half
};

TEST_F(UiRectTransform, AnchorsPivotAndStretchPlaceTheRectangle) {
    // clang-format off
    constexpr float h = 0.5f;
    const LayoutCase cases[] = {
        // name                  anchorMin anchorMax   pivot   position    sizeDelta   expected (units)
        {"centred, fixed size",  {h, h},   {h, h},     {h, h}, {0, 0},     {100, 50},  {490, 935, 100, 50}},
        {"lower-left corner",    {0, 0},   {0, 0},     {0, 0}, {10, 20},   {100, 50},  {350, 680, 100, 50}},
        {"upper-right corner",   {1, 1},   {1, 1},     {1, 1}, {-10, -10}, {100, 50},  {630, 1200, 100, 50}},
        {"pivot at upper-left",  {h, h},   {h, h},     {0, 1}, {0, 0},     {100, 50},  {540, 910, 100, 50}},
        {"moved off centre",     {h, h},   {h, h},     {h, h}, {-40, 30},  {100, 50},  {450, 965, 100, 50}},
        {"stretched",            {0, 0},   {1, 1},     {h, h}, {0, 0},     {0, 0},     {340, 660, 400, 600}},
        {"stretched, shrunk",    {0, 0},   {1, 1},     {h, h}, {0, 0},     {-20, -40}, {350, 680, 380, 560}},
        {"shrunk, corner pivot", {0, 0},   {1, 1},     {0, 0}, {0, 0},     {-20, -40}, {340, 660, 380, 560}},
        {"top bar",              {0, 1},   {1, 1},     {h, 1}, {0, 0},     {0, 80},    {340, 1180, 400, 80}},
        {"left column",          {0, 0},   {0, 1},     {0, h}, {5, 0},     {60, -100}, {345, 710, 60, 500}},
        {"anchors apart",        {0.25f, h}, {0.75f, 1}, {h, h}, {0, 0},   {0, 0},     {440, 960, 200, 300}},
    };
    // clang-format on
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        element->SetAnchors(c.anchorMin, c.anchorMax);
        element->pivot = c.pivot;
        element->anchoredPosition = c.anchoredPosition;
        element->sizeDelta = c.sizeDelta;
        const Rect& u = c.expectedUnits;
        ExpectRectNear(element->ScreenRect(), Rect(u.x * 0.5f, u.y * 0.5f, u.width * 0.5f, u.height * 0.5f));
        // rect() is the same rectangle in reference units, relative to the pivot.
        ExpectRectNear(element->rect(), Rect(-c.pivot.x * u.width, -c.pivot.y * u.height, u.width, u.height));
    }
}

TEST_F(UiRectTransform, OffsetsDescribeTheCornersFromTheAnchors) {
    element->StretchToParent(15);
    ExpectRectNear(element->ScreenRect(), Rect(355 * 0.5f, 675 * 0.5f, 370 * 0.5f, 570 * 0.5f));
    element->pivot = {0.2f, 0.9f};
    element->SetOffsets({10, 20}, {-30, -40});
    EXPECT_NEAR(element->offsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(element->offsetMin().y, 20, 1e-4f);
    EXPECT_NEAR(element->offsetMax().x, -30, 1e-4f);
    EXPECT_NEAR(element->offsetMax().y, -40, 1e-4f);
    // The pivot does not change where the corners are.
    ExpectRectNear(element->ScreenRect(), Rect(350 * 0.5f, 680 * 0.5f, 360 * 0.5f, 540 * 0.5f));
}

TEST_F(UiRectTransform, LocalScaleScalesAboutThePivotAndCarriesChildren) {
    engine.screen() = Screen{1080, 1920, 1.0f};  // units are pixels here
    Place(*element, Rect(100, 100, 200, 100));   // at panel (340, 660): pixels (440, 760)–(640, 860)
    element->transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRectNear(element->ScreenRect(), Rect(440, 760, 100, 50));

    element->pivot = {0.5f, 0.5f};
    element->anchoredPosition = {200, 150};  // same centre (540, 810)
    element->transform().SetLocalScale({2, 2, 1});
    ExpectRectNear(element->ScreenRect(), Rect(340, 710, 400, 200));

    // A child is laid out in its parent's unscaled rectangle, then scaled with it about the parent's pivot.
    RectTransform& child = UiFactory::CreateRect(*element, "Child");
    child.sizeDelta = {20, 10};
    child.anchoredPosition = {50, 0};
    ExpectRectNear(child.ScreenRect(), Rect(540 + 100 - 20, 810 - 10, 40, 20));
    RectTransform& fill = UiFactory::CreateRect(*element, "Fill");
    fill.StretchToParent();
    ExpectRectNear(fill.ScreenRect(), element->ScreenRect());

    // Scales multiply down the chain: the panel at 0.5 halves everything around its own centre (540, 960).
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRectNear(element->ScreenRect(), Rect(540 - 100, 960 + (810 - 960) * 0.5f - 50, 200, 100));

    // Popped in from nothing: a zero scale leaves an empty rectangle at the pivot.
    element->transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(element->ScreenRect().width, 0.0f);
    EXPECT_FALSE(element->ContainsScreenPoint(element->screenPosition()));
}

TEST_F(UiRectTransform, HitTestsUseTheScaledAndTurnedRectangle) {
    engine.screen() = Screen{1080, 1920, 1.0f};
    Image& image = UiFactory::CreateImage(root(), "Label");
    image.rectTransform().sizeDelta = {200, 100};  // centred at (540, 960)
    image.transform().SetLocalScale({1.2f, 1.2f, 1});
    EXPECT_EQ(events->Raycast({540 + 115, 960}), &image);  // beyond the unscaled edge at +100
    image.transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(events->Raycast({540 + 60, 960}), nullptr);  // inside unscaled, outside scaled
    EXPECT_EQ(events->Raycast({540 + 40, 960}), &image);

    image.transform().SetLocalScale({1, 1, 1});
    image.transform().SetLocalEulerAngles({0, 0, 90});
    ExpectRectNear(image.rectTransform().ScreenRect(), Rect(490, 860, 100, 200));
    EXPECT_EQ(events->Raycast({540, 960 + 90}), &image);
    EXPECT_EQ(events->Raycast({540 + 90, 960}), nullptr);
}

TEST_F(UiRectTransform, SetScreenPositionPutsThePivotOnThePoint) {
    element->pivot = {0.3f, 0.7f};
    element->SetAnchors({0.2f, 0.1f}, {0.4f, 0.6f});
    panel->transform().SetLocalScale({1.5f, 0.5f, 1});
    const Vector2 targets[] = {{10, 20}, {270, 480}, {533, 17}};
    for (const Vector2 target : targets) {
        element->SetScreenPosition(target);
        EXPECT_NEAR(element->screenPosition().x, target.x, 1e-3f);
        EXPECT_NEAR(element->screenPosition().y, target.y, 1e-3f);
    }
    // Under a parent scaled to nothing there is no answer; the element stays where it was.
    const Vector2 before = element->anchoredPosition;
    panel->transform().SetLocalScale({0, 0, 1});
    element->SetScreenPosition({100, 100});
    EXPECT_EQ(element->anchoredPosition, before);
}

TEST_F(UiRectTransform, ObjectsWithoutRectTransformPassTheirParentsRectThrough) {
    GameObject& group = scene->CreateGameObject("Group", &panel->transform());
    GameObject& leaf = scene->CreateGameObject("Leaf", &group.transform());
    RectTransform& rect = leaf.AddComponent<RectTransform>();
    rect.StretchToParent();
    ExpectRectNear(rect.ScreenRect(), panel->ScreenRect());
    EXPECT_EQ(rect.parentRect(), panel);
    EXPECT_EQ(rect.canvas(), canvas);
}

}  // namespace
}  // namespace wb::test
