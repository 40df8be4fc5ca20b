/*
 * Creates the two level-up pieces and stores a pointer to each on the hero. The text is an object
 * of its own whose label child carries a world-space canvas, while the nova hangs under the hero
 * with a burst effect and a ring. The label, burst and ring are left inactive, but the parents
 * holding their components are not switched off. The hero has to exist first, because the nova is
 * parented to it and both pointers are written into it.
 */
#include "content/LevelUpBuilder.h"

#include "content/Content.h"
#include "content/TemplateParts.h"
#include "content/models/LevelUpModels.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "player/LevelUpNova.h"
#include "player/LevelUpText.h"
#include "player/LookCam.h"
#include "player/PlayerController.h"

namespace wb {

namespace {

// The label floats above the hero's health bar, four world units wide: about a third of a phone's width
// under the game's camera.
constexpr Vector3 kLabelPosition{0.0f, 4.2f, 0.0f};
constexpr Vector2 kLabelSize{400.0f, 110.0f};
// Canvas units are divided by this, so the 110 units of height come to 1.1 world units.
constexpr float kLabelUnitsPerWorldUnit = 100.0f;
constexpr int kLabelFontSize = 90;
constexpr float kWaveGlow = 0.6f;

}  // namespace

void LevelUpBuilder::Build(Scene& scene, PlayerController& hero, const LevelUpLook& look) {
    Scene::ConstructionScope scope(scene);

    GameObject& textRoot = scene.CreateGameObject("LevelUpText");
    LevelUpText& text = textRoot.AddComponent<LevelUpText>();
    GameObject& label = TemplateParts::Child(scene, textRoot, "Label", kLabelPosition);
    label.AddComponent<LookCam>();
    Canvas& canvas = UiFactory::CreateWorldCanvas(scene, &label.transform(), kLabelSize,
                                                  kLabelUnitsPerWorldUnit, "LevelUpCanvas");
    Text& caption = UiFactory::CreateText(canvas.rectTransform(), "Caption", look.label, kLabelFontSize);
    caption.color = look.labelColor;
    caption.rectTransform().StretchToParent();
    // Shown by the first level-up.
    label.SetActive(false);
    text.textObj = &label;
    hero.levelUpText = &text;

    GameObject& novaObject = TemplateParts::Child(scene, hero.gameObject(), "LevelUpNova");
    LevelUpNova& nova = novaObject.AddComponent<LevelUpNova>();
    GameObject& burst = TemplateParts::Child(scene, novaObject, "NovaEffect");
    nova.novaEffect = &TemplateParts::AddEffect(burst, look.waveParticle, "LevelUpNovaEffect");
    // Keeps the effect from starting just because its object wakes; it has to be played
    // explicitly.
    nova.novaEffect->playOnAwake = false;
    burst.SetActive(false);
    GameObject& ring = TemplateParts::Child(scene, novaObject, "WaveRing");
    std::shared_ptr<Material> ringMaterial = TemplateParts::MakeMaterial("LevelUpWave", look.waveColor);
    // The glow is the wave colour dimmed channel by channel: a red of 0.5 emits 0.5 * 0.6 = 0.3.
    ringMaterial->SetColor(
        MaterialProperty::EmissionColor,
        Color(look.waveColor.r * kWaveGlow, look.waveColor.g * kWaveGlow, look.waveColor.b * kWaveGlow));
    TemplateParts::AddRenderer(ring, ringMaterial).mesh = Models::Get(LevelUpModels::WaveRing());
    ring.SetActive(false);
    nova.waveRing = &ring;
    hero.levelUpNova = &nova;
}

}  // namespace wb
