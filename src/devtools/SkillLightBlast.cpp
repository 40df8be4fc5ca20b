#include "devtools/SkillLightBlast.h"

#include "enemies/EnemyController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleEffect.h"

namespace wb {

void SkillLightBlast::Attack() {
    if (lightEffect != nullptr) {
        lightEffect->gameObject().SetActive(true);
        lightEffect->Play();
    }
    // The overlap is our own list: a killing blow changes the run's lists, not this one.
    physics().OverlapSphere(transform().position(), radius, targetMask, overlap);
    for (Collider* hit : overlap)
        if (EnemyController* enemy = hit->gameObject().GetComponent<EnemyController>())
            enemy->GetDamage(damage, nullptr, nullptr);
}

}  // namespace wb
