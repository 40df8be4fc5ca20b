/*
 * Sets the button's visibility once, at start, from the device's answer; Offer passes the press on
 * without asking again.
 */
#include "run/ReplayOffer.h"

#include "platform/core/DevicePreferences.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace wb {

void ReplayOffer::Start() { gameObject().SetActive(engine().device().canOfferReplay()); }

void ReplayOffer::Offer() { engine().device().OfferReplay(); }

}  // namespace wb
