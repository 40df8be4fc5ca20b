#include "enemies/EnemyStats.h"

#include "run/GameManager.h"

namespace wb {

std::optional<EnemyData> EnemyStats::RowForLevel(const std::vector<EnemyData>& table, const int level) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].level == level) return table[i];
        if (table[i].level > level) {
            if (i == 0) return std::nullopt;
            return table[i - 1];
        }
    }
    if (table.empty()) return std::nullopt;

    const EnemyData& last = table.back();
    // With a last row of level 10 and 50 hp, level 13 gives 50 + 10 * 3 = 80 hp and 1.5 more
    // damage; moveSpeed stays the row's.
    const auto extraLevels = static_cast<float>(level - last.level);
    EnemyData extrapolated = last;
    extrapolated.level = level;
    extrapolated.hp = last.hp + kHpPerExtraLevel * extraLevels;
    extrapolated.damage = last.damage + kDamagePerExtraLevel * extraLevels;
    return extrapolated;
}

void EnemyStats::Awake() {
    // Once the game manager has read the record (its Start sets the run's level, always 1 or more), the
    // run's level is the stored one: a pool growing in play then parses no record per new enemy. Copies
    // made at load, before that Start, read the record themselves.
    GameManager& gm = *GameManager::gm;
    const int level = gm.level > 0 ? gm.level : gm.GetData().playerLevel;
    const std::optional<EnemyData> row = RowForLevel(enemyDatas, level);
    if (!row) return;
    hp = row->hp;
    damage = row->damage;
    moveSpeed = row->moveSpeed;
    startHp = hp;
}

void EnemyStats::OnEnable() { hp = startHp; }

}  // namespace wb
