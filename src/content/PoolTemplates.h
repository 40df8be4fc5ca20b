#pragma once

#include "content/Content.h"
#include "platform/core/Template.h"

namespace wb {

// Builds the templates of the general pools (effects, the burning patch, ground decorations, rocks and
// pieces), the particle pools, the buff pickups and the coin.
class PoolTemplates {
public:
    static Template MakeGeneral(const GeneralPoolEntry& entry);
    static Template MakeParticle(const ParticlePoolEntry& entry);
    // The pickup volume is a trigger child carrying BuffTrigger; the healing buff also carries HealthBuff.
    static Template MakeBuff(const BuffPoolEntry& entry);
    static Template MakeCoin(const CoinContent& coin);
};

}  // namespace wb
