#pragma once

#include "platform/core/Component.h"

namespace wb {

class ParticleEffect;
class Text;

// The hero's numbers for one run, with the coin counter and the health bar that show them.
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
    Text* coinText = nullptr;
    ParticleEffect* healParticle = nullptr;

    void SetData();
    void SetMoney(int _coin, bool playSound);
    void SetHeal(float _healCount);
    void CoinText(float val);
    void AddHealBarAnim(float val);

    void Awake() override;
};

}  // namespace wb
