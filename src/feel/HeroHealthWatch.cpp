/*
 * Polls the hero's health once a frame and compares it with the last reading: a drop kicks the
 * shake, and crossing the low-health limit either way calls ShowEdge. While health is low, Update
 * runs two clocks, one for the heartbeat and one for the pulse, and repaints the bands built in
 * Awake. Awake must run first, since ShowEdge uses the edge it makes without a check.
 */
#include "feel/HeroHealthWatch.h"

#include <cmath>

#include "feel/ScreenShake.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/AccessSettings.h"

namespace wb {

namespace {

// Each side is overlapping bands, thinner ones nearer the edge, so the red deepens toward it.
constexpr int kBandsPerSide = 6;

}  // namespace

void HeroHealthWatch::Awake() {
    RectTransform& parent = *gameObject().GetComponent<RectTransform>();
    RectTransform& frame = UiFactory::CreateRect(parent, "LowHealthEdge");
    frame.StretchToParent();
    // The bands lie along the screen's edges, a notch's strip included, like the backdrop they are.
    frame.ignoreSafeArea = true;
    edge = &frame.gameObject();
    struct Side {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        bool across;  // the band's thickness runs along x
    };
    const Side sides[] = {{{0, 0}, {1, 0}, {0.5f, 0}, false},
                          {{0, 1}, {1, 1}, {0.5f, 1}, false},
                          {{0, 0}, {0, 1}, {0, 0.5f}, true},
                          {{1, 0}, {1, 1}, {1, 0.5f}, true}};
    for (const Side& side : sides) {
        for (int band = 1; band <= kBandsPerSide; ++band) {
            Image& image = UiFactory::CreateImage(frame, "EdgeBand", look.edgeColor);
            image.raycastTarget = false;
            RectTransform& rect = image.rectTransform();
            rect.SetAnchors(side.anchorMin, side.anchorMax);
            rect.pivot = side.pivot;
            rect.anchoredPosition = {};
            rect.ignoreSafeArea = true;
            // With an edgeWidth of 70 the bands are about 11.7, 23.3 and so on up to 70 thick, so
            // the outermost strip lies under all six and the innermost under one.
            const float thickness = look.edgeWidth * static_cast<float>(band) / kBandsPerSide;
            rect.sizeDelta = side.across ? Vector2{thickness, 0.0f} : Vector2{0.0f, thickness};
            bands.push_back(&image);
        }
    }
    edge->SetActive(false);
}

bool HeroHealthWatch::edgeShown() const { return edge && edge->activeSelf(); }

void HeroHealthWatch::Update() {
    const PlayerController* const hero = PlayerController::playerController;
    if (!hero || !hero->playerStats) return;
    const float hp = hero->playerStats->hp;
    // The first reading only sets lastHp, so it never counts as a drop.
    if (heardHp && hp < lastHp && shake) shake->Kick(hitShake);
    heardHp = true;
    lastHp = hp;

    // With a startHp of 100 and a threshold of 0.3, 29 is low and 31 is not; death or zero health
    // hides the edge.
    const bool low = !hero->isDead && hp > 0.0f && hp < look.threshold * hero->startHp;
    if (low != edgeShown()) ShowEdge(low);
    if (!low) return;

    const float dt = time().deltaTime;
    sinceBeat += dt;
    if (sinceBeat >= look.heartbeatSeconds) {
        // Carries the remainder over: at 0.92 with beats 0.9 apart, 0.02 stays, so late frames do
        // not slow the rhythm.
        sinceBeat -= look.heartbeatSeconds;
        Beat();
    }
    pulseTime += dt;
    const float period = calm ? look.calmPulseSeconds : look.pulseSeconds;
    const float top = calm ? look.calmMaxAlpha : look.maxAlpha;
    // Brightest on the beat, a smooth swell between.
    const float swell = 0.5f + 0.5f * std::cos(2.0f * Mathf::PI * pulseTime / period);
    alpha = look.minAlpha + (top - look.minAlpha) * swell;
    for (Image* const band : bands) {
        Color c = look.edgeColor;
        // Shared out because the bands overlap: at an alpha of 0.6 each one gets a factor of 0.1.
        c.a *= alpha / kBandsPerSide;
        band->color = c;
    }
}

void HeroHealthWatch::ShowEdge(const bool show) {
    edge->SetActive(show);
    if (!show) return;
    pulseTime = 0.0f;
    sinceBeat = 0.0f;
    // Beat also reads calm, so the first pulse already has the right period.
    Beat();
}

void HeroHealthWatch::Beat() {
    // Read at every beat, so a change in the settings holds from the next one.
    calm = CurrentAccessSettings(engine()).reducedMotion;
    ++beats;
    if (source) source->PlayOneShot(heartbeat);
}

}  // namespace wb
