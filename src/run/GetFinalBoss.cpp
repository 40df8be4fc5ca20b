#include "run/GetFinalBoss.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "run/GameManager.h"

namespace wb {

std::size_t GetFinalBoss::ChooseBoss(const std::vector<BossData>& bosses, const int level) {
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        if (bosses[i].level == level) return i;
        // Below the first entry's level there is no entry before it: the first is taken.
        if (level < bosses[i].level) return i == 0 ? 0 : i - 1;
    }
    const int count = static_cast<int>(bosses.size());
    return static_cast<std::size_t>(((level - 1) % count + count) % count);
}

void GetFinalBoss::Awake() { scene().Publish(getFinalBoss, this); }

void GetFinalBoss::Start() {
    GameManager& gm = *GameManager::gm;
    if (bosses.empty()) {
        // No boss to fight: the level is won rather than left without an end.
        gm.Win();
        return;
    }
    levelBoss = bosses[ChooseBoss(bosses, gm.GetData().playerLevel)];
    boss = &levelBoss.boss.Instantiate(scene(), &transform());
}

}  // namespace wb
