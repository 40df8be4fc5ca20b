#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "skills/SkillData.h"
#include "skills/SkillType.h"

namespace wb {

class MainSkill;
class RectTransform;
class RunHud;
class SkillBarUI;
class SkillBulletDamage;
class SkillElectricBullet;
class SkillFireRate;
class SkillMoreBullet;
class SkillMoveSpeed;
class SkillPet;
class SkillRotDefender;

// Turns kills into experience-bar progress, decides when the hero levels up inside a run, and runs the
// menu of skills that pauses the game until one is chosen.
class SkillManager : public Component {
public:
    // A skill on offer in this run.
    struct SkillLevel {
        const SkillData* skill = nullptr;
        // Times chosen in this run.
        int skillLevel = 0;
        int maxLevel = 0;
        // Its place in allSkills.
        int index = 0;
    };

    // The most entries one menu shows.
    static constexpr int kOffersPerMenu = 3;

    // Published by SetData, not at creation.
    static inline SkillManager* skillManager = nullptr;

    GameObject* skillMenu = nullptr;
    // One menu entry, carrying a SkillBarUI; cloned under skillBarParent for each offer.
    Template skillBarPrefab;
    RectTransform* skillBarParent = nullptr;
    std::vector<SkillData> allSkills;
    std::vector<SkillLevel> skills;
    // Shows the bar and the level; the builder of the run's interface hands it over.
    RunHud* hud = nullptr;
    // Built by SetData: position p holds the passive skill of kind number p.
    std::vector<MainSkill*> mainSkills;
    GameObject* skillsObj = nullptr;
    SkillMoveSpeed* skillMoveSpeed = nullptr;
    SkillFireRate* skillFireRate = nullptr;
    SkillBulletDamage* bulletDamage = nullptr;
    SkillMoreBullet* moreBullet = nullptr;
    SkillRotDefender* rotDefender = nullptr;
    SkillPet* skillPet = nullptr;
    SkillElectricBullet* electricBullet = nullptr;
    // Keeps the menu shut for the rest of the scene.
    bool dontOpenBar = false;
    // The entries of the open menu, in the order shown; empty while it is closed.
    std::vector<SkillBarUI*> offers;

    void SetData();
    void CheckExp();
    // The end of the hero's level-up: the menu opens over the paused game.
    void OpenSkillMenu();
    // A tap on an entry; `skillDataIndex` is its place in `skills`.
    void LevelUpButton(const SkillBarUI& skillBar, int skillDataIndex);
    // The level's cap for the asset's kind; 0 when the level lists none for it.
    int CheckSkill(const SkillData& _skill) const;
    // Drops the capped skills while more than three remain, then shuffles with the run's random numbers.
    void ShuffleList();

    bool IsMenuOpen() const { return menuOpen; }
    // Times a kind was chosen in this run (capped records leave `skills`; this count stays).
    int TimesChosen(SkillType::Type type) const { return timesChosen[static_cast<size_t>(type)]; }

private:
    // The level-up that ran has ended, with or without a menu: one held back starts now.
    void FinishLevelUp();

    // From the start of a level-up to the close of its menu: another that comes meanwhile waits.
    bool levelUpUnderWay = false;
    bool levelUpWaiting = false;
    bool menuOpen = false;
    std::array<int, SkillType::kCount> timesChosen{};
};

}  // namespace wb
