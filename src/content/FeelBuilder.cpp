#include "content/FeelBuilder.h"

#include "content/Content.h"
#include "content/SoundBank.h"
#include "content/UiLayout.h"
#include "feel/DamageNumbers.h"
#include "feel/FeelManager.h"
#include "feel/HeroHealthWatch.h"
#include "feel/KillPops.h"
#include "feel/ScreenShake.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace wb {

namespace {

// Over the whole screen, under a notch too: the low-health edge runs along the screen's own edges, and the
// numbers and puffs are placed where their targets are drawn.
RectTransform& Layer(RectTransform& parent, const char* name) {
    return UiLayout::FillScreen(UiFactory::CreateRect(parent, name));
}

}  // namespace

void FeelBuilder::Build(RectTransform& canvas, const Content& content, const SoundBank& sounds) {
    const FeelLook& look = content.feel.look;
    RectTransform& root = Layer(canvas, "Feel");
    GameObject& feelObject = root.gameObject();
    FeelManager& feel = feelObject.AddComponent<FeelManager>();
    feel.look = look;
    ScreenShake& shake = feelObject.AddComponent<ScreenShake>();
    shake.look = look.shake;
    feel.shake = &shake;
    AudioSource& source = feelObject.AddComponent<AudioSource>();

    // Back to front: the edge under the pops under the numbers.
    HeroHealthWatch& health = Layer(root, "LowHealth").gameObject().AddComponent<HeroHealthWatch>();
    health.look = look.lowHealth;
    health.shake = &shake;
    health.hitShake = look.shake.heroHitAmplitude;
    health.source = &source;
    health.heartbeat = sounds.heartbeat;

    KillPops& pops = Layer(root, "KillPops").gameObject().AddComponent<KillPops>();
    pops.look = look.killPop;
    feel.pops = &pops;

    DamageNumbers& numbers = Layer(root, "DamageNumbers").gameObject().AddComponent<DamageNumbers>();
    numbers.look = look.damageNumbers;
    feel.numbers = &numbers;
}

}  // namespace wb
