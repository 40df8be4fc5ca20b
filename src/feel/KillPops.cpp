/*
 * Keeps a fixed set of puffs that Pop hands out and LateUpdate animates. Pop records a world
 * position, a growth and a zero age; LateUpdate then ages each live puff, projects its position to
 * the screen anew, so it stays over its spot as the camera moves, and frees it when its time is
 * up.
 */
#include "feel/KillPops.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "run/AccessSettings.h"

namespace wb {

void KillPops::Awake() {
    RectTransform& parent = *gameObject().GetComponent<RectTransform>();
    puffs.resize(static_cast<size_t>(std::max(look.maxPops, 0)));
    for (Puff& puff : puffs) {
        puff.image = &UiFactory::CreateImage(parent, "KillPop", look.color, "dot");
        puff.image->raycastTarget = false;
        puff.image->rectTransform().sizeDelta = {look.size, look.size};
        puff.image->gameObject().SetActive(false);
    }
}

void KillPops::Pop(const Vector3 at) {
    if (puffs.empty()) return;
    Puff* chosen = &puffs.front();
    // The first free puff wins; if none is free, the loop has gone through them all and chosen is
    // the oldest, with ties going to the earlier one.
    for (Puff& puff : puffs) {
        if (!puff.live) {
            chosen = &puff;
            break;
        }
        if (puff.age > chosen->age) chosen = &puff;
    }
    chosen->at = at;
    // Calmer with reduced motion: the puff fades where it is instead of bursting outward.
    chosen->grow = CurrentAccessSettings(engine()).reducedMotion ? 1.0f : look.growScale;
    chosen->age = 0.0f;
    chosen->live = true;
    chosen->image->gameObject().SetActive(true);
}

void KillPops::LateUpdate() {
    for (Puff& puff : puffs) {
        if (!puff.live) continue;
        // Found once: a search of the scene every frame would cost more than all the puffs.
        if (!view) view = Camera::main(scene());
        const Camera* const camera = view;
        puff.age += time().deltaTime;
        // This check also guards the division below: past it, age is less than look.seconds, so t
        // stays under 1.
        if (puff.age >= look.seconds || camera == nullptr) {
            puff.live = false;
            puff.image->gameObject().SetActive(false);
            continue;
        }
        const float t = puff.age / look.seconds;
        const Vector3 screen = camera->WorldToScreenPoint(puff.at);
        RectTransform& rect = puff.image->rectTransform();
        rect.SetScreenPosition({screen.x, screen.y});
        // With a growScale of 2.2, halfway through the scale is 1.6 and the alpha factor 0.25.
        const float scale = 1.0f + (puff.grow - 1.0f) * t;
        rect.transform().SetLocalScale({scale, scale, 1.0f});
        Color c = look.color;
        c.a *= screen.z > 0.0f ? (1.0f - t) * (1.0f - t) : 0.0f;
        puff.image->color = c;
    }
}

int KillPops::liveCount() const {
    return static_cast<int>(std::count_if(puffs.begin(), puffs.end(), [](const Puff& p) { return p.live; }));
}

}  // namespace wb
