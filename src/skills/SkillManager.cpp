#include "skills/SkillManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Assert.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/random/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/GameManager.h"
#include "run/LevelData.h"
#include "run/LevelManager.h"
#include "run/RunHud.h"
#include "skills/SkillBarUI.h"
#include "skills/SkillBulletDamage.h"
#include "skills/SkillElectricBullet.h"
#include "skills/SkillFireRate.h"
#include "skills/SkillMoreBullet.h"
#include "skills/SkillMoveSpeed.h"
#include "skills/SkillPet.h"
#include "skills/SkillRotDefender.h"

namespace wb {
namespace {

// Experience that hero level `level` needs for the next: 13 at level 1, 16 at level 2, 25 at level 5.
constexpr float ExperienceToLevelUp(const int level) { return static_cast<float>(3 * level + 10); }

template <class T>
T* Found(GameObject& skillsObj) {
    T* skill = skillsObj.GetComponent<T>();
    WB_ASSERT(skill != nullptr, "the skills object carries all seven passive skills");
    return skill;
}

}  // namespace

void SkillManager::SetData() {
    scene().Publish(skillManager, this);

    GameObject& holder = *skillsObj;
    skillMoveSpeed = Found<SkillMoveSpeed>(holder);
    skillFireRate = Found<SkillFireRate>(holder);
    bulletDamage = Found<SkillBulletDamage>(holder);
    moreBullet = Found<SkillMoreBullet>(holder);
    rotDefender = Found<SkillRotDefender>(holder);
    skillPet = Found<SkillPet>(holder);
    electricBullet = Found<SkillElectricBullet>(holder);
    mainSkills = {skillMoveSpeed, skillFireRate, bulletDamage,  moreBullet,
                  rotDefender,    skillPet,      electricBullet};

    const bool levelCaps = !LevelManager::levelManager->levelData->skillLevelDatas.empty();
    skills.clear();
    for (size_t i = 0; i < allSkills.size(); ++i) {
        SkillLevel record;
        record.skill = &allSkills[i];
        record.maxLevel = levelCaps ? CheckSkill(allSkills[i]) : allSkills[i].maxLevel;
        if (levelCaps && record.maxLevel < 1) continue;
        record.index = static_cast<int>(i);
        skills.push_back(record);
    }
    hud->ShowLevel(1);
}

int SkillManager::CheckSkill(const SkillData& _skill) const {
    for (const SkillLevelData& cap : LevelManager::levelManager->levelData->skillLevelDatas)
        if (cap.skilltype == _skill.skilltype) return cap._skillMaxLevel;
    return 0;
}

void SkillManager::CheckExp() {
    PlayerController& hero = *PlayerController::playerController;
    const PlayerStats& stats = *hero.playerStats;
    const int level = stats.playerLevel;
    const float experience = stats.experience;

    // Past the level's cap the bar stays full and no further level-up can happen in this run.
    if (level > LevelManager::levelManager->levelData->maxPlayerLevel) {
        hud->FillExperienceBar();
        return;
    }

    const float threshold = ExperienceToLevelUp(level);
    hud->ShowExperience(experience / threshold, gameObject());
    if (experience < threshold) return;

    // Kills by companions during the jump, or by bullets still flying, can fill the bar again before the
    // menu has closed: that level-up comes once it has, so no menu opens twice and no jump cuts another
    // short.
    if (levelUpUnderWay) {
        levelUpWaiting = true;
        return;
    }
    // Nor during a teleport, whose white cover would hide the menu: the hero checks again as it lands.
    if (hero.isTeleport) return;
    hud->ShowLevel(level + 1);
    const GameManager& gm = *GameManager::gm;
    // An ad scene advances the label only; an ended run or a dead hero starts no level-up.
    if (gm.isAdScene || gm.isGameFinish || hero.isDead) return;
    levelUpUnderWay = true;
    hero.LevelUp();
}

void SkillManager::ShuffleList() {
    // A record that moves into a removed one's place is looked at too.
    for (size_t i = 0; i < skills.size();) {
        if (skills.size() > static_cast<size_t>(kOffersPerMenu) &&
            skills[i].skillLevel >= skills[i].maxLevel) {
            skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    const int count = static_cast<int>(skills.size());
    for (int i = 0; i < count; ++i) {
        const int j = random().Range(i, count);
        std::swap(skills[static_cast<size_t>(i)], skills[static_cast<size_t>(j)]);
    }
}

void SkillManager::OpenSkillMenu() {
    // No menu over the end panel: a run that ended during the jump stays as it ended.
    if (dontOpenBar || GameManager::gm->isGameFinish) {
        FinishLevelUp();
        return;
    }
    ShuffleList();
    // Content that leaves fewer than three on offer gets what there is; none leaves the game running.
    const int offered = std::min(kOffersPerMenu, static_cast<int>(skills.size()));
    if (offered == 0) {
        FinishLevelUp();
        return;
    }

    skillMenu->SetActive(true);
    offers.clear();
    for (int p = 0; p < offered; ++p) {
        const SkillLevel& record = skills[static_cast<size_t>(p)];
        const SkillData& asset = *record.skill;
        SkillBarUI& entry =
            *UiFactory::CloneUnder(skillBarPrefab, *skillBarParent).gameObject().GetComponent<SkillBarUI>();
        // Named by its kind, so that the page's tests can find the entry of a skill on the screen.
        entry.gameObject().name = "SkillBar" + std::string(SkillType::Name(asset.skilltype));
        entry.skillTitle->text = asset.skillName;
        entry.ShowIcon(asset.skillImage);
        entry.skillAmount = asset.skillAmount;
        entry.skilltype = asset.skilltype;
        entry.index = asset.index;
        entry.skillExplanation->text =
            record.skillLevel == 0 ? "New" : "Lv " + std::to_string(record.skillLevel);
        for (Button* button : {entry.button, entry.button2})
            button->onClick.AddListener([this, &entry, p] { LevelUpButton(entry, p); });
        offers.push_back(&entry);
    }
    menuOpen = true;
    time().timeScale = 0.0f;
}

void SkillManager::LevelUpButton(const SkillBarUI& skillBar, const int skillDataIndex) {
    // The entries go at the end of the frame: a second tap before then (the other button, another finger)
    // finds the menu closed.
    if (!menuOpen) return;
    menuOpen = false;

    time().timeScale = 1.0f;
    const std::vector<Transform*> entries = skillBarParent->transform().Children();
    for (Transform* entry : entries) scene().Destroy(entry->gameObject());
    offers.clear();
    skillMenu->SetActive(false);
    mainSkills[static_cast<size_t>(skillBar.index)]->DoIt(skillBar.skillAmount);
    skills[static_cast<size_t>(skillDataIndex)].skillLevel += 1;
    timesChosen[static_cast<size_t>(skillBar.skilltype)] += 1;
    hud->ShowExperience(0.0f, gameObject());
    FinishLevelUp();
}

void SkillManager::FinishLevelUp() {
    levelUpUnderWay = false;
    if (!levelUpWaiting) return;
    levelUpWaiting = false;
    CheckExp();
}

}  // namespace wb
