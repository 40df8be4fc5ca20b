#pragma once

#include <memory>

#include "enemies/IDeath.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "world/PoolEntries.h"

namespace wb {

class EnemyController;
class Material;
class Renderer;

// What the ordinary enemies' deaths share: the body and horn material copies with their start colours,
// the two-flash hit blink and the grow-then-burst death animation. Each kind says how it flashes and
// restores its colours and how its death is shaped. All colour changes go to this enemy's own material
// copies, so one enemy's blink never tints another of its kind.
class EnemyDeath : public Component, public IDeath {
public:
    Renderer* bodyRenderer = nullptr;
    Renderer* hornRenderer = nullptr;
    std::shared_ptr<Material> bodyMat;
    std::shared_ptr<Material> hornMat;
    // Its startScale is the base size of the death animation.
    EnemyController* enemyController = nullptr;
    Color startBodyColor;
    Color startHornColor;

    // Starts DeathAnim while the enemy is active; the animation ends by deactivating the enemy.
    void Death() override;
    // Starts BlinkAnimWithDelay; blinks may overlap, each runs its own course.
    void BlinkAnim() override;
    // Update callback of the death colour tween: moves the body colour toward red by `value`.
    virtual void ChangeColor(float value);

protected:
    static constexpr float kBlinkStepSeconds = 0.1f;
    static constexpr int kBlinkFlashes = 2;
    // "_HSV_S" at −1 together with white gives the flash.
    static constexpr float kFlashHsv = -1.0f;
    // How long the pool shows a death burst.
    static constexpr float kBurstSeconds = 1.5f;

    // How a grow-then-burst death looks; the defaults are MinionDeath's.
    struct DeathShape {
        // Seconds of each animation step.
        float step = 0.2f;
        // How far the enemy rises during the first step; 0 for none.
        float rise = 1.0f;
        // The size reached in the first step, a multiple of startScale or an absolute uniform scale.
        float growth = 1.5f;
        bool growthOfStartScale = true;
        bool shrinkBeforeActiveCheck = false;
        int effectIndex = PoolEntries::kDeathBurst.index;
        // Where the burst shows: at the model (the first child), or this far above the enemy.
        bool burstAboveEnemy = false;
        float burstHeight = 0.0f;
    };

    // One blink: flash, restore, twice over, 0.1 s each.
    Routine BlinkAnimWithDelay();
    virtual void FlashColors() = 0;
    virtual void RestoreColors() = 0;
    virtual DeathShape Shape() const { return {}; }
    virtual Routine DeathAnim();

    // The pooled burst effect `index` placed at `position`, when the pool has one.
    void ShowBurst(int index, Vector3 position) const;
    Vector3 ModelPosition() const;
    bool IsActive() const { return gameObject().activeInHierarchy(); }
    // `colour` moved toward `goal` by the fraction `value`, clamped to 0..1.
    static Color Toward(Color colour, Color goal, float value);
};

}  // namespace wb
