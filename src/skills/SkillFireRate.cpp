#include "skills/SkillFireRate.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "player/HeroAnimatorParams.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"

namespace wb {

namespace {

// The pause between volleys never drops below the floor, and a choice pulls one above the ceiling down.
constexpr float kShortestAttackDelay = 0.1f;
constexpr float kLongestAttackDelay = 1.0f;

}  // namespace

void SkillFireRate::DoIt(const float skillAmount) {
    PlayerController& hero = *PlayerController::playerController;
    float& delay = hero.playerStats->attackDelay;
    const float shortened = delay - skillAmount;
    delay =
        shortened < kShortestAttackDelay ? kShortestAttackDelay : std::min(shortened, kLongestAttackDelay);
    hero.anim->SetFloat(HeroBodyParams::attackSpeed,
                        hero.anim->GetFloat(HeroBodyParams::attackSpeed) + skillAmount);
}

}  // namespace wb
