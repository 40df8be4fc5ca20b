/*
 * Assembles the upgrade menu in code: a 3D part with the stand, hero and camera, and a canvas with
 * the wallet, upgrade rows, buttons and two full-screen covers. Build first creates the manager
 * components, and the helpers then fill their pointers or attach listeners that call them.
 * UpgradePlayerSkills is the hub: it receives the texts, rows, loading bar, sound and hero
 * celebration, while ResetButton receives its confirmation panel. Listeners hold references to
 * these two components, so both must exist before the screen is built and live as long as its
 * buttons.
 */
#include "content/MenuSceneBuilder.h"

#include <memory>
#include <string>

#include "content/AnimatorControllers.h"
#include "content/HeroBuilder.h"
#include "content/SoundBank.h"
#include "content/TemplateParts.h"
#include "content/UiLayout.h"
#include "content/models/MenuHeroPose.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Models.h"
#include "menu/MainUpgrade.h"
#include "menu/MenuPlayerUpgradeAnim.h"
#include "menu/ResetButton.h"
#include "menu/UpgaredeUI.h"
#include "menu/UpgradeDamage.h"
#include "menu/UpgradeHealth.h"
#include "menu/UpgradeMoreMoney.h"
#include "menu/UpgradePlayerSkills.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace wb {

namespace {

using UiLayout::CaptionButton;
using UiLayout::kBottom;
using UiLayout::kButtonColor;
using UiLayout::kCaptionColor;
using UiLayout::kCentre;
using UiLayout::kLeft;
using UiLayout::kRight;
using UiLayout::kTop;
using UiLayout::kTopLeft;
using UiLayout::kTopRight;
using UiLayout::Label;
using UiLayout::Place;
using UiLayout::RectOf;

constexpr Color kRowColor{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color kResetColor{0.85f, 0.3f, 0.3f, 1.0f};
constexpr Color kPanelDim{0.0f, 0.0f, 0.0f, 0.85f};
constexpr Color kLoadingColor{0.08f, 0.09f, 0.16f, 1.0f};
constexpr Color kBarBack{0.2f, 0.2f, 0.28f, 1.0f};
constexpr Color kBarFill{0.35f, 0.75f, 1.0f, 1.0f};

// The stand: a low drum with a gold top, the hero hovering over it.
constexpr float kStandRadius = 1.3f;
constexpr float kStandHeight = 0.5f;
constexpr float kTopHeight = 0.08f;
// The drum's height plus the gold disc's: 0.5 + 0.08 = 0.58. The camera is placed from this point
// too, so changing the stand's height moves hero and camera together.
constexpr Vector3 kHeroOnStand{0.0f, kStandHeight + kTopHeight, 0.0f};
// The hero faces the camera, which looks at it from the front.
constexpr Vector3 kFacingCamera{0.0f, 155.0f, 0.0f};
// Where the camera looks, above the hero's feet: the hero sits in the upper part of the screen, over the
// rows.
constexpr Vector3 kCameraAim{0.0f, -1.55f, 0.0f};
constexpr Vector3 kChargePosition{0.0f, 1.0f, 0.0f};

// Rows from the top: their height and the gap between them.
constexpr float kFirstRowY = 40.0f;
// The step is the row height of 220 plus a gap of 30. Three rows have their centres at 40, -210
// and -460, so they run from 150 down to -570, which leaves 10 units inside kRowsExtent at each
// end. Change the step, the row size or the number of rows and that extent has to follow.
constexpr float kRowStep = 250.0f;
constexpr Vector2 kRowSize{980.0f, 220.0f};
// Sideways the hero stands in the middle: the rows go to a column at its right, shrinking to fit it, and
// the level and PLAY to the column at its left. The share of the width each column takes from its edge:
constexpr float kWideColumn = 0.42f;
// The rows of the upright layout, about the screen's centre.
constexpr Rect kRowsExtent{-490.0f, -580.0f, 980.0f, 740.0f};
// Upright, the rows keep this far from the bottom and the top (PLAY's top edge, 150 + 190, and a gap):
// on a screen too short for them, a notched one, they shrink rather than run under PLAY.
constexpr float kRowsClearance = 360.0f;

// Raises only a first letter from a to z, so "damage" becomes "Damage"; an empty name or one
// starting with another character comes back unchanged. The result prefixes object names that are
// looked up elsewhere, such as "DamageBuyButton".
std::string Capitalised(std::string_view name) {
    std::string text(name);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// The colours are copied into the lambda, so the recipe does not depend on the content staying
// alive. The drum goes from radius 1.3 to 1.3 * 0.9 = 1.17, and the disc starts at that same 1.17,
// so the two meet without a step.
ModelRecipe StandRecipe(const MenuContent& menu) {
    return {"MenuStand", [side = menu.standColor, top = menu.standTopColor](MeshBuilder& mesh) {
                mesh.Cylinder(Placement{}, kStandRadius, kStandRadius * 0.9f, kStandHeight, side, 24);
                mesh.Cylinder(Placement::At({0.0f, kStandHeight, 0.0f}), kStandRadius * 0.9f,
                              kStandRadius * 0.85f, kTopHeight, top, 24);
            }};
}

// Builds the stand and the hero as separate objects, so moving or turning the hero leaves the
// stand alone. Returns the celebration component for the menu to trigger, already wired to the
// model's body animator, its wing renderer and two inactive particle children.
MenuPlayerUpgradeAnim& BuildHero(Scene& scene, const Content& content) {
    GameObject& stand = scene.CreateGameObject("Stand");
    // White leaves the drum and disc colours, which are carried by the mesh, as they are.
    std::shared_ptr<Material> standLook = TemplateParts::MakeMaterial("MenuStand", Color::white());
    TemplateParts::AddRenderer(stand, standLook).mesh = Models::Get(StandRecipe(content.menu));

    GameObject& hero = scene.CreateGameObject("MenuHero");
    hero.transform().SetPosition(kHeroOnStand);
    hero.transform().SetLocalEulerAngles(kFacingCamera);
    const HeroModel model =
        HeroBuilder::BuildModel(scene, hero, content.hero, AnimatorControllers::MenuHeroBody());
    // The pose goes on the model's body rather than on the hero root, which keeps the fixed turn
    // toward the camera.
    model.body->AddComponent<MenuHeroPose>().bodyAnim = model.bodyAnim;
    BlobShadow& shadow = hero.AddComponent<BlobShadow>();
    shadow.radius = kStandRadius * 0.6f;

    MenuPlayerUpgradeAnim& celebration = hero.AddComponent<MenuPlayerUpgradeAnim>();
    celebration.anim = model.bodyAnim;
    celebration.wingRenderer = model.wingRenderer;
    GameObject& charge = TemplateParts::Child(scene, hero, "ChargeParticle", kChargePosition);
    TemplateParts::AddEffect(charge, content.menu.chargeParticle, "MenuChargeParticle");
    charge.SetActive(false);
    // The charge is handed over as a game object, whereas the burst below is handed over as its
    // effect component; both objects start inactive.
    celebration.firstParticle = &charge;
    GameObject& burst = TemplateParts::Child(scene, hero, "LevelUpParticle", kChargePosition);
    celebration.levelUpParticle =
        &TemplateParts::AddEffect(burst, content.menu.burstParticle, "MenuBurstParticle");
    burst.SetActive(false);
    return celebration;
}

void BuildCamera(Scene& scene, const CameraContent& camera) {
    GameObject& object = scene.CreateGameObject("Main Camera");
    object.tag = Camera::kMainCameraTag;
    object.transform().SetPosition(kHeroOnStand + camera.offset);
    // Aiming depends on where the camera already is, so the position has to be set first. The
    // target's height is 0.58 - 1.55 = -0.97, below the stand's base, which pushes the hero up in
    // the picture.
    object.transform().LookAt(kHeroOnStand + kCameraAim);
    Camera& view = object.AddComponent<Camera>();
    view.fieldOfView = camera.fieldOfView;
    view.backgroundColor = camera.skyColor;
}

void BuildTopBar(RectTransform& canvas, UpgradePlayerSkills& menu, const MenuContent& content) {
    Image& coin = UiFactory::CreateImage(canvas, "MenuCoinIcon", Color::white(), "coin");
    // Icons and backgrounds are taken out of pointer hits, so they cannot intercept a tap meant
    // for a button.
    coin.raycastTarget = false;
    Place(coin.rectTransform(), kTopLeft, {40.0f, -50.0f}, {100.0f, 100.0f});
    menu.menuMoneyText =
        &Label(canvas, "MenuMoneyText", "0", 64, kTopLeft, {160.0f, -50.0f}, {520.0f, 100.0f});
    menu.menuMoneyText->alignment = TextAnchor::MiddleLeft;
    menu.levelText =
        &Label(canvas, "MenuLevelText", content.levelLabel, 76, kTop, {0.0f, -150.0f}, {900.0f, 110.0f});
    // On a wide screen the label is centred on the left column, at 0.42 / 2 = 0.21 of the width,
    // and is 420 units wide. Its bottom at 300 clears the wide layout's PLAY button, which reaches
    // 80 + 190 = 270.
    menu.levelText->rectTransform().onWideScreen =
        RectTransform::Anchoring{{kWideColumn / 2, 0.0f}, {kWideColumn / 2, 0.0f}, kBottom, {0.0f, 300.0f},
                                 {kWideColumn * 1000.0f, 110.0f}};
}

// Where the rows are placed from: upright the screen's centre, as ever; sideways the middle of the right
// column, their block shrunk to its width.
RectTransform& RowsOrigin(RectTransform& canvas) {
    RectTransform& area = UiFactory::CreateRect(canvas, "Rows");
    area.SetAnchors(Vector2::zero(), Vector2::one());
    area.SetOffsets({0.0f, kRowsClearance}, {0.0f, -kRowsClearance});
    // The anchors span the right column, from 0.58 of the width to its edge. The negative sizes
    // inset the area by 40 across and 260 down in total, and the shift of -20 puts the whole side
    // margin at the screen's edge.
    area.onWideScreen =
        RectTransform::Anchoring{{1.0f - kWideColumn, 0.0f}, {1.0f, 1.0f}, kCentre, {-20.0f, 0.0f}, {-40.0f, -260.0f}};
    return UiLayout::PanelContent(area, kRowsExtent);
}

// Every button of the menu clicks when tapped.
Button& Clicking(Button& button, UpgradePlayerSkills& menu) {
    // Returns the same button, so callers can chain the real action after the sound. The listener
    // keeps a reference to the menu, which must outlive the button.
    button.onClick.AddListener([&menu] { menu.ButtonSound(); });
    return button;
}

// The index chooses both the row's name and its height on the screen, so it must be a valid
// position in kUpgradeNames and the content rows must follow the same order. The row component
// sits on the background image's object and keeps pointers to the texts and the buy button made
// here.
UpgaredeUI& BuildRow(RectTransform& canvas, const size_t index, const MenuRowContent& content) {
    const std::string name = Capitalised(MainUpgrade::kUpgradeNames[index]);
    Image& back = UiFactory::CreateImage(canvas, name + "Row", kRowColor);
    back.raycastTarget = false;
    RectTransform& rect = Place(back.rectTransform(), kCentre,
                                {0.0f, kFirstRowY - kRowStep * static_cast<float>(index)}, kRowSize);
    UpgaredeUI& row = back.gameObject().AddComponent<UpgaredeUI>();
    row.title = content.title;
    row.unitPrice = content.unitPrice;
    row.effectText = &Label(rect, "EffectText", content.title, 56, kLeft, {40.0f, 40.0f}, {620.0f, 90.0f});
    row.effectText->alignment = TextAnchor::MiddleLeft;
    row.levelText = &Label(rect, "LevelText", "Level 1", 44, kLeft, {40.0f, -50.0f}, {620.0f, 70.0f});
    row.levelText->alignment = TextAnchor::MiddleLeft;

    Button& buy = UiFactory::CreateButton(rect, name + "BuyButton", kButtonColor);
    Place(RectOf(buy), kRight, {-30.0f, 0.0f}, {280.0f, 150.0f});
    Image& coin = UiFactory::CreateImage(RectOf(buy), "CoinIcon", Color::white(), "coin");
    coin.raycastTarget = false;
    Place(coin.rectTransform(), kLeft, {20.0f, 0.0f}, {80.0f, 80.0f});
    // Price and coin are children of the buy button, so they move with it in both layouts. The
    // price is aligned right, so longer numbers grow toward the coin.
    row.priceText = &Label(RectOf(buy), "PriceText", "0", 56, kRight, {-20.0f, 0.0f}, {170.0f, 100.0f});
    row.priceText->color = kCaptionColor;
    row.priceText->alignment = TextAnchor::MiddleRight;
    row.upgradeButton = &buy;
    return row;
}

// The question and both buttons are children of the dimming image, so switching that one object
// shows or hides the whole panel. It starts hidden, and ResetButton gets it as confirmPanel. Each
// button plays the click and then calls its own method on ResetButton, so the reset itself is
// reached only through the confirm button here.
void BuildResetPanel(RectTransform& canvas, ResetButton& reset, UpgradePlayerSkills& menu,
                     const MenuContent& content) {
    Image& dim = UiFactory::CreateImage(canvas, "ResetPanel", kPanelDim);
    UiLayout::FillScreen(dim.rectTransform());
    RectTransform& panel = dim.rectTransform();
    Label(panel, "Question", content.resetQuestion, 72, kCentre, {0.0f, 250.0f}, {1000.0f, 140.0f});
    Clicking(CaptionButton(panel, "ResetConfirmButton", content.resetConfirm, kResetColor, 56, kCentre,
                           {0.0f, 0.0f}, {520.0f, 140.0f}),
             menu)
        .onClick.AddListener([&reset] { reset.ConfirmReset(); });
    Clicking(CaptionButton(panel, "ResetCancelButton", content.resetCancel, kButtonColor, 56, kCentre,
                           {0.0f, -200.0f}, {520.0f, 140.0f}),
             menu)
        .onClick.AddListener([&reset] { reset.CancelReset(); });
    dim.gameObject().SetActive(false);
    reset.confirmPanel = &dim.gameObject();
}

// The cover starts hidden and goes to the menu together with its bar. The bar stretches over its
// dark backing and reveals itself by fill amount instead of changing size: 0 shows none of it, and
// 0.5 shows 380 of the 760 units.
void BuildLoadingScreen(RectTransform& canvas, UpgradePlayerSkills& menu, const MenuContent& content) {
    Image& cover = UiFactory::CreateImage(canvas, "LoadingScreen", kLoadingColor);
    UiLayout::FillScreen(cover.rectTransform());
    Label(cover.rectTransform(), "LoadingText", content.loadingText, 80, kCentre, {0.0f, 120.0f},
          {900.0f, 130.0f});
    Image& back = UiFactory::CreateImage(cover.rectTransform(), "LoadingBarBack", kBarBack);
    back.raycastTarget = false;
    Place(back.rectTransform(), kCentre, {0.0f, -40.0f}, {760.0f, 60.0f});
    Image& bar = UiFactory::CreateImage(back.rectTransform(), "LoadingBar", kBarFill);
    bar.raycastTarget = false;
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.0f;
    bar.rectTransform().StretchToParent();
    cover.gameObject().SetActive(false);
    menu.loadingScreen = &cover.gameObject();
    menu.loadingBar = &bar;
}

// Fills the canvas from back to front. The reset panel and then the loading screen come last
// because each fills the screen and has to lie over everything created before it; a new button
// belongs above those two calls.
void BuildScreen(Scene& scene, UpgradePlayerSkills& menu, ResetButton& reset, const MenuContent& content) {
    RectTransform& canvas = UiFactory::CreateCanvas(scene, "Canvas").rectTransform();
    BuildTopBar(canvas, menu, content);
    RectTransform& rows = RowsOrigin(canvas);
    for (size_t r = 0; r < content.rows.size(); ++r) {
        UpgaredeUI& row = BuildRow(rows, r, content.rows[r]);
        // Only the click sound is attached here; the row keeps the button's pointer for the
        // purchase. Rows are pushed in content order, so a row's place in the list matches its
        // index in kUpgradeNames.
        Clicking(*row.upgradeButton, menu);
        menu.upgaredeUIs.push_back(&row);
    }
    Button& play = CaptionButton(canvas, "PlayButton", content.playText, kButtonColor, 84, kBottom,
                                 {0.0f, 150.0f}, {640.0f, 190.0f});
    RectOf(play).onWideScreen = RectTransform::Anchoring{{kWideColumn / 2, 0.0f}, {kWideColumn / 2, 0.0f},
                                                         kBottom, {0.0f, 80.0f}, {560.0f, 190.0f}};
    Clicking(play, menu).onClick.AddListener([&menu] { menu.PlayButton(); });
    Clicking(CaptionButton(canvas, "ResetButton", content.resetText, kResetColor, 40, kTopRight,
                           {-40.0f, -50.0f}, {230.0f, 100.0f}),
             menu)
        .onClick.AddListener([&reset] { reset.ResetButtonDown(); });
    BuildResetPanel(canvas, reset, menu, content);
    BuildLoadingScreen(canvas, menu, content);
}

}  // namespace

void MenuSceneBuilder::Build(Scene& scene, const Content& content) {
    Scene::ConstructionScope scope(scene);
    UiFactory::CreateEventSystem(scene);
    GameObject& managers = scene.CreateGameObject("MenuManager");
    UpgradePlayerSkills& menu = managers.AddComponent<UpgradePlayerSkills>();
    ResetButton& reset = managers.AddComponent<ResetButton>();
    // The three upgrade components share one object, and the menu is given that object rather than
    // the separate components.
    GameObject& upgrades = scene.CreateGameObject("Upgrades");
    upgrades.AddComponent<UpgradeDamage>();
    upgrades.AddComponent<UpgradeHealth>();
    upgrades.AddComponent<UpgradeMoreMoney>();
    menu.upgradeObj = &upgrades;
    menu.source = &managers.AddComponent<AudioSource>();
    menu.buttonSound = SoundBank::ForContent(content).button;
    menu.levelLabel = content.menu.levelLabel;
    menu.walletCountSeconds = content.menu.walletCountSeconds;

    // The hero comes before the screen only by choice of order: the two share no objects, but both
    // write into the menu component created above.
    menu.playerUpgradeAnim = &BuildHero(scene, content);
    BuildCamera(scene, content.menu.camera);
    BuildScreen(scene, menu, reset, content.menu);
}

}  // namespace wb
