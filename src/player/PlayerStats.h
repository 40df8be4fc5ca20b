#pragma once

#include "platform/core/Component.h"

namespace wb {

class ParticleEffect;

// The hero's numbers for one run. It animates the coin counter (on the run's interface) and the health bar
// that show them.
class PlayerStats : public Component {
public:
    float hp = 0.0f;
    float attackDelay = 0.0f;
    float bulletDamage = 0.0f;
    float experience = 0.0f;
    int playerLevel = 1;
    int bulletCount = 1;
    float moneyMultiple = 1.0f;
    int money = 0;
    ParticleEffect* healParticle = nullptr;

    void SetData();
    void SetMoney(int _coin, bool playSound);
    void SetHeal(float _healCount);
    void CoinText(float val);
    void AddHealBarAnim(float val);

    void Awake() override;
};

}  // namespace wb
