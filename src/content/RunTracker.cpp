#include "content/RunTracker.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"

namespace wb {

namespace {

double Rounded(const double value) { return std::round(value * 1000.0) / 1000.0; }

}  // namespace

RunTracker::RunTracker(Engine& engine, const bool isAdScene)
    : engine(engine),
      adScene(isAdScene),
      walletBefore(GameManager::ReadData(engine.store()).playerMoney) {}

void RunTracker::AfterFrame() {
    ++frameCount;
    const GameManager* gm = GameManager::gm;
    if (gm == nullptr) return;
    // The run's level number, read by the game manager before the first frame (a win raises it).
    if (frameCount == 1) level = gm->level;
    if (result != "running") return;
    if (gm->winPanel->activeInHierarchy()) result = "won";
    if (gm->losePanel->activeInHierarchy()) result = "lost";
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
    line["seconds"] = Rounded(engine.time().time);
    line["frames"] = frameCount;
    line["liveEnemies"] = static_cast<int>(gm->enemies.size());
    line["hero"] = {{"x", Rounded(heroPosition.x)}, {"z", Rounded(heroPosition.z)}};
    return line;
}

}  // namespace wb
