#include "content/RunHudBuilder.h"

#include <string>
#include <utility>

#include "content/Content.h"
#include "content/SkillMenuBuilder.h"
#include "content/UiLayout.h"

#include "devtools/HandGestures.h"
#include "feel/EffectPalette.h"
#include "feel/HitVibration.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "player/PlayerController.h"
#include "run/CanvasManager.h"
#include "run/FirstRunHint.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "run/ReplayOffer.h"
#include "run/RunHud.h"
#include "skills/SkillManager.h"

namespace wb {

namespace {

// Colours of the interface.
constexpr Color kBarBack{0.1f, 0.1f, 0.15f, 0.8f};
constexpr Color kQuotaFill{0.95f, 0.3f, 0.25f, 1.0f};
constexpr Color kExperienceFill{0.35f, 0.75f, 1.0f, 1.0f};
// The boss bar is not the quota bar: its own colour says the fight is on.
constexpr Color kBossFill{0.8f, 0.2f, 0.9f, 1.0f};
// Dark enough that the run behind an end panel reads as behind it, not among its texts and buttons.
constexpr Color kPanelDim{0.0f, 0.0f, 0.0f, 0.85f};
// What each panel holds, about its centre in the upright layout (titles to buttons), so that a short
// screen shrinks exactly that much and no more.
constexpr Rect kSettingsExtent{-450.0f, -520.0f, 900.0f, 1160.0f};
constexpr Rect kWinExtent{-450.0f, -620.0f, 900.0f, 1310.0f};
constexpr Rect kLoseExtent{-450.0f, -570.0f, 900.0f, 1190.0f};

using UiLayout::kButtonColor;
using UiLayout::kCentre;
using UiLayout::kTop;
using UiLayout::kTopLeft;
using UiLayout::kTopRight;
using UiLayout::Label;
using UiLayout::PanelContent;
using UiLayout::Place;
using UiLayout::RectOf;

// Returns the fill, not the dark back it lies on. `position` and `size` go to the back, and the
// fill stretches over it; callers reach the back as the fill's parent.
Image& Bar(RectTransform& parent, std::string name, const Color fill, const Vector2 anchor,
           const Vector2 position, const Vector2 size) {
    // The name is copied here and moved only for the fill below; moving it here would leave the
    // fill without its name.
    Image& back = UiFactory::CreateImage(parent, name + "Back", kBarBack);
    back.raycastTarget = false;
    Place(back.rectTransform(), anchor, position, size);
    Image& bar = UiFactory::CreateImage(back.rectTransform(), std::move(name), fill);
    bar.raycastTarget = false;
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.0f;
    bar.rectTransform().StretchToParent();
    return bar;
}

// Every button of the run clicks when pressed, on the managers' audio source.
struct ButtonClick {
    AudioSource& source;
    std::shared_ptr<const AudioClip> clip;
};

// Returns the same button, so the caller can add the button's real action as a second listener.
Button& Clicking(Button& button, const ButtonClick& click) {
    // Captures the audio source by reference and shares ownership of the clip, never holding the
    // ButtonClick itself: that is a local of Build and is gone by the first press. The source must
    // outlive the button.
    button.onClick.AddListener([&source = click.source, clip = click.clip] { source.PlayOneShot(clip); });
    return button;
}

Button& TextButton(RectTransform& parent, std::string name, std::string caption, const Vector2 position,
                   const ButtonClick& click) {
    return Clicking(UiLayout::CaptionButton(parent, std::move(name), std::move(caption), kButtonColor, 56,
                                            kCentre, position, {520.0f, 140.0f}),
                    click);
}

// A full-screen panel that dims what lies under it and takes the presses meant for it; hidden at start.
RectTransform& Panel(RectTransform& canvas, std::string name) {
    Image& dim = UiFactory::CreateImage(canvas, std::move(name), kPanelDim);
    UiLayout::FillScreen(dim.rectTransform());
    dim.gameObject().SetActive(false);
    return dim.rectTransform();
}

// The in-run interface: quota, stage, coins, experience, settings and the joystick.
void BuildInGamePanel(RectTransform& canvas, RunHud& hud, GameManager& gm, const ButtonClick& click) {
    RectTransform& panel = UiFactory::CreateRect(canvas, "InGamePanel");
    panel.StretchToParent();
    hud.inGamePanel = &panel.gameObject();

    // First, so every label and button drawn later lies above its area. The coin counter and the settings
    // button share the top row; the bars sit in rows of their own below, so that the counter never runs
    // under them on a narrow, tall phone.
    hud.joystick = &UiFactory::CreateFloatingJoystick(panel, "Joystick");

    // Sideways the rows below the top one move up (the bars into the top row's free middle), leaving the
    // short screen's height to the run.
    hud.counterBar = &Bar(panel, "QuotaBar", kQuotaFill, kTop, {0.0f, -180.0f}, {620.0f, 56.0f});
    UiLayout::AtOnWideScreen(*hud.counterBar->rectTransform().parentRect(), {0.0f, -50.0f});
    hud.enemyCounterText =
        &UiFactory::CreateText(*hud.counterBar->rectTransform().parentRect(), "EnemyCounterText", "0/0", 40);
    hud.enemyCounterText->rectTransform().StretchToParent();
    // The bar says what it counts, in the end panels' word for it.
    Text& counted =
        UiFactory::CreateText(*hud.counterBar->rectTransform().parentRect(), "QuotaLabel", "KILLS", 34);
    counted.alignment = TextAnchor::MiddleLeft;
    counted.rectTransform().StretchToParent(18.0f);
    // The boss bar takes the quota bar's place when the boss fight begins.
    hud.bossHpBar = &Bar(panel, "BossHpBar", kBossFill, kTop, {0.0f, -180.0f}, {620.0f, 56.0f});
    hud.bossHpBar->fillAmount = 1.0f;
    UiLayout::AtOnWideScreen(*hud.bossHpBar->rectTransform().parentRect(), {0.0f, -50.0f});
    hud.bossHpBarImage = hud.bossHpBar->rectTransform().parentRect()->gameObject().GetComponent<Image>();
    hud.bossHpBarImage->gameObject().SetActive(false);
    hud.stageText = &Label(panel, "StageText", "Stage 1/1", 44, kTop, {0.0f, -250.0f}, {420.0f, 60.0f});
    UiLayout::AtOnWideScreen(hud.stageText->rectTransform(), {0.0f, -115.0f});
    hud.nextStageText =
        &Label(panel, "NextStageText", "NEXT STAGE", 100, kCentre, {0.0f, 300.0f}, {900.0f, 160.0f});
    hud.nextStageText->gameObject().SetActive(false);

    Image& coinIcon = UiFactory::CreateImage(panel, "CoinIcon", Color::white(), "coin");
    coinIcon.raycastTarget = false;
    Place(coinIcon.rectTransform(), kTopLeft, {40.0f, -40.0f}, {90.0f, 90.0f});
    hud.coinText = &Label(panel, "CoinText", "0", 52, kTopLeft, {150.0f, -40.0f}, {320.0f, 90.0f});
    hud.coinText->alignment = TextAnchor::MiddleLeft;

    hud.expBar = &Bar(panel, "ExpBar", kExperienceFill, kTop, {60.0f, -330.0f}, {760.0f, 40.0f});
    UiLayout::AtOnWideScreen(*hud.expBar->rectTransform().parentRect(), {60.0f, -190.0f});
    hud.playerInGameLevelText =
        &Label(panel, "LevelText", "LVL 1", 40, kTop, {-410.0f, -320.0f}, {160.0f, 60.0f});
    UiLayout::AtOnWideScreen(hud.playerInGameLevelText->rectTransform(), {-410.0f, -180.0f});

    Button& settings =
        Clicking(UiFactory::CreateButton(panel, "SettingsButton", Color::white(), "settings"), click);
    Place(RectOf(settings), kTopRight, {-40.0f, -40.0f}, {120.0f, 120.0f});
    settings.onClick.AddListener([&gm] { gm.OpenSettingsPanel(); });
}

// One toggle of a presentation setting: a wide button whose caption the hud writes.
RunHud::AccessToggle AccessToggle(RectTransform& panel, std::string name, const float y, GameManager& gm,
                                  bool AccessSettings::*const setting, const ButtonClick& click) {
    Button& button = Clicking(UiLayout::CaptionButton(panel, std::move(name), "", kButtonColor, 48, kCentre,
                                                      {0.0f, y}, {880.0f, 130.0f}),
                              click);
    button.onClick.AddListener([&gm, setting] { gm.AccessSettingButton(setting); });
    return {&button, button.gameObject().GetComponentInChildren<Text>(true)};
}

void BuildSettingsPanel(RectTransform& canvas, RunHud& hud, GameManager& gm, const ButtonClick& click) {
    RectTransform& dim = Panel(canvas, "SettingsPanel");
    hud.settingsPanel = &dim.gameObject();
    RectTransform& panel = PanelContent(dim, kSettingsExtent);
    Label(panel, "Title", "SETTINGS", 80, kCentre, {0.0f, 560.0f}, {900.0f, 140.0f});

    Button& sound = Clicking(UiFactory::CreateButton(panel, "SoundButton", kButtonColor), click);
    Place(RectOf(sound), kCentre, {0.0f, 320.0f}, {220.0f, 220.0f});
    sound.onClick.AddListener([&gm] { gm.SoundButton(); });
    hud.muteButton = &sound;
    for (const bool on : {true, false}) {
        Image& icon = UiFactory::CreateImage(RectOf(sound), on ? "SoundOn" : "SoundOff", Color::white(),
                                             on ? "soundOn" : "soundOff");
        icon.raycastTarget = false;
        icon.rectTransform().StretchToParent(30.0f);
        (on ? hud.soundOn : hud.soundOff) = &icon.gameObject();
    }
    hud.reducedMotionToggle =
        AccessToggle(panel, "ReducedMotionButton", 100.0f, gm, &AccessSettings::reducedMotion, click);
    hud.vibrationToggle =
        AccessToggle(panel, "VibrationButton", -60.0f, gm, &AccessSettings::vibration, click);
    hud.colourBlindToggle =
        AccessToggle(panel, "ColourBlindButton", -220.0f, gm, &AccessSettings::colourBlindPalette, click);
    TextButton(panel, "CloseButton", "CLOSE", {0.0f, -440.0f}, click).onClick.AddListener([&gm] {
        gm.CloseSettingsPanel();
    });
}

// A group an end screen pops in as one, centred on its panel.
RectTransform& Group(RectTransform& panel, std::string name, const float y, const Vector2 size) {
    return Place(UiFactory::CreateRect(panel, std::move(name)), kCentre, {0.0f, y}, size);
}

// The run's kills, coins, time survived and stage reached, one labelled row each, in `group`.
CanvasManager::ResultTexts ResultRows(RectTransform& group, const std::string& prefix) {
    CanvasManager::ResultTexts texts;
    const struct {
        const char* label;
        const char* name;
        Text* CanvasManager::ResultTexts::*text;
    } rows[] = {{"KILLS", "KillCountText", &CanvasManager::ResultTexts::kills},
                {"COINS", "MoneyCountText", &CanvasManager::ResultTexts::money},
                {"TIME", "TimeText", &CanvasManager::ResultTexts::time},
                {"STAGE", "StageReachedText", &CanvasManager::ResultTexts::stage}};
    float y = 150.0f;
    for (const auto& row : rows) {
        Label(group, prefix + row.label + "Label", row.label, 48, kCentre, {-200.0f, y}, {360.0f, 80.0f});
        texts.*row.text = &Label(group, prefix + row.name, "0", 64, kCentre, {200.0f, y}, {360.0f, 100.0f});
        y -= 100.0f;
    }
    return texts;
}

// The two end panels under the CanvasManager that opens them.
// In the top right corner of an end panel, where the device can save the run's replay for the player.
void ReplayButton(RectTransform& dim, std::string name, const ButtonClick& click) {
    Button& button = Clicking(UiLayout::CaptionButton(dim, std::move(name), "SAVE REPLAY", kButtonColor, 40,
                                                      kTopRight, {-230.0f, -80.0f}, {400.0f, 100.0f}),
                              click);
    ReplayOffer& offer = button.gameObject().AddComponent<ReplayOffer>();
    button.onClick.AddListener([&offer] { offer.Offer(); });
}

void BuildEndPanels(RectTransform& canvas, RunHud& hud, GameManager& gm, const ButtonClick& click) {
    CanvasManager& screens = canvas.gameObject().AddComponent<CanvasManager>();
    hud.endScreens = &screens;
    screens.ingameCanvas = hud.inGamePanel;

    RectTransform& winDim = Panel(canvas, "WinPanel");
    hud.winPanel = &winDim.gameObject();
    screens.winCanvas = hud.winPanel;
    screens.winBGImage = winDim.gameObject().GetComponent<Image>();
    RectTransform& win = PanelContent(winDim, kWinExtent);
    screens.endGameText =
        &Label(win, "Title", "LEVEL COMPLETED", 90, kCentre, {0.0f, 600.0f}, {1000.0f, 160.0f});
    Image& coin = UiFactory::CreateImage(win, "WinScoreCoin", Color::white(), "coin");
    coin.raycastTarget = false;
    Place(coin.rectTransform(), kCentre, {-170.0f, 400.0f}, {120.0f, 120.0f});
    screens.endGameScoreText =
        &Label(win, "WinScoreText", "0", 110, kCentre, {60.0f, 400.0f}, {360.0f, 160.0f});
    RectTransform& winStats = Group(win, "WinStats", 20.0f, {900.0f, 420.0f});
    screens.winText = &winStats.gameObject();
    screens.winResult = ResultRows(winStats, "");
    hud.killCountText = screens.winResult.kills;
    hud.moneyCountText = screens.winResult.money;
    RectTransform& winButtons = Group(win, "WinButtons", -450.0f, {520.0f, 320.0f});
    screens.winButton = &winButtons.gameObject();
    TextButton(winButtons, "WinRestartButton", "NEXT LEVEL", {0.0f, 90.0f}, click).onClick.AddListener([&gm] {
        gm.RestartLevel();
    });
    TextButton(winButtons, "WinHomeButton", "HOME", {0.0f, -90.0f}, click).onClick.AddListener([&gm] {
        gm.HomeButton();
    });
    ReplayButton(winDim, "WinReplayButton", click);

    RectTransform& loseDim = Panel(canvas, "LosePanel");
    hud.losePanel = &loseDim.gameObject();
    screens.loseCanvas = hud.losePanel;
    screens.loseBGImage = loseDim.gameObject().GetComponent<Image>();
    RectTransform& lose = PanelContent(loseDim, kLoseExtent);
    RectTransform& loseText = Group(lose, "LoseText", 200.0f, {1000.0f, 800.0f});
    screens.loseText = &loseText.gameObject();
    Label(loseText, "Title", "LEVEL FAILED", 90, kCentre, {0.0f, 330.0f}, {1000.0f, 160.0f});
    screens.loseResult = ResultRows(loseText, "Lose");
    RectTransform& loseButtons = Group(lose, "LoseButtons", -400.0f, {520.0f, 320.0f});
    screens.loseButton = &loseButtons.gameObject();
    TextButton(loseButtons, "LoseRestartButton", "TRY AGAIN", {0.0f, 90.0f}, click)
        .onClick.AddListener([&gm] { gm.RestartLevel(); });
    TextButton(loseButtons, "LoseHomeButton", "HOME", {0.0f, -90.0f}, click).onClick.AddListener([&gm] {
        gm.HomeButton();
    });
    ReplayButton(loseDim, "LoseReplayButton", click);
}

// The first run's lesson over the lower half of the in-run panel: the line, and the pointer aid's hand
// (close-after-press, standing still and swaying rather than following the pointer).
void BuildFirstRunHint(RunHud& hud, const FirstRunHintContent& hint, const HandContent& look) {
    RectTransform& root =
        UiFactory::CreateRect(*hud.inGamePanel->GetComponent<RectTransform>(), "FirstRunHint");
    root.StretchToParent();
    // The lower half, where a thumb rests: upright or sideways, the lesson sits about its centre.
    root.SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
    RectTransform& lesson = UiFactory::CreateRect(root, "Lesson");
    lesson.StretchToParent();
    Text& line = Label(lesson, "HintText", hint.text, hint.fontSize, kCentre, {0.0f, hint.textY},
                       {1000.0f, 2.0f * static_cast<float>(hint.fontSize)});
    line.color = hint.textColor;
    RectTransform& area = Place(UiFactory::CreateRect(lesson, "HintHandArea"), kCentre, {0.0f, hint.handY},
                                {look.size, look.size});
    Image& picture = UiFactory::CreateImage(area, "HintHand", look.color, look.handSprite);
    picture.raycastTarget = false;
    picture.rectTransform().StretchToParent();

    HandGestures& hand = root.gameObject().AddComponent<HandGestures>();
    hand.type = HandGestures::handType::CloseafterClick;
    hand.closingClick = hint.closingClick;
    hand.followsPointer = false;
    hand.handArea = &area.gameObject();
    hand.normalHandTexture = look.handSprite;
    hand.ClickTexture = look.pressSprite;
    hand.normalHandColor = look.color;
    hand.clickHandColor = look.pressColor;
    hand.pulse = look.pulse;

    FirstRunHint& hintComponent = root.gameObject().AddComponent<FirstRunHint>();
    hintComponent.hand = &hand;
    hintComponent.joystick = hud.joystick;
    hintComponent.lesson = &lesson.gameObject();
    hintComponent.handArea = &area;
    hintComponent.swayDistance = hint.swayDistance;
    hintComponent.swaySeconds = hint.swaySeconds;
}

}  // namespace

void RunHudBuilder::AddAccessAids(RunHud& hud, const Content& content, PlayerController& hero) {
    BuildFirstRunHint(hud, content.access.firstRunHint, content.devtools.hand);

    HitVibration& vibration = hud.gameObject().AddComponent<HitVibration>();
    vibration.hero = &hero;
    vibration.milliseconds = content.access.hitVibration.milliseconds;
    vibration.minSecondsBetween = content.access.hitVibration.minSecondsBetween;

    EffectPalette& palette = hud.scene().CreateGameObject("EffectPalette").AddComponent<EffectPalette>();
    for (const PaletteColour& colour : content.access.colourBlindPalette)
        palette.colourBlind.push_back({colour.material, colour.color, colour.emission});
}

RunHud& RunHudBuilder::Build(RectTransform& canvas, const RunHudManagers& managers) {
    RunHud& hud = canvas.gameObject().AddComponent<RunHud>();
    GameManager& gm = managers.gm;
    gm.hud = &hud;
    managers.levels.hud = &hud;
    managers.skills.hud = &hud;
    const ButtonClick click{*gm.sound, managers.buttonClick};
    BuildInGamePanel(canvas, hud, gm, click);

    Text& banner =
        Label(canvas, "KilledBossText", "VICTORY!", 120, kCentre, {0.0f, 200.0f}, {1000.0f, 220.0f});
    banner.gameObject().SetActive(false);
    hud.killedBossText = &banner.gameObject();

    // The skill menu under the end panels, which it never opens over, and under the settings panel, which
    // may be opened over it.
    SkillMenuBuilder::Build(canvas, managers.skills);
    BuildEndPanels(canvas, hud, gm, click);
    BuildSettingsPanel(canvas, hud, gm, click);

    // Last, so it covers everything while the hero teleports; the hero is not steered meanwhile, so it
    // takes no presses.
    Image& cover = UiFactory::CreateImage(canvas, "TeleportBG", Color::white());
    cover.raycastTarget = false;
    UiLayout::FillScreen(cover.rectTransform());
    cover.gameObject().SetActive(false);
    hud.teleportBG = &cover;
    return hud;
}

// Only hands over the links Build stored; the hero shares these elements with the RunHud and
// creates none of its own.
void RunHudBuilder::GiveHeroItsScreenParts(const RunHud& hud, PlayerController& hero) {
    hero.movement = hud.joystick;
    hero.teleportBG = hud.teleportBG;
}

}  // namespace wb
