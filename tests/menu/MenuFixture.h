#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/GameScenes.h"
#include "menu/MenuPlayerUpgradeAnim.h"
#include "menu/UpgaredeUI.h"
#include "menu/UpgradePlayerSkills.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/PlayerRecord.h"
#include "support/GameSceneFixture.h"

namespace wb::test {

// The memory store, counting the writes of the player record.
class CountingStore : public MemoryKeyValueStore {
public:
    int* recordWrites = nullptr;
    void SetString(const std::string_view key, const std::string_view value) override {
        if (key == kPlayerDataKey) ++*recordWrites;
        MemoryKeyValueStore::SetString(key, value);
    }
};

// The real "Menu" scene (and the game scene it loads) from the real content, on a headless engine:
//     MenuFixture menu;
//     menu.StoreWallet(250);
//     menu.Load();
//     menu.Tap("DamageBuyButton");
struct MenuFixture {
    Engine engine;
    int recordWrites = 0;

    explicit MenuFixture(const uint64_t seed = 1) {
        engine.random().SetSeed(seed);
        auto store = std::make_unique<CountingStore>();
        store->recordWrites = &recordWrites;
        engine.SetStore(std::move(store));
        RegisterGameScenes(engine, GameSceneFixture::SharedContent());
    }

    // A stored record like the menu's first one, with this wallet.
    void StoreWallet(const int money) { WritePlayerRecord(engine.store(), DefaultPlayerRecord(money)); }
    void Load() {
        engine.scenes().LoadScene(kMenuSceneName);
        Frame();
    }
    void Frame() { engine.Step(Engine::kDefaultFrameTime); }
    void RunFor(const float seconds) { engine.RunFor(seconds); }

    Scene& scene() const { return *engine.activeScene(); }
    UpgradePlayerSkills& menu() const { return *scene().FindObjectOfType<UpgradePlayerSkills>(); }
    MenuPlayerUpgradeAnim& celebration() const { return *menu().playerUpgradeAnim; }
    UpgaredeUI& row(const int index) const { return *menu().upgaredeUIs[static_cast<size_t>(index)]; }
    GameObject* Find(const std::string_view name) const { return scene().Find(name); }
    Button& ButtonNamed(const std::string_view name) const { return *Find(name)->GetComponent<Button>(); }
    std::string TextOf(const std::string_view name) const { return Find(name)->GetComponent<Text>()->text; }
    // A tap: the button's listeners run when it can be tapped. Returns whether it could.
    bool Tap(const std::string_view name) const { return ButtonNamed(name).Click(); }
    PlayerData Stored() { return GameManager::ReadData(engine.store()); }
};

}  // namespace wb::test
