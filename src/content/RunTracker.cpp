#include "content/RunTracker.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossFighter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/FinalManager.h"
#include "run/GameManager.h"
#include "run/GetFinalBoss.h"
#include "run/LevelManager.h"
#include "run/PlayerData.h"
#include "run/RunHud.h"
#include "skills/SkillManager.h"

namespace wb {

namespace {

double Rounded(const double value) { return std::round(value * 1000.0) / 1000.0; }

// The boss of a boss level: its kind, hit points now and at the start, and whether it is dead. The
// splitting ball counts pieces still to kill (its shared count less one); a fighter its own hit points.
// Before the fight the kind is the one the table holds for the level, its numbers not known yet (null).
nlohmann::ordered_json BossLine(const GetFinalBoss& chooser, const int level) {
    nlohmann::ordered_json boss;
    if (chooser.ballMaxHpCount > 0.0f) {
        boss["kind"] = "BallBoss";
        boss["hp"] = Rounded(chooser.ballHpCount - 1.0f);
        boss["maxHp"] = Rounded(chooser.ballMaxHpCount - 1.0f);
        boss["killed"] = chooser.ballHpCount <= 1.0f;
        return boss;
    }
    const BossFighter* fighter = chooser.boss ? chooser.boss->GetComponent<BossFighter>() : nullptr;
    if (chooser.boss)
        boss["kind"] = chooser.boss->name;
    else if (!chooser.bosses.empty())
        boss["kind"] = chooser.bosses[GetFinalBoss::ChooseBoss(chooser.bosses, level)].boss.name();
    else
        boss["kind"] = nullptr;
    boss["hp"] =
        fighter ? nlohmann::ordered_json(Rounded(std::max(fighter->hp, 0.0f))) : nlohmann::ordered_json();
    boss["maxHp"] = fighter ? nlohmann::ordered_json(Rounded(fighter->maxHp)) : nlohmann::ordered_json();
    boss["killed"] = fighter != nullptr && fighter->isDead;
    return boss;
}

}  // namespace

RunTracker::RunTracker(Engine& engine, const bool isAdScene) : engine(engine), adScene(isAdScene) {
    const int loads = engine.scenes().loadCount();
    trackedLoad = engine.activeScene() != nullptr ? loads : loads + 1;
    StartRun();
}

void RunTracker::StartRun() {
    const PlayerData record = GameManager::ReadData(engine.store());
    walletBefore = record.playerMoney;
    level = record.playerLevel;
    startTime = engine.time().time;
    frameCount = 0;
    result = "running";
}

void RunTracker::AfterFrame() {
    const int loads = engine.scenes().loadCount();
    if (loads != trackedLoad) {
        trackedLoad = loads;
        // The frame that just ended was the last of the scene it replaced.
        StartRun();
        return;
    }
    ++frameCount;
    const GameManager* gm = GameManager::gm;
    if (gm == nullptr || result != "running") return;
    if (gm->hud->winPanel->activeInHierarchy()) result = "won";
    if (gm->hud->losePanel->activeInHierarchy()) result = "lost";
}

nlohmann::ordered_json RunTracker::Line() const {
    nlohmann::ordered_json line;
    const GameManager* gm = GameManager::gm;
    const LevelManager* levels = LevelManager::levelManager;
    const PlayerController* hero = PlayerController::playerController;
    if (gm == nullptr || levels == nullptr || hero == nullptr) return line;
    const Vector3 heroPosition = hero->transform().position();
    line["result"] = result;
    // What dealt the killing hit, by the content's name for the enemy kind or boss (null if none is known).
    if (result == "lost")
        line["endedBy"] =
            hero->lastHitBy.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(hero->lastHitBy);
    line["level"] = level;
    line["stage"] = levels->stageCounter;
    line["stages"] = levels->stageMaxCount;
    line["kills"] = hero->deadEnemyCount;
    line["hp"] = Rounded(hero->playerStats->hp);
    // What the run put into the stored wallet when it ended; a pickup still flying then reaches the coin
    // counter but not the record. A run still going, or a lost ad run (which stores nothing), reports the
    // money it holds.
    const bool banked = result == "won" || (result == "lost" && !adScene);
    line["money"] =
        banked ? GameManager::ReadData(engine.store()).playerMoney - walletBefore : hero->playerStats->money;
    line["seconds"] = Rounded(engine.time().time - startTime);
    line["frames"] = frameCount;
    line["liveEnemies"] = static_cast<int>(gm->enemies.size());
    line["hero"] = {{"x", Rounded(heroPosition.x)}, {"z", Rounded(heroPosition.z)}};
    line["playerLevel"] = hero->playerStats->playerLevel;
    // The kinds chosen on the skill menu, in the order of their numbers, with the times each was chosen.
    nlohmann::ordered_json skills = nlohmann::ordered_json::object();
    if (const SkillManager* menu = SkillManager::skillManager)
        for (int kind = 0; kind < SkillType::kCount; ++kind) {
            const auto type = static_cast<SkillType::Type>(kind);
            if (const int times = menu->TimesChosen(type); times > 0)
                skills[std::string(SkillType::Name(type))] = times;
        }
    line["skills"] = skills;
    // The chooser wakes with the fight; before it, it waits switched off in the final group.
    const GetFinalBoss* chooser =
        FinalManager::finalManager
            ? FinalManager::finalManager->finalObj->GetComponentInChildren<GetFinalBoss>(true)
            : nullptr;
    if (levels->levelData && levels->levelData->hasBoss && chooser) line["boss"] = BossLine(*chooser, level);
    return line;
}

}  // namespace wb
