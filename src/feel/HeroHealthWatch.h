#pragma once

#include <memory>
#include <vector>

#include "feel/FeelLook.h"
#include "platform/core/Component.h"

namespace wb {

class AudioSource;
class GameObject;
class Image;
class ScreenShake;
struct AudioClip;

// Watches the hero's health from outside (it never touches the damage code): a drop shakes the view, and
// below the low-health share a red edge pulses round the screen while a heartbeat plays. With reduced
// motion the pulse is slower and fainter. Goes on an element that spans the screen canvas; the edge is
// made in Awake.
class HeroHealthWatch : public Component {
public:
    LowHealthLook look;
    // Shaken by this much on each drop of the hero's health; none when null.
    ScreenShake* shake = nullptr;
    float hitShake = 0.0f;
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> heartbeat;

    bool edgeShown() const;
    // The edge's opacity now (0 when hidden).
    float edgeAlpha() const { return edgeShown() ? alpha : 0.0f; }
    int heartbeats() const { return beats; }

    void Awake() override;
    void Update() override;

private:
    void ShowEdge(bool show);
    void Beat();

    GameObject* edge = nullptr;
    std::vector<Image*> bands;
    float lastHp = 0.0f;
    bool heardHp = false;
    bool calm = false;
    float pulseTime = 0.0f;
    float sinceBeat = 0.0f;
    float alpha = 0.0f;
    int beats = 0;
};

}  // namespace wb
