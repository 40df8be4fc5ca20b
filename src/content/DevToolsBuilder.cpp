/*
 * Assembles the developer aids from engine components. AddDeveloperKeys puts one spawner object
 * into the scene and hands it three templates; each template's lambda carries its own copy of the
 * content it reads and builds a fresh object whenever it runs. AddOverlays works from the options:
 * the recorder goes onto the main camera, while the frame-rate label and the hand share one
 * canvas. Both look up things that must already be in place, such as the main camera, the skills
 * object or the hero's nova, and leave out the part concerned when the pointer is null.
 */
#include "content/DevToolsBuilder.h"

#include <string>

#include "content/TemplateParts.h"
#include "devtools/FPSDisplay.h"
#include "devtools/HandGestures.h"
#include "devtools/ScreenRecorder.h"
#include "devtools/SkillLightBlast.h"
#include "devtools/SkillSpecialBullet.h"
#include "devtools/SkillStun.h"
#include "devtools/SpecialBulletSpawner.h"
#include "enemies/EnemyController.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "player/LevelUpNova.h"
#include "player/PlayerController.h"
#include "player/TargetFinder.h"
#include "skills/SkillManager.h"
#include "skills/SkillPet.h"
#include "skills/SkillRotDefender.h"

namespace wb {

namespace {

// The layer is a number, the mask a set of bits: layer 6 gives 1 << 6 = 64, so searches with it
// consider live enemies only.
constexpr int kEnemyMask = 1 << EnemyController::kLiveEnemyLayer;
// Over the run's interface and its panels.
constexpr int kOverlaySortingOrder = 100;
// The frame-rate label's box on the left, under the run's bars, in reference units.
constexpr Vector2 kFpsLabelSize{220.0f, 80.0f};
// Measured from the top left corner, where y is negative downwards: the box spans 24 to 244 across
// and 440 to 520 below the top edge.
constexpr Vector2 kFpsLabelInset{24.0f, -440.0f};

// The content is captured by value, because the template can run long after the reference passed
// in here has gone. The pointers set on the chain lead to components of the same root, so each
// copy drives its own finder, body and line.
Template ChainLightningTemplate(const ChainLightningContent& content) {
    return Template("SkillSpecialBullet", [content](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject("SkillSpecialBullet");
        SkillSpecialBullet& chain = root.AddComponent<SkillSpecialBullet>();
        chain.maxCounter = content.maxCounter;
        chain.speed = content.speed;
        chain.damage = content.damage;
        chain.reach = content.reach;

        TargetFinder& finder = root.AddComponent<TargetFinder>();
        // Searched when the chain needs a target, not on the finder's own rhythm.
        finder.dontCheckEveryTime = true;
        finder.targetMask = kEnemyMask;
        // A full circle, so the way the chain faces rules out no target.
        finder.viewAngle = 360.0f;
        chain.targetFinder = &finder;

        Rigidbody& body = root.AddComponent<Rigidbody>();
        // Kinematic and without gravity, so the chain moves only as code moves it, and the trigger
        // volume below reports contacts without pushing enemies aside.
        body.isKinematic = true;
        body.useGravity = false;
        chain.rb = &body;
        SphereCollider& volume = root.AddComponent<SphereCollider>();
        volume.isTrigger = true;
        volume.radius = content.triggerRadius;

        LineRenderer& line = root.AddComponent<LineRenderer>();
        line.color = content.color;
        line.startWidth = content.lineWidth;
        line.endWidth = content.lineWidth;
        chain.lineRenderer = &line;

        GameObject& glow = TemplateParts::Child(scene, root, "Glow");
        TemplateParts::AddEffect(glow, content.glow, "ChainLightningGlow");
        return root;
    });
}

// Only the component and its numbers: unlike the other two skills, this root gets no effect child
// and no collider here.
Template FreezeTemplate(const FreezeContent& content) {
    return Template("SkillStun", [content](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject("SkillStun");
        SkillStun& stun = root.AddComponent<SkillStun>();
        stun.targetMask = kEnemyMask;
        stun.freezeTime = content.freezeTime;
        stun.radius = content.radius;
        stun.effectExtraSeconds = content.effectExtraSeconds;
        return root;
    });
}

Template LightBlastTemplate(const LightBlastContent& content) {
    return Template("SkillLightBlast", [content](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject("SkillLightBlast");
        SkillLightBlast& blast = root.AddComponent<SkillLightBlast>();
        blast.damage = content.damage;
        blast.radius = content.radius;
        blast.targetMask = kEnemyMask;
        GameObject& flash = TemplateParts::Child(scene, root, "LightEffect");
        blast.lightEffect = &TemplateParts::AddEffect(flash, content.effect, "LightBlastEffect");
        // The effect must not start by itself when the blast is made; whoever holds lightEffect
        // decides when it plays.
        blast.lightEffect->playOnAwake = false;
        return root;
    });
}

// FPSDisplay is given no pointer to the label; it sits on the same object as the Text, so the two
// must stay together.
void AddFpsLabel(RectTransform& overlay, const DevToolsContent& content) {
    Text& label = UiFactory::CreateText(overlay, "FPSDisplay", "0", content.fpsFontSize);
    label.color = content.fpsColor;
    label.alignment = TextAnchor::UpperLeft;
    RectTransform& rect = label.rectTransform();
    // Both anchors and the pivot are the top left corner, so the box keeps its fixed size on any
    // screen and the inset runs from corner to corner.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.pivot = {0.0f, 1.0f};
    rect.sizeDelta = kFpsLabelSize;
    rect.anchoredPosition = kFpsLabelInset;
    label.gameObject().AddComponent<FPSDisplay>();
}

// HandGestures sits on the canvas object, not on the pictures it drives, so switching the ring or
// the hand off leaves the component itself running.
void AddHand(Canvas& overlay, const HandContent& content, const HandGestures::handType type) {
    RectTransform& root = overlay.rectTransform();
    HandGestures& hand = overlay.gameObject().AddComponent<HandGestures>();
    hand.type = type;
    hand.willShowClickFeedBack = content.showClickFeedback;
    hand.closingClick = content.closingClick;
    hand.closingTime = content.closingTime;
    hand.normalHandTexture = content.handSprite;
    hand.ClickTexture = content.pressSprite;
    hand.normalHandColor = content.color;
    hand.clickHandColor = content.pressColor;
    hand.pulse = content.pulse;

    // The ring first, so the hand draws over it.
    RectTransform& feedback = UiFactory::CreateRect(root, "ClickFeedBack");
    feedback.sizeDelta = {content.feedbackSize, content.feedbackSize};
    Image& ring =
        UiFactory::CreateImage(feedback, "ClickFeedBackImage", content.feedbackColor, content.feedbackSprite);
    // The overlay lies over the whole interface, so a picture that caught the pointer would keep
    // clicks from the buttons under it. The same holds for the hand below.
    ring.raycastTarget = false;
    ring.rectTransform().sizeDelta = feedback.sizeDelta;
    hand.clickFeedBackArea = &feedback.gameObject();
    hand.clickFeedBackImage = &ring.gameObject();
    // Hidden until a click is to be shown; the pointers set above still reach it while it is
    // inactive.
    feedback.gameObject().SetActive(false);

    RectTransform& area = UiFactory::CreateRect(root, "HandArea");
    area.sizeDelta = {content.size, content.size};
    Image& picture = UiFactory::CreateImage(area, "Hand", content.color, content.handSprite);
    picture.raycastTarget = false;
    picture.rectTransform().sizeDelta = area.sizeDelta;
    hand.handArea = &area.gameObject();
}

// The taken flag is shared through a pointer, so the first scene with a main camera gets the
// recorder and later calls do nothing. Without a camera the flag stays clear and a later scene can
// still claim it. The pointer must be valid whenever recording is enabled.
void AddRecorder(Scene& scene, const DevToolsContent& content, const RecordOptions& options) {
    Camera* camera = Camera::main(scene);
    if (camera == nullptr || *options.taken) return;
    *options.taken = true;
    ScreenRecorder& recorder = camera->gameObject().AddComponent<ScreenRecorder>();
    recorder.persistentDataPath = options.folder;
    // An option above zero wins, and zero or less falls back to the content: a frameRate of 30 is
    // used as it is, 0 takes recorderFrameRate.
    recorder.maxFrames = options.maxFrames > 0 ? options.maxFrames : content.recorderMaxFrames;
    recorder.frameRate = options.frameRate > 0 ? options.frameRate : content.recorderFrameRate;
}

}  // namespace

void DevToolsBuilder::AddDeveloperKeys(Scene& scene, const Content& content, PlayerController& hero,
                                       const SkillManager& skills) {
    const DevToolsContent& tools = content.devtools;
    if (!tools.developerKeys) return;
    GameObject& object = scene.CreateGameObject("SpecialBulletSpawner");
    SpecialBulletSpawner& spawner = object.AddComponent<SpecialBulletSpawner>();
    spawner.bullet = ChainLightningTemplate(tools.chainLightning);
    spawner.skillStun = FreezeTemplate(tools.freeze);
    spawner.lightBlast = LightBlastTemplate(tools.lightBlast);
    spawner.wave = tools.wave;
    spawner.blasts = tools.lightBlast.blasts;
    spawner.strength = tools.strength;
    // The spawner works on the skills the hero already has, not on copies, so they must be built
    // before this runs; without a skills object both pointers keep their defaults.
    if (skills.skillsObj != nullptr) {
        spawner.rotDefender = skills.skillsObj->GetComponent<SkillRotDefender>();
        spawner.followers = skills.skillsObj->GetComponent<SkillPet>();
    }
    if (hero.levelUpNova != nullptr && hero.levelUpNova->novaEffect != nullptr)
        spawner.levelUpParticle = &hero.levelUpNova->novaEffect->gameObject();
    spawner.levelUpParticleScale = tools.levelUpParticleScale;
}

void DevToolsBuilder::AddOverlays(Scene& scene, const DevToolsContent& content,
                                  const DevToolsOptions& options) {
    // Handled before the early return, since recording needs no canvas and must work with the
    // label and the hand both off.
    if (options.record.enabled) AddRecorder(scene, content, options.record);
    if (!options.fpsLabel && !options.hand) return;
    // Open until the function returns, so the canvas and everything added to it are made within
    // one scope.
    Scene::ConstructionScope scope(scene);
    Canvas& overlay = UiFactory::CreateCanvas(scene, "DevOverlay");
    overlay.sortingOrder = kOverlaySortingOrder;
    if (options.fpsLabel) AddFpsLabel(overlay.rectTransform(), content);
    if (options.hand) AddHand(overlay, content.hand, *options.hand);
}

}  // namespace wb
