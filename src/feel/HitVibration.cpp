#include "feel/HitVibration.h"

#include "platform/core/DevicePreferences.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/AccessSettings.h"

namespace wb {

void HitVibration::Start() {
    if (hero != nullptr && hero->playerStats != nullptr) lastHp = hero->playerStats->hp;
}

void HitVibration::Update() {
    if (hero == nullptr || hero->playerStats == nullptr) return;
    // Real time: a hit taken just before the skill menu pauses the game still spaces the next buzz.
    sinceBuzz += time().unscaledDeltaTime;
    const float hp = hero->playerStats->hp;
    const bool hit = hp < lastHp;
    lastHp = hp;
    if (!hit || sinceBuzz < minSecondsBetween) return;
    const DevicePreferences& device = engine().device();
    if (!device.canVibrate() || !CurrentAccessSetting(engine(), &AccessSettings::vibration)) return;
    device.Vibrate(milliseconds);
    sinceBuzz = 0.0f;
}

}  // namespace wb
