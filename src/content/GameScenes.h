#pragma once

#include "content/Content.h"
#include "content/GameSceneBuilder.h"
#include "devtools/DevToolsOptions.h"
#include "run/PlayerData.h"
#include "run/SceneNames.h"

namespace wb {

class Engine;
class KeyValueStore;

// Registers the game's scenes with the engine, built from `content` (copied: the builders keep it for
// every later load). The headless runner, the desktop and the web apps all start here. `devtools` adds the
// overlays and the recorder a program asked for to every scene.
void RegisterGameScenes(Engine& engine, const Content& content, const GameSceneOptions& options = {},
                        const DevToolsOptions& devtools = {});

// Stores `level` as the record's playerLevel, creating the record the game scene would create first if
// none is stored. For runs and tests that start at a chosen level.
void StorePlayerLevel(KeyValueStore& store, int level);

}  // namespace wb
