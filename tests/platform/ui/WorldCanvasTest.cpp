#include <array>
#include <functional>
#include <vector>

#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiFixture.h"
#include "support/Expectations.h"

namespace wb::test {
namespace {

using Corners = std::array<Vector3, 4>;

void ExpectCornersNear(const Corners& actual, const Corners& expected, const float tolerance = 1e-4f) {
    const char* names[] = {"lower-left", "lower-right", "upper-right", "upper-left"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        ExpectNear(actual[i], expected[i], tolerance);
    }
}

// The hero ("Player", a plain scene object) carries a 240×60-unit world canvas 2.5 units above its root at
// 100 canvas units per world unit. Beside it stays the fixture's screen canvas.
class UiWorldCanvas : public UiFixture {
protected:
    UiWorldCanvas()
        : hero(scene->CreateGameObject("Player")),
          hpCanvas(UiFactory::CreateWorldCanvas(*scene, &hero.transform(), {240, 60}, 100.0f, "hpCanvas")) {
        hpCanvas.transform().SetLocalPosition({0, 2.5f, 0});
    }

    std::vector<const UiDrawList::Item*> WorldItems() {
        drawList.Build(*events);
        std::vector<const UiDrawList::Item*> found;
        for (const UiDrawList::Item& item : drawList.items())
            if (item.inWorld) found.push_back(&item);
        return found;
    }

    GameObject& hero;
    Canvas& hpCanvas;
    UiDrawList drawList;
};

TEST_F(UiWorldCanvas, BarCornersFollowTheHoldersPositionTurnAndScale) {
    // A 200×20 bar centred 20 units right of and 10 above the canvas pivot: canvas units (-80, 0)–(120, 20),
    // so (-0.8, 0)–(1.2, 0.2) in the hero's units on the canvas plane.
    RectTransform& bar = UiFactory::CreateImage(hpCanvas.rectTransform(), "Bar").rectTransform();
    bar.sizeDelta = {200, 20};
    bar.anchoredPosition = {20, 10};

    struct Case {
        const char* name;
        Vector3 heroPosition;
        Vector3 heroEuler;
        Vector3 heroScale;
        Vector3 canvasEuler;
        Corners expected;  // lower-left, lower-right, upper-right, upper-left
    };
    const Vector3 one = Vector3::one();
    const Vector3 none = Vector3::zero();
    // clang-format off
    const Case cases[] = {
        {"at the origin", none, none, one, none,
         {{{-0.8f, 2.5f, 0}, {1.2f, 2.5f, 0}, {1.2f, 2.7f, 0}, {-0.8f, 2.7f, 0}}}},
        {"moved", {10, 0, -4}, none, one, none,
         {{{9.2f, 2.5f, -4}, {11.2f, 2.5f, -4}, {11.2f, 2.7f, -4}, {9.2f, 2.7f, -4}}}},
        // Yaw 90 turns +z toward +x, so the hero's right axis, and the canvas's +x with it, is world -z.
        {"moved, yaw 90", {10, 0, -4}, {0, 90, 0}, one, none,
         {{{10, 2.5f, -3.2f}, {10, 2.5f, -5.2f}, {10, 2.7f, -5.2f}, {10, 2.7f, -3.2f}}}},
        {"yaw 180", none, {0, 180, 0}, one, none,
         {{{0.8f, 2.5f, 0}, {-1.2f, 2.5f, 0}, {-1.2f, 2.7f, 0}, {0.8f, 2.7f, 0}}}},
        // A grown hero lifts the canvas and widens it: its offset and its units both double.
        {"hero scaled 2", none, none, {2, 2, 2}, none,
         {{{-1.6f, 5, 0}, {2.4f, 5, 0}, {2.4f, 5.4f, 0}, {-1.6f, 5.4f, 0}}}},
        // Pitch 90 lays the hero forward: its up axis becomes world +z.
        {"pitch 90", none, {90, 0, 0}, one, none,
         {{{-0.8f, 0, 2.5f}, {1.2f, 0, 2.5f}, {1.2f, 0, 2.7f}, {-0.8f, 0, 2.7f}}}},
        // The canvas's own turn (a billboard undoing the hero's yaw) applies inside the hero's.
        {"hero yaw 90, canvas yaw -90", {3, 0, 3}, {0, 90, 0}, one, {0, -90, 0},
         {{{2.2f, 2.5f, 3}, {4.2f, 2.5f, 3}, {4.2f, 2.7f, 3}, {2.2f, 2.7f, 3}}}},
        // Stretched along its own x, the hero widens whatever lies along x; the canvas, turned 90 inside
        // it, lies along the hero's z and keeps its width (rotation × lossyScale would double it).
        {"hero stretched on x, canvas yaw 90", none, none, {2, 1, 1}, {0, 90, 0},
         {{{0, 2.5f, 0.8f}, {0, 2.5f, -1.2f}, {0, 2.7f, -1.2f}, {0, 2.7f, 0.8f}}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero.transform().SetPosition(c.heroPosition);
        hero.transform().SetEulerAngles(c.heroEuler);
        hero.transform().SetLocalScale(c.heroScale);
        hpCanvas.transform().SetLocalEulerAngles(c.canvasEuler);
        const Corners corners = bar.WorldCorners();
        ExpectCornersNear(corners, c.expected);
        // The bar's edges run along the canvas Transform's right and up axes.
        ExpectNear((corners[1] - corners[0]).normalized(), hpCanvas.transform().right());
        ExpectNear((corners[3] - corners[0]).normalized(), hpCanvas.transform().up());
    }
}

TEST_F(UiWorldCanvas, TheCanvasIsSizedByItsRectAndScaledByItsTransform) {
    EXPECT_EQ(hpCanvas.renderMode, Canvas::RenderMode::WorldSpace);
    EXPECT_FLOAT_EQ(hpCanvas.scaleFactor(), 1.0f);
    EXPECT_EQ(hpCanvas.size(), Vector2(240, 60));
    // A screen change moves nothing in the world.
    engine.screen() = Screen{540, 960, 2.0f};
    hpCanvas.rectTransform().pivot = {0, 1};  // the Transform's position is now the upper-left corner
    ExpectCornersNear(hpCanvas.rectTransform().WorldCorners(),
                      {{{0, 1.9f, 0}, {2.4f, 1.9f, 0}, {2.4f, 2.5f, 0}, {0, 2.5f, 0}}});
    // Anchors and anchored position of the canvas's own rect play no part.
    hpCanvas.rectTransform().anchoredPosition = {500, 500};
    hpCanvas.rectTransform().SetAnchors(Vector2::zero(), Vector2::one());
    ExpectNear(hpCanvas.rectTransform().WorldCorners()[3], {0, 2.5f, 0});
}

TEST_F(UiWorldCanvas, ALabelPopsFromHalfScaleAboutItsPivot) {
    // The level-up label: a holder moved onto the hero, a canvas above it, the label filling the canvas
    // with its pivot at its bottom centre, so it grows upward and outward from one fixed point.
    GameObject& holder = scene->CreateGameObject("LevelUpText");
    Canvas& labelCanvas = UiFactory::CreateWorldCanvas(*scene, &holder.transform(), {300, 80}, 100.0f);
    labelCanvas.transform().SetLocalPosition({0, 2, 0});
    Text& label = UiFactory::CreateText(labelCanvas.rectTransform(), "textObj", "LEVEL UP", 60);
    label.rectTransform().pivot = {0.5f, 0};
    label.rectTransform().sizeDelta = {300, 80};
    label.rectTransform().anchoredPosition = {0, -40};
    label.gameObject().SetActive(false);
    EXPECT_TRUE(WorldItems().empty());

    hero.transform().SetPosition({3, 0, 7});
    holder.transform().SetPosition(hero.transform().position());
    label.gameObject().SetActive(true);
    label.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    scene->tweens().Scale(label.transform(), 1.0f, 0.2f).SetEase(Ease::OutCirc);

    const Vector3 pivot{3, 1.6f, 7};
    ExpectCornersNear(label.rectTransform().WorldCorners(),
                      {{{2.25f, 1.6f, 7}, {3.75f, 1.6f, 7}, {3.75f, 2.0f, 7}, {2.25f, 2.0f, 7}}});
    float lastWidth = 1.5f;
    for (int frame = 0; frame < 15; ++frame) {
        engine.Step(kFrame);
        const Corners corners = label.rectTransform().WorldCorners();
        // The bottom centre never moves while the label grows.
        ExpectNear((corners[0] + corners[1]) * 0.5f, pivot);
        const float width = Vector3::Distance(corners[0], corners[1]);
        EXPECT_GE(width, lastWidth - 1e-5f);
        lastWidth = width;
    }
    ExpectCornersNear(label.rectTransform().WorldCorners(),
                      {{{1.5f, 1.6f, 7}, {4.5f, 1.6f, 7}, {4.5f, 2.4f, 7}, {1.5f, 2.4f, 7}}});
    const auto items = WorldItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->text, &label);
    EXPECT_EQ(items[0]->canvas, &labelCanvas);
    // Glyphs laid out in layout units land on the quad: the layout rectangle's corners map onto it.
    const Rect& layout = items[0]->placement.layoutRect;
    ExpectNear(items[0]->layoutToWorld.Apply(layout.max()), {4.5f, 2.4f, 7});
    ExpectNear(items[0]->layoutToWorld.Apply(layout.center()), {3, 2.0f, 7});
}

TEST_F(UiWorldCanvas, SliderFillCoversItsShareOfTheBarInTheWorld) {
    // The health bar: 200×20 units over the whole canvas width, on a hero that has turned to yaw 90, so the
    // bar's left end (canvas x -100) is at world z + 1 and its right end at z - 1.
    Slider& hpSlider =
        UiFactory::CreateSlider(hpCanvas.rectTransform(), "hpSlider", Color::black(), Color::red());
    RectOf(hpSlider).sizeDelta = {200, 20};
    hero.transform().SetPosition({5, 0, 5});
    hero.transform().SetEulerAngles({0, 90, 0});

    struct Case {
        float health;
        float leftZ;
        float rightZ;
    };
    // Full, a quarter, and dead: at zero the fill shrinks to the bar's left edge.
    const Case cases[] = {{100, 6, 4}, {25, 6, 5.5f}, {0, 6, 6}};
    const float startHp = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "health " << c.health);
        hpSlider.SetValue(c.health / startHp);
        ExpectCornersNear(
            hpSlider.fillRect->WorldCorners(),
            {{{5, 2.4f, c.leftZ}, {5, 2.4f, c.rightZ}, {5, 2.6f, c.rightZ}, {5, 2.6f, c.leftZ}}});
        // The background keeps its full length whatever the value.
        ExpectCornersNear(RectOf(hpSlider).WorldCorners(),
                          {{{5, 2.4f, 6}, {5, 2.4f, 4}, {5, 2.6f, 4}, {5, 2.6f, 6}}});
    }

    // The renderer sees the same quads, background then fill, in the fill's colour.
    hpSlider.SetValue(0.25f);
    const auto items = WorldItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->graphic, hpSlider.gameObject().GetComponent<Graphic>());
    EXPECT_EQ(items[1]->graphic, hpSlider.fillRect->gameObject().GetComponent<Graphic>());
    ExpectCornersNear(items[1]->worldCorners, hpSlider.fillRect->WorldCorners());
    EXPECT_EQ(items[1]->color, Color::red());
}

TEST_F(UiWorldCanvas, PointersPassThroughWorldCanvases) {
    // A world canvas at the scene root at one unit per world unit, sorted above the screen canvas, whose
    // plane spans (-2000, -2000)–(2000, 2000): every screen pixel would be on it were it the screen.
    Canvas& board = UiFactory::CreateWorldCanvas(*scene, nullptr, {4000, 4000}, 1.0f, "Board");
    board.sortingOrder = 10;
    Button& worldButton = UiFactory::CreateButton(board.rectTransform(), "WorldButton");
    RectOf(worldButton).StretchToParent();
    Button& screenButton = UiFactory::CreateButton(root(), "ScreenButton");
    Place(RectOf(screenButton), Rect(0, 0, 400, 400));
    int worldClicks = 0;
    int screenClicks = 0;
    worldButton.onClick.AddListener([&] { ++worldClicks; });
    screenButton.onClick.AddListener([&] { ++screenClicks; });
    engine.Step(kFrame);

    EXPECT_EQ(events->Raycast({50, 50}), screenButton.targetGraphic);
    EXPECT_EQ(events->Raycast({900, 1500}), nullptr);
    EXPECT_FALSE(RectOf(worldButton).ContainsScreenPoint({50, 50}));
    Tap(1, {50, 50});
    Tap(2, {900, 1500});
    EXPECT_EQ(screenClicks, 1);
    EXPECT_EQ(worldClicks, 0);
}

TEST_F(UiWorldCanvas, DrawListMarksWorldItemsAndLeavesScreenItemsAsTheyWere) {
    engine.screen() = Screen{540, 960, 2.0f};
    Image& panel = ImageAt(root(), "Panel", Rect(100, 200, 300, 40));
    Text& score = UiFactory::CreateText(panel.rectTransform(), "Score", "12");
    score.rectTransform().StretchToParent();
    Canvas& overlay = UiFactory::CreateCanvas(*scene, "Overlay");
    overlay.sortingOrder = 1;
    ImageAt(overlay.rectTransform(), "Hand", Rect(0, 0, 80, 80));
    hpCanvas.gameObject().SetActive(false);
    drawList.Build(*events);
    const std::vector<UiDrawList::Item> before = drawList.items();
    ASSERT_EQ(before.size(), 3u);

    hpCanvas.gameObject().SetActive(true);
    Slider& hpSlider =
        UiFactory::CreateSlider(hpCanvas.rectTransform(), "hpSlider", Color::black(), Color(0, 1, 0, 1));
    hpSlider.SetValue(0.5f);
    hero.transform().SetPosition({0, 0, 10});
    drawList.Build(*events);
    std::vector<UiDrawList::Item> screenAfter;
    for (const UiDrawList::Item& item : drawList.items())
        if (!item.inWorld) screenAfter.push_back(item);
    ASSERT_EQ(screenAfter.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        const UiDrawList::Item& a = before[i];
        const UiDrawList::Item& b = screenAfter[i];
        EXPECT_FALSE(a.inWorld);
        EXPECT_EQ(b.graphic, a.graphic);
        EXPECT_EQ(b.canvas, a.canvas);
        EXPECT_EQ(b.screenRect, a.screenRect);
        EXPECT_EQ(b.pixelScale, a.pixelScale);
        EXPECT_EQ(b.color, a.color);
        EXPECT_EQ(b.canvasSortingOrder, a.canvasSortingOrder);
    }
    ExpectRectNear(before[0].screenRect, Rect(50, 100, 150, 20));
    EXPECT_NEAR(before[1].pixelScale, 0.5f, 1e-5f);
    EXPECT_EQ(before[2].canvas, &overlay);

    const auto world = WorldItems();
    ASSERT_EQ(world.size(), 2u);
    for (const UiDrawList::Item* item : world) {
        EXPECT_EQ(item->canvas, &hpCanvas);
        // Nothing that would put a world item on the screen by mistake.
        EXPECT_EQ(item->screenRect.width, 0.0f);
        EXPECT_EQ(item->pixelScale, 0.0f);
        ExpectCornersNear(item->worldCorners, item->graphic->rectTransform().WorldCorners());
    }
    // The slider's default 400×40 bar at 100 units per world unit, centred 2.5 above the hero.
    ExpectCornersNear(world[0]->worldCorners,
                      {{{-2, 2.3f, 10}, {2, 2.3f, 10}, {2, 2.7f, 10}, {-2, 2.7f, 10}}});
    ExpectNear(world[1]->worldCorners[1], {0, 2.3f, 10});
}

TEST_F(UiWorldCanvas, HidingTheHolderHidesItsItems) {
    Slider& hpSlider =
        UiFactory::CreateSlider(hpCanvas.rectTransform(), "hpSlider", Color::black(), Color::red());
    ASSERT_EQ(WorldItems().size(), 2u);
    struct Case {
        const char* name;
        std::function<void(bool)> show;
        size_t hiddenCount;
    };
    const Case cases[] = {
        {"canvas object (hidden during the teleport)", [&](bool on) { hpCanvas.gameObject().SetActive(on); },
         0},
        {"hero", [&](bool on) { hero.SetActive(on); }, 0},
        {"canvas component", [&](bool on) { hpCanvas.SetEnabled(on); }, 0},
        {"fill", [&](bool on) { hpSlider.fillRect->gameObject().SetActive(on); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(false);
        engine.Step(kFrame);
        EXPECT_EQ(WorldItems().size(), c.hiddenCount);
        c.show(true);
        engine.Step(kFrame);
        EXPECT_EQ(WorldItems().size(), 2u);
    }
}

}  // namespace
}  // namespace wb::test
