/*
 * Builds one scene with three canvases, nested graphics, hidden ones and a disabled button, steps
 * a frame, and checks the flat list that UiDrawList makes from the event system. The order of the
 * items, their rectangles in pixels, their scale and their tinted colour are compared with the
 * scene, and a second build checks that the buffer is reused.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiFixture.h"

namespace wb::test {
namespace {

using UiDrawListTest = UiFixture;

TEST_F(UiDrawListTest, ListsWhatIsShownBackToFrontWithItsLook) {
    engine.screen() = Screen{540, 960, 2.0f};  // half the reference size
    Image& panel = ImageAt(root(), "Panel", Rect(0, 0, 1080, 400));
    panel.sprite = "panel";
    Button& play = UiFactory::CreateButton(panel.rectTransform(), "Play", Color(0, 1, 0, 1));
    Place(RectOf(play), Rect(100, 100, 300, 120));
    Text& caption = UiFactory::CreateText(RectOf(play), "Caption", "Play", 48);
    caption.rectTransform().StretchToParent();
    Image& hidden = ImageAt(panel.rectTransform(), "Hidden", Rect(0, 0, 10, 10));
    hidden.gameObject().SetActive(false);
    Image& off = ImageAt(panel.rectTransform(), "Off", Rect(0, 0, 10, 10));
    off.SetEnabled(false);
    Canvas& overlay = UiFactory::CreateCanvas(*scene, "Overlay");
    overlay.sortingOrder = 2;
    Image& hand = ImageAt(overlay.rectTransform(), "Hand", Rect(500, 500, 80, 80));
    // An overlay built before the main canvas but sorted under it.
    Canvas& under = UiFactory::CreateCanvas(*scene, "Under");
    under.sortingOrder = -3;
    Image& sky = ImageAt(under.rectTransform(), "Sky", Rect(0, 0, 1080, 1920));
    play.interactable = false;
    engine.Step(kFrame);

    UiDrawList list;
    list.Build(*events);
    const auto& items = list.items();
    // Seven graphics were created, but the inactive one and the disabled one are left out. The
    // rest go by canvas order, -3 first and 2 last, with parents before children within a canvas.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].graphic, &sky);
    EXPECT_EQ(items[1].graphic, &panel);
    EXPECT_EQ(items[2].graphic, play.targetGraphic);
    EXPECT_EQ(items[3].graphic, &caption);
    EXPECT_EQ(items[4].graphic, &hand);

    EXPECT_EQ(items[1].image, &panel);
    EXPECT_EQ(items[1].image->sprite, "panel");
    EXPECT_EQ(items[3].text, &caption);
    EXPECT_EQ(items[3].image, nullptr);
    // The button's (100, 100, 300, 120) is halved by the screen scale; its panel starts at the
    // origin and adds no offset. The stretched caption shares the rectangle.
    ExpectRectNear(items[2].screenRect, Rect(50, 50, 150, 60));
    ExpectRectNear(items[3].screenRect, Rect(50, 50, 150, 60));
    EXPECT_NEAR(items[3].pixelScale, 0.5f, 1e-5f);  // a 48-unit font is drawn 24 pixels high
    // The disabled button's tint darkens and fades its image.
    EXPECT_NEAR(items[2].color.g, 0.78f, 1e-5f);
    EXPECT_NEAR(items[2].color.a, 0.5f, 1e-5f);
    EXPECT_EQ(items[4].canvasSortingOrder, 2);

    // Rebuilt every frame into the same buffer.
    const auto* storage = items.data();
    list.Build(*events);
    // The same address and again five items: the old entries were replaced, not appended to, and
    // nothing was reallocated.
    EXPECT_EQ(list.items().data(), storage);
    EXPECT_EQ(list.items().size(), 5u);
}

}  // namespace
}  // namespace wb::test
