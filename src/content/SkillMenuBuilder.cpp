/*
 * Builds the level-up menu as a hidden object tree and leaves SkillManager pointers to its root,
 * its entry container and a template for one entry. The template comes from a builder function
 * that wires the entry's own controls into its SkillBarUI, so code working on an entry reaches
 * them through those fields instead of searching by name. Positions are in reference units, and
 * the content panel is fitted to the screen separately from the dim behind it.
 */
#include "content/SkillMenuBuilder.h"

#include <string>

#include "content/SkillIcons.h"
#include "content/UiLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "skills/SkillBarUI.h"
#include "skills/SkillManager.h"

namespace wb {

namespace {

// Lighter than the end panels' dim: the paused run stays in view behind the choice.
constexpr Color kMenuDim{0.0f, 0.0f, 0.05f, 0.7f};
constexpr Color kTitleColor{1.0f, 0.92f, 0.02f, 1.0f};
constexpr Color kEntryColor{0.98f, 0.95f, 0.86f, 1.0f};
constexpr Color kEntryInk{0.12f, 0.12f, 0.16f, 1.0f};
constexpr Color kLevelInk{0.85f, 0.4f, 0.05f, 1.0f};

// The reference layout (1080 × 1920): three entries of 940 × 300 stacked 40 apart below the title.
constexpr Vector2 kEntrySize{940.0f, 300.0f};
constexpr float kEntrySpacing = 40.0f;
constexpr float kIconSize = 240.0f;
constexpr float kIconInset = 30.0f;
// The dark ring of the icon's frame around the icon.
constexpr float kIconRim = 10.0f;
// The icon's left inset, its width and the same inset again as a gap: 30 + 240 + 30 = 300. Both
// text lines start here, so resizing the icon moves them along.
constexpr float kTextLeft = kIconInset * 2.0f + kIconSize;
// Title to last entry, about the menu's centre: what a short screen shrinks to fit.
constexpr Rect kMenuExtent{-470.0f, -540.0f, 940.0f, 1340.0f};

using UiLayout::kCentre;
using UiLayout::Place;
using UiLayout::RectOf;

Text& Label(RectTransform& parent, std::string name, std::string text, const int fontSize,
            const Color color) {
    Text& label = UiFactory::CreateText(parent, std::move(name), std::move(text), fontSize);
    label.color = color;
    return label;
}

// One entry: the whole card is one tap area, the icon another.
GameObject& BuildEntry(Scene& scene) {
    // The entry starts without a parent; its size is set here because the container's layout group
    // is only given spacing and alignment.
    GameObject& root = scene.CreateGameObject("SkillBar");
    RectTransform& rect = root.AddComponent<RectTransform>();
    rect.sizeDelta = kEntrySize;
    Image& card = root.AddComponent<Image>();
    card.color = kEntryColor;
    Button& button = root.AddComponent<Button>();
    button.targetGraphic = &card;
    SkillBarUI& bar = root.AddComponent<SkillBarUI>();
    bar.button = &button;

    // A child of the card, so it lies within the card's own tap area; its dark colour is what
    // shows as the rim around the icon.
    Button& iconButton = UiFactory::CreateButton(rect, "IconButton", kEntryInk, "dot");
    Place(RectOf(iconButton), {0.0f, 0.5f}, {kIconInset, 0.0f}, {kIconSize, kIconSize});
    bar.button2 = &iconButton;
    bar.skillImage = iconButton.gameObject().GetComponent<Image>();
    // Every icon is drawn; the offer shows its own.
    for (const std::string_view name : SkillIcons::kNames) {
        GameObject& icon = SkillIcons::Draw(RectOf(iconButton), name);
        icon.GetComponent<RectTransform>()->StretchToParent(kIconRim);
        // Filled in the order of SkillIcons::kNames, one object per name, all stacked in the same
        // place.
        bar.icons.push_back(&icon);
    }

    Text& title = Label(rect, "SkillTitle", "", 64, kEntryInk);
    title.alignment = TextAnchor::MiddleLeft;
    // Width left beside the icon, less a margin of 20 on the right: 940 - 300 - 20 = 620.
    Place(title.rectTransform(), {0.0f, 1.0f}, {kTextLeft, -40.0f},
          {kEntrySize.x - kTextLeft - 20.0f, 110.0f});
    bar.skillTitle = &title;
    Text& level = Label(rect, "SkillExplanation", "New", 56, kLevelInk);
    level.alignment = TextAnchor::MiddleLeft;
    Place(level.rectTransform(), {0.0f, 0.0f}, {kTextLeft, 50.0f}, {kEntrySize.x - kTextLeft - 20.0f, 90.0f});
    bar.skillExplanation = &level;
    return root;
}

}  // namespace

void SkillMenuBuilder::Build(RectTransform& canvas, SkillManager& skills) {
    Image& dim = UiFactory::CreateImage(canvas, "SkillMenu", kMenuDim);
    // The dim fills the whole screen while the content sits in a panel of its own, so fitting the
    // content does not shrink the dim.
    RectTransform& panel = UiLayout::PanelContent(UiLayout::FillScreen(dim.rectTransform()), kMenuExtent);

    Text& title = Label(panel, "Title", "LEVEL UP!", 120, kTitleColor);
    Place(title.rectTransform(), kCentre, {0.0f, 700.0f}, {1000.0f, 180.0f});
    Text& prompt = Label(panel, "Prompt", "Choose a skill", 60, Color::white());
    Place(prompt.rectTransform(), kCentre, {0.0f, 560.0f}, {1000.0f, 100.0f});

    RectTransform& container = UiFactory::CreateRect(panel, "SkillBarParent");
    // One gap fewer than entries: three offers give 300 * 3 + 40 * 2 = 980. Centred at -40 that
    // spans -530 to 450, just inside the lower edge of kMenuExtent at -540, so a change to the
    // count or sizes needs the extent changed too.
    const float height =
        kEntrySize.y * SkillManager::kOffersPerMenu + kEntrySpacing * (SkillManager::kOffersPerMenu - 1);
    Place(container, kCentre, {0.0f, -40.0f}, {kEntrySize.x, height});
    LayoutGroup& layout = container.gameObject().AddComponent<LayoutGroup>();
    layout.spacing = kEntrySpacing;
    layout.childAlignment = TextAnchor::UpperCenter;

    // Switching off the dim's object hides everything below it, which is why that object, not the
    // inner panel, is handed over as the menu.
    dim.gameObject().SetActive(false);
    skills.skillMenu = &dim.gameObject();
    skills.skillBarParent = &container;
    skills.skillBarPrefab = Template("SkillBar", BuildEntry);
}

}  // namespace wb
