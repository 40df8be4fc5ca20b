#pragma once

#include "content/Content.h"

namespace wb {

class Scene;

// Builds the "Menu" scene from the content: the hero on its stand under a camera, and on the screen the
// wallet, the level of the next run, one row per upgrade (what it gives now and next, its level, its buy
// button with the price), PLAY, RESET with its confirmation panel and the loading screen.
//
// The objects a test or the page finds by name: "MenuMoneyText", "MenuLevelText", "DamageBuyButton",
// "HealthBuyButton", "MoneyBuyButton" (each row's price is its button's "PriceText"), "PlayButton",
// "ResetButton", "ResetPanel" with "ResetConfirmButton" and "ResetCancelButton", "LoadingScreen" and
// "LoadingBar".
class MenuSceneBuilder {
public:
    static void Build(Scene& scene, const Content& content);
};

}  // namespace wb
