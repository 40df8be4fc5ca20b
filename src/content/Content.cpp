/*
 * Finds enemy kinds and boss fighters by linear search, and maps a boss kind to its name and to
 * whether it is a fighter.
 */
#include "content/Content.h"

namespace wb {

const EnemyKind* Content::FindEnemyKind(const std::string& name) const {
    // The first match wins; the pointer leads into the vector, so it dangles once that
    // reallocates.
    for (const EnemyKind& kind : enemyKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

const BossFighterContent* BossesContent::Find(const BossKind kind) const {
    for (const BossFighterContent& fighter : fighters)
        if (fighter.kind == kind) return &fighter;
    return nullptr;
}

const char* BossKindName(const BossKind kind) {
    switch (kind) {
        case BossKind::Boss2: return "Boss2";
        case BossKind::FlameBoss: return "FlameBoss";
        case BossKind::BallBoss: return "BallBoss";
    }
    // Reached only by a value outside the enum.
    return "";
}

bool IsBossFighter(const BossKind kind) {
    switch (kind) {
        case BossKind::Boss2:
        case BossKind::FlameBoss: return true;
        case BossKind::BallBoss: return false;
    }
    return false;
}

}  // namespace wb
