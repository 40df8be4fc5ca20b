#include "content/GameScenes.h"

#include "content/MenuSceneBuilder.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "run/GameManager.h"
#include "run/PlayerRecord.h"

namespace wb {

void RegisterGameScenes(Engine& engine, const Content& content, const GameSceneOptions& options) {
    auto shared = std::make_shared<const Content>(content);
    engine.scenes().Register(kGameSceneName, [shared, options](Scene& scene) {
        GameSceneBuilder::Build(scene, *shared, options);
    });
    engine.scenes().Register(kMenuSceneName,
                             [shared](Scene& scene) { MenuSceneBuilder::Build(scene, *shared); });
}

void StorePlayerLevel(KeyValueStore& store, const int level) {
    PlayerData data = GameManager::ReadData(store);
    data.playerLevel = level;
    WritePlayerRecord(store, data);
}

}  // namespace wb
