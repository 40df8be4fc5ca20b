/*
 * Checks how a layout group places children cloned from a template. The fixture pairs a container
 * that carries the LayoutGroup with an entry made of an image, a button and a caption; tests clone
 * entries under the container, lay them out and compare screen rectangles or tap them. Layout runs
 * either through an explicit Rebuild or during a frame. Screen y grows upward, so in a vertical
 * group later children have smaller y values.
 */
#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace wb::test {
namespace {

// Remembers what its Awake could see, to show that a clone wakes up already under its container.
class ParentProbe : public Component {
public:
    RectTransform* parentAtAwake = nullptr;
    // Needs a RectTransform on the same object, which the template adds before the probe. A clone
    // attached only after waking would not record the container here.
    void Awake() override { parentAtAwake = gameObject().GetComponent<RectTransform>()->parentRect(); }
};

// A container at (100,300)–(900,1500) and a skill-menu entry template: a 300×100 button with a label.
class UiLayout : public UiFixture {
protected:
    // layout is built from container, so container has to stay declared before it.
    UiLayout()
        : container(UiFactory::CreateRect(root(), "SkillBarParent")),
          layout(container.gameObject().AddComponent<LayoutGroup>()),
          entry("SkillBar", [](Scene& s) -> GameObject& {
              GameObject& object = s.CreateGameObject("SkillBar");
              object.AddComponent<RectTransform>().sizeDelta = {300, 100};
              object.AddComponent<Image>();
              object.AddComponent<Button>();
              object.AddComponent<ParentProbe>();
              // The caption is a child stretched over the whole entry, so a press on the entry
              // also lands on the caption.
              GameObject& title = s.CreateGameObject("Title", &object.transform());
              title.AddComponent<RectTransform>().StretchToParent();
              title.AddComponent<Text>().text = "Speed";
              return object;
          }) {
        Place(container, Rect(100, 300, 800, 1200));
    }
    RectTransform& container;
    LayoutGroup& layout;
    Template entry;
};

TEST_F(UiLayout, ClonesLandUnderTheContainerInOrder) {
    std::vector<RectTransform*> clones;
    for (int i = 0; i < 3; ++i) clones.push_back(&UiFactory::CloneUnder(entry, container));
    ASSERT_EQ(container.transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(&container.transform().GetChild(i), &clones[i]->transform());
        // Proves the order inside CloneUnder: the parent is set first, then Awake runs.
        EXPECT_EQ(clones[i]->gameObject().GetComponent<ParentProbe>()->parentAtAwake, &container);
        EXPECT_TRUE(clones[i]->isActiveAndEnabled());
    }
    // Each clone is a fresh tree with its own label.
    clones[1]->transform().Find("Title")->gameObject().GetComponent<Text>()->text = "Damage";
    // Changing one clone's label must not show in another, which would happen if they shared the
    // Title object.
    EXPECT_EQ(clones[0]->transform().Find("Title")->gameObject().GetComponent<Text>()->text, "Speed");
}

TEST_F(UiLayout, ChildrenArePlacedInOrderWithSpacingAndPadding) {
    struct Case {
        const char* name;
        LayoutGroup::Axis axis;
        TextAnchor alignment;
        // When set, children fill the inner area across the axis: 890 - 130 = 760 wide in the
        // vertical case.
        bool controlCrossSize;
        // Upper left, vertical: the first child's y is 1480 - 100 = 1380 and the second's is 1380
        // - 10 - 100 = 1270. Lower right ends the run at 340, so its top is 660 and the first
        // child's y is 560.
        Rect first;
        Rect second;
    };
    // Padding: left 30, right 10, top 20, bottom 40; spacing 10. Inner area (130,340)–(890,1480).
    using Axis = LayoutGroup::Axis;
    // clang-format off
    const Case cases[] = {
        {"vertical, upper left",       Axis::Vertical, TextAnchor::UpperLeft, false,
         {130, 1380, 300, 100}, {130, 1270, 300, 100}},
        // A run of 3 × 100 + 2 × 10 = 320 in 1140 starts 410 below the inner top.
        {"vertical, centred",          Axis::Vertical, TextAnchor::MiddleCenter, false,
         {360, 970, 300, 100},  {360, 860, 300, 100}},
        {"vertical, lower right",      Axis::Vertical, TextAnchor::LowerRight, false,
         {590, 560, 300, 100},  {590, 450, 300, 100}},
        {"vertical, stretched across", Axis::Vertical, TextAnchor::UpperLeft, true,
         {130, 1380, 760, 100}, {130, 1270, 760, 100}},
        {"horizontal, upper left",     Axis::Horizontal, TextAnchor::UpperLeft, false,
         {130, 1380, 300, 100}, {440, 1380, 300, 100}},
        // A run of 3 × 300 + 2 × 10 = 920 in 760 overflows by 80 on each side.
        {"horizontal, lower centre",   Axis::Horizontal, TextAnchor::LowerCenter, false,
         {50, 340, 300, 100},   {360, 340, 300, 100}},
    };
    // clang-format on
    layout.spacing = 10;
    layout.paddingLeft = 30;
    layout.paddingRight = 10;
    layout.paddingTop = 20;
    layout.paddingBottom = 40;
    RectTransform& a = UiFactory::CloneUnder(entry, container);
    RectTransform& b = UiFactory::CloneUnder(entry, container);
    // Its own rectangle is not compared, but it counts toward the run length, and so shifts the
    // centred and bottom-aligned rows.
    RectTransform& c = UiFactory::CloneUnder(entry, container);
    (void)c;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The stretched row changes the width to 760, so the sizes are restored before each row.
        for (RectTransform* r : {&a, &b, &c}) r->sizeDelta = {300, 100};
        layout.axis = k.axis;
        layout.childAlignment = k.alignment;
        layout.controlCrossSize = k.controlCrossSize;
        // Applies the new settings at once, without running a frame.
        layout.Rebuild();
        ExpectRectNear(a.ScreenRect(), k.first);
        ExpectRectNear(b.ScreenRect(), k.second);
    }
}

TEST_F(UiLayout, InactiveChildrenLeaveNoGapAndPivotsDoNotShiftTheSlots) {
    RectTransform& a = UiFactory::CloneUnder(entry, container);
    RectTransform& b = UiFactory::CloneUnder(entry, container);
    RectTransform& c = UiFactory::CloneUnder(entry, container);
    // A pivot at the lower right corner would move the rectangle if the group placed pivots
    // instead of edges.
    c.pivot = {1, 0};
    engine.Step(kFrame);
    // With the default spacing and padding the slots run down from the container's top at 1500: y
    // 1400, 1300 and then 1200 for the third.
    ExpectRectNear(c.ScreenRect(), Rect(100, 1300 - 100, 300, 100));
    b.gameObject().SetActive(false);
    engine.Step(kFrame);  // laid out again in LateUpdate
    ExpectRectNear(a.ScreenRect(), Rect(100, 1400, 300, 100));
    // The third entry moves up into the slot the inactive one left.
    ExpectRectNear(c.ScreenRect(), Rect(100, 1300, 300, 100));
}

TEST_F(UiLayout, ClonedEntriesClickWithTheirOwnListeners) {
    std::vector<int> chosen;
    for (int i = 0; i < 3; ++i) {
        RectTransform& clone = UiFactory::CloneUnder(entry, container);
        // i is captured by value so each button keeps its own index; chosen is captured by
        // reference and must outlive the taps.
        clone.gameObject().GetComponent<Button>()->onClick.AddListener([&chosen, i] { chosen.push_back(i); });
    }
    // Nothing lays the group out explicitly between cloning and this tap, so the entries must be
    // in their slots by the time the press is hit-tested.
    Tap(1, {250, 1350});  // the second entry: (100,1300)–(400,1400)
    EXPECT_EQ(chosen, std::vector<int>{1});
    // The caption over the entry lets the press through to its button.
    Tap(1, {250, 1250});
    // (250,1250) is in the third slot, y 1200 to 1300, so index 2 is added after the 1.
    EXPECT_EQ(chosen, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace wb::test
