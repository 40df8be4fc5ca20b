#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace wb {

class Animator;
class Button;
class Material;
class ParticleEffect;
class Renderer;

// The menu hero's celebration of a purchase: it plays its level-up, a charging effect swells and vanishes,
// the wing outline glows yellow, a burst plays and every button of the menu rocks. One at a time.
class MenuPlayerUpgradeAnim : public Component {
public:
    // The glow of the in-game level-up.
    static constexpr Color kGlowColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    Animator* anim = nullptr;
    bool isUpgrade = false;
    GameObject* firstParticle = nullptr;
    ParticleEffect* levelUpParticle = nullptr;
    Renderer* wingRenderer = nullptr;
    std::shared_ptr<Material> wingMat;
    Color startWingOutlineColor;
    // The buttons active before the first frame; those shown later are not rocked.
    std::vector<Button*> allButton;

    // Starts the celebration unless one is running.
    void LevelUpAnim();
    void ChangeColor(float _val);
    void ButtonJiggle();

    void Start() override;

private:
    Routine PlayerUpgredeAnim();
    Routine ButtonsJigAnim(GameObject& _button, float delay, float rot);
};

}  // namespace wb
