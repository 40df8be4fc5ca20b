/*
 * Takes an effect from the shared pool and sets its position before activation, so it is already
 * in place when it becomes active.
 */
#include "projectiles/PooledEffect.h"

#include "platform/core/GameObject.h"
#include "world/ObjectPool.h"

namespace wb {

GameObject* ShowPooledEffect(const int _index, const float _delay, const Vector3 position) {
    GameObject* effect = ObjectPool::SharedInstance->GetPooledEffect(_index, _delay);
    if (effect == nullptr) return nullptr;
    effect->transform().SetPosition(position);
    effect->SetActive(true);
    return effect;
}

}  // namespace wb
