#include "content/GameSceneBuilder.h"

#include <string>
#include <utility>

#include "content/EnemyTemplates.h"
#include "content/GroundBuilder.h"
#include "content/HeroBuilder.h"
#include "content/PoolTemplates.h"
#include "content/ProjectileTemplates.h"
#include "content/SoundBank.h"
#include "devtools/StressCrowd.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "player/Cam.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/CustomEventManager.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "run/SettingsShortcut.h"
#include "skills/SkillManager.h"
#include "world/ObjectPool.h"

namespace wb {

namespace {

// Colours of the interface.
constexpr Color kBarBack{0.1f, 0.1f, 0.15f, 0.8f};
constexpr Color kQuotaFill{0.95f, 0.3f, 0.25f, 1.0f};
constexpr Color kExperienceFill{0.35f, 0.75f, 1.0f, 1.0f};
// Dark enough that the run behind an end panel reads as behind it, not among its texts and buttons.
constexpr Color kPanelDim{0.0f, 0.0f, 0.0f, 0.85f};
constexpr Color kButtonColor{0.98f, 0.75f, 0.2f, 1.0f};
constexpr Color kCaptionColor{0.1f, 0.1f, 0.1f, 1.0f};

// Anchor points of the reference layout (1080 × 1920, origin bottom left).
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};

RectTransform& RectOf(const Component& component) {
    return *component.gameObject().GetComponent<RectTransform>();
}

// Fixes an element to a point of its parent: the pivot sits on the anchor, offset by `position`.
RectTransform& Place(RectTransform& rect, const Vector2 anchor, const Vector2 position, const Vector2 size) {
    rect.SetAnchors(anchor, anchor);
    rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Text& Label(RectTransform& parent, std::string name, std::string text, const int fontSize,
            const Vector2 anchor, const Vector2 position, const Vector2 size) {
    Text& label = UiFactory::CreateText(parent, std::move(name), std::move(text), fontSize);
    Place(label.rectTransform(), anchor, position, size);
    return label;
}

Image& Bar(RectTransform& parent, std::string name, const Color fill, const Vector2 anchor,
           const Vector2 position, const Vector2 size) {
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

Button& Clicking(Button& button, const ButtonClick& click) {
    button.onClick.AddListener([&source = click.source, clip = click.clip] { source.PlayOneShot(clip); });
    return button;
}

Button& TextButton(RectTransform& parent, std::string name, std::string caption, const Vector2 position,
                   const ButtonClick& click) {
    Button& button = Clicking(UiFactory::CreateButton(parent, std::move(name), kButtonColor), click);
    Place(RectOf(button), kCentre, position, {520.0f, 140.0f});
    Text& text = UiFactory::CreateText(RectOf(button), "Caption", std::move(caption), 56);
    text.color = kCaptionColor;
    text.rectTransform().StretchToParent();
    return button;
}

// A full-screen panel that dims what lies under it and takes the presses meant for it; hidden at start.
RectTransform& Panel(RectTransform& canvas, std::string name) {
    Image& dim = UiFactory::CreateImage(canvas, std::move(name), kPanelDim);
    dim.rectTransform().StretchToParent();
    dim.gameObject().SetActive(false);
    return dim.rectTransform();
}

GameObject& BuildManagers(Scene& scene, const Content& content, const GameSceneOptions& options,
                          const SoundBank& sounds) {
    GameObject& managers = scene.CreateGameObject("Managers");
    // Created first: the statistics of the hero and of every pooled enemy read the record through it.
    GameManager& gm = managers.AddComponent<GameManager>();
    managers.AddComponent<CustomEventManager>();
    LevelManager& levels = managers.AddComponent<LevelManager>();
    SkillManager& skills = managers.AddComponent<SkillManager>();
    AudioSource& sound = managers.AddComponent<AudioSource>();
    managers.AddComponent<SettingsShortcut>().gm = &gm;
    gm.isAdScene = options.isAdScene;
    gm.sound = &sound;
    gm.winSound = sounds.win;
    gm.loseSound = sounds.lose;
    levels.allLevels = content.levels;
    levels.skillManager = &skills;
    return managers;
}

void GiveHeroItsSounds(PlayerController& hero, const HeroContent& content, const SoundBank& sounds) {
    hero.attackSound = sounds.volley;
    hero.pickMoneySound = sounds.coin;
    hero.levelUpSound = sounds.levelUp;
    hero.hitSounds.clear();
    for (const std::string& name : content.hitSounds) hero.hitSounds.push_back(sounds.HitSound(name));
}

void BuildPool(Scene& scene, const Content& content, const SoundBank& sounds) {
    const PoolsContent& pools = content.pools;
    ObjectPool& pool = scene.CreateGameObject("ObjectPool").AddComponent<ObjectPool>();
    for (const GeneralPoolEntry& entry : pools.general)
        pool.lists.emplace_back(PoolTemplates::MakeGeneral(entry), entry.count);
    for (const BulletPoolEntry& entry : pools.bullets)
        pool.bulletLists.emplace_back(ProjectileTemplates::MakeBullet(entry), entry.count);
    for (const EnemyPoolEntry& entry : pools.enemies)
        pool.enemyList.emplace_back(EnemyTemplates::Make(*content.FindEnemyKind(entry.kind), sounds),
                                    entry.count);
    for (const ParticlePoolEntry& entry : pools.particles)
        pool.particleList.emplace_back(PoolTemplates::MakeParticle(entry), entry.count);
    pool.coins.prefab = PoolTemplates::MakeCoin(pools.coin);
    for (const BuffPoolEntry& entry : pools.buffs)
        pool.buffObjList.emplace_back(PoolTemplates::MakeBuff(entry), entry.count);
    pool.molotovBulletList = {ProjectileTemplates::MakeMolotov(pools.molotov), pools.molotov.count};
}

void BuildCamera(Scene& scene, const CameraContent& camera, const Vector3 heroPosition) {
    GameObject& object = scene.CreateGameObject("Main Camera");
    object.tag = Camera::kMainCameraTag;
    object.transform().SetPosition(heroPosition + camera.offset);
    object.transform().LookAt(heroPosition);
    Camera& view = object.AddComponent<Camera>();
    view.fieldOfView = camera.fieldOfView;
    view.backgroundColor = camera.skyColor;
    object.AddComponent<Cam>();
}

// The stress scene's crowd replaces the level's spawning; everything else plays as usual.
void BuildStressCrowd(Scene& scene, LevelManager& levels, const int enemyCount) {
    scene.CreateGameObject("StressCrowd").AddComponent<StressCrowd>().enemyCount = enemyCount;
    levels.dontSpawn = true;
}

// The in-run interface: quota, stage, coins, experience, settings and the joystick.
void BuildInGamePanel(RectTransform& canvas, GameManager& gm, LevelManager& levels, SkillManager& skills,
                      const ButtonClick& click, PlayerController& hero) {
    RectTransform& panel = UiFactory::CreateRect(canvas, "InGamePanel");
    panel.StretchToParent();
    gm.inGamePanel = &panel.gameObject();

    // First, so every label and button drawn later lies above its area. The coin counter and the settings
    // button share the top row; the bars sit in rows of their own below, so that the counter never runs
    // under them on a narrow, tall phone.
    hero.movement = &UiFactory::CreateFloatingJoystick(panel, "Joystick");

    levels.counterBar = &Bar(panel, "QuotaBar", kQuotaFill, kTop, {0.0f, -180.0f}, {620.0f, 56.0f});
    levels.enemyCounterText = &UiFactory::CreateText(*levels.counterBar->rectTransform().parentRect(),
                                                     "EnemyCounterText", "0/0", 40);
    levels.enemyCounterText->rectTransform().StretchToParent();
    levels.stageText = &Label(panel, "StageText", "Stage 1/1", 44, kTop, {0.0f, -250.0f}, {420.0f, 60.0f});
    levels.nextStageText =
        &Label(panel, "NextStageText", "NEXT STAGE", 100, kCentre, {0.0f, 300.0f}, {900.0f, 160.0f});
    levels.nextStageText->gameObject().SetActive(false);

    Image& coinIcon = UiFactory::CreateImage(panel, "CoinIcon", Color::white(), "coin");
    coinIcon.raycastTarget = false;
    Place(coinIcon.rectTransform(), kTopLeft, {40.0f, -40.0f}, {90.0f, 90.0f});
    Text& coinText = Label(panel, "CoinText", "0", 52, kTopLeft, {150.0f, -40.0f}, {320.0f, 90.0f});
    coinText.alignment = TextAnchor::MiddleLeft;
    hero.playerStats->coinText = &coinText;

    skills.expBar = &Bar(panel, "ExpBar", kExperienceFill, kTop, {60.0f, -330.0f}, {760.0f, 40.0f});
    skills.playerInGameLevelText =
        &Label(panel, "LevelText", "LVL 1", 40, kTop, {-410.0f, -320.0f}, {160.0f, 60.0f});

    Button& settings =
        Clicking(UiFactory::CreateButton(panel, "SettingsButton", Color::white(), "settings"), click);
    Place(RectOf(settings), kTopRight, {-40.0f, -40.0f}, {120.0f, 120.0f});
    settings.onClick.AddListener([&gm] { gm.OpenSettingsPanel(); });
}

void BuildSettingsPanel(RectTransform& canvas, GameManager& gm, const ButtonClick& click) {
    RectTransform& panel = Panel(canvas, "SettingsPanel");
    gm.settingsPanel = &panel.gameObject();
    Label(panel, "Title", "SETTINGS", 80, kCentre, {0.0f, 420.0f}, {900.0f, 140.0f});

    Button& sound = Clicking(UiFactory::CreateButton(panel, "SoundButton", kButtonColor), click);
    Place(RectOf(sound), kCentre, {0.0f, 120.0f}, {220.0f, 220.0f});
    sound.onClick.AddListener([&gm] { gm.SoundButton(); });
    gm.muteButton = &sound;
    for (const bool on : {true, false}) {
        Image& icon = UiFactory::CreateImage(RectOf(sound), on ? "SoundOn" : "SoundOff", Color::white(),
                                             on ? "soundOn" : "soundOff");
        icon.raycastTarget = false;
        icon.rectTransform().StretchToParent(30.0f);
        (on ? gm.soundOn : gm.soundOff) = &icon.gameObject();
    }
    TextButton(panel, "CloseButton", "CLOSE", {0.0f, -200.0f}, click).onClick.AddListener([&gm] {
        gm.CloseSettingsPanel();
    });
}

void BuildEndPanels(RectTransform& canvas, GameManager& gm, const ButtonClick& click) {
    RectTransform& win = Panel(canvas, "WinPanel");
    gm.winPanel = &win.gameObject();
    Label(win, "Title", "LEVEL COMPLETED", 90, kCentre, {0.0f, 500.0f}, {1000.0f, 160.0f});
    Label(win, "KillsLabel", "KILLS", 48, kCentre, {-200.0f, 250.0f}, {360.0f, 80.0f});
    gm.killCountText = &Label(win, "KillCountText", "0", 64, kCentre, {200.0f, 250.0f}, {360.0f, 100.0f});
    Label(win, "MoneyLabel", "COINS", 48, kCentre, {-200.0f, 120.0f}, {360.0f, 80.0f});
    gm.moneyCountText = &Label(win, "MoneyCountText", "0", 64, kCentre, {200.0f, 120.0f}, {360.0f, 100.0f});
    TextButton(win, "WinRestartButton", "NEXT LEVEL", {0.0f, -150.0f}, click).onClick.AddListener([&gm] {
        gm.RestartLevel();
    });
    TextButton(win, "WinHomeButton", "HOME", {0.0f, -330.0f}, click).onClick.AddListener([&gm] {
        gm.HomeButton();
    });

    RectTransform& lose = Panel(canvas, "LosePanel");
    gm.losePanel = &lose.gameObject();
    Label(lose, "Title", "LEVEL FAILED", 90, kCentre, {0.0f, 400.0f}, {1000.0f, 160.0f});
    TextButton(lose, "LoseRestartButton", "TRY AGAIN", {0.0f, 0.0f}, click).onClick.AddListener([&gm] {
        gm.RestartLevel();
    });
    TextButton(lose, "LoseHomeButton", "HOME", {0.0f, -180.0f}, click).onClick.AddListener([&gm] {
        gm.HomeButton();
    });
}

void BuildScreen(Scene& scene, GameManager& gm, LevelManager& levels, SkillManager& skills,
                 const SoundBank& sounds, PlayerController& hero) {
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    RectTransform& root = canvas.rectTransform();
    const ButtonClick click{*gm.sound, sounds.button};
    BuildInGamePanel(root, gm, levels, skills, click, hero);

    Text& banner = Label(root, "KilledBossText", "VICTORY!", 120, kCentre, {0.0f, 200.0f}, {1000.0f, 220.0f});
    banner.gameObject().SetActive(false);
    gm.killedBossText = &banner.gameObject();

    BuildEndPanels(root, gm, click);
    BuildSettingsPanel(root, gm, click);

    // Last, so it covers everything while the hero teleports; the hero is not steered meanwhile, so it
    // takes no presses.
    Image& cover = UiFactory::CreateImage(root, "TeleportBG", Color::white());
    cover.raycastTarget = false;
    cover.rectTransform().StretchToParent();
    cover.gameObject().SetActive(false);
    hero.teleportBG = &cover;
}

}  // namespace

void GameSceneBuilder::Build(Scene& scene, const Content& content, const GameSceneOptions& options) {
    Scene::ConstructionScope scope(scene);
    UiFactory::CreateEventSystem(scene);
    const SoundBank& sounds = SoundBank::For(content.hero.hitSounds);
    GameObject& managers = BuildManagers(scene, content, options, sounds);
    PlayerController& hero = HeroBuilder::Build(scene, content.hero);
    GiveHeroItsSounds(hero, content.hero, sounds);
    BuildPool(scene, content, sounds);
    // After the pool: the tiles take their decorations from it before the first frame.
    GroundBuilder::Build(scene, content);
    BuildCamera(scene, content.hero.camera, hero.transform().position());
    if (options.stressEnemies > 0)
        BuildStressCrowd(scene, *managers.GetComponent<LevelManager>(), options.stressEnemies);
    BuildScreen(scene, *managers.GetComponent<GameManager>(), *managers.GetComponent<LevelManager>(),
                *managers.GetComponent<SkillManager>(), sounds, hero);
}

}  // namespace wb
