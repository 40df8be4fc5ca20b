/*
 * Looks up an enemy kind by exact name; the pointer lasts until `enemyKinds` changes.
 */
#include "content/Content.h"

namespace wb {

const EnemyKind* Content::FindEnemyKind(const std::string& name) const {
    for (const EnemyKind& kind : enemyKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

}  // namespace wb
