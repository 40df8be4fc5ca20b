/*
 * Registers callbacks that build the game and menu scenes from one shared copy of content, and
 * writes a chosen player level into the stored record.
 */
#include "content/GameScenes.h"

#include "content/DevToolsBuilder.h"
#include "content/MenuSceneBuilder.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "run/GameManager.h"
#include "run/PlayerRecord.h"

namespace wb {

void RegisterGameScenes(Engine& engine, const Content& content, const GameSceneOptions& options,
                        const DevToolsOptions& devtools) {
    // Both callbacks hold this one copy, so it lasts as long as either does, even after the
    // caller's content is gone.
    auto shared = std::make_shared<const Content>(content);
    engine.scenes().Register(kGameSceneName, [shared, options, devtools](Scene& scene) {
        GameSceneBuilder::Build(scene, *shared, options);
        DevToolsBuilder::AddOverlays(scene, shared->devtools, devtools);
    });
    engine.scenes().Register(kMenuSceneName, [shared, devtools](Scene& scene) {
        MenuSceneBuilder::Build(scene, *shared);
        DevToolsBuilder::AddOverlays(scene, shared->devtools, devtools);
    });
}

void StorePlayerLevel(KeyValueStore& store, const int level) {
    // The whole record is read first, so writing it back changes playerLevel and keeps the other
    // fields.
    PlayerData data = GameManager::ReadData(store);
    data.playerLevel = level;
    WritePlayerRecord(store, data);
}

}  // namespace wb
