#include "content/RunTracker.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "run/PlayerData.h"
#include "run/RunHud.h"
#include "skills/SkillManager.h"

namespace wb {

namespace {

double Rounded(const double value) { return std::round(value * 1000.0) / 1000.0; }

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
    return line;
}

}  // namespace wb
