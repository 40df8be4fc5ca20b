// The run's interface on the screens a phone or a desktop gives it: upright with a notch and a home bar,
// sideways with the notch at a side, a short landscape window. Whatever shows (the HUD, the skill menu, the
// end panels, the settings) lies inside the uncovered part of the screen; only backdrops reach under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/RunTracker.h"
#include "content/SkillPicker.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "run/GameManager.h"
#include "menu/UpgaredeUI.h"
#include "menu/UpgradePlayerSkills.h"
#include "run/RunHud.h"
#include "skills/SkillManager.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

using test::GameSceneFixture;

struct ScreenCase {
    const char* name;
    Screen screen;
};
const ScreenCase kScreens[] = {
    {"upright phone, notch and home bar", {1170, 2532, 3.0f, {141, 0, 102, 0}}},
    {"sideways phone, notch on the left", {2532, 1170, 3.0f, {0, 0, 63, 141}}},
    {"sideways phone, notch on the right", {2532, 1170, 3.0f, {0, 141, 63, 0}}},
    {"desktop landscape window", {960, 540, 1.0f, {}}},
    {"desktop window with a simulated notch", {540, 960, 1.0f, {60, 0, 40, 0}}},
};

// What a screen of the run shows, and how to show it alone.
struct ShownCase {
    const char* name;
    GameObject* RunHud::*panel;  // null: the HUD as the run starts
    bool skillMenu;
};
const ShownCase kShown[] = {
    {"the HUD", nullptr, false},
    {"the skill menu", nullptr, true},
    {"the win panel", &RunHud::winPanel, false},
    {"the lose panel", &RunHud::losePanel, false},
    {"the settings panel", &RunHud::settingsPanel, false},
};

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;  // half a pixel
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMax() <= outer.yMax() + kSlack;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

bool FillsTheScreen(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect != nullptr && rect->ignoreSafeArea;
}

Rect SafeRectOf(const Screen& screen) {
    return screen.safeArea.Inside(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

// Every screen item the scene draws lies inside the safe area, but for backdrops, which fill the screen.
void ExpectDrawnInsideTheSafeArea(const Scene& scene, const Screen& screen) {
    const Rect safe = SafeRectOf(screen);
    const Rect whole(0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height));
    UiDrawList list;
    list.Build(*scene.FindObjectOfType<EventSystem>());
    int checked = 0;
    for (const UiDrawList::Item& item : list.items()) {
        if (item.inWorld) continue;
        const GameObject& object = item.graphic->gameObject();
        if (FillsTheScreen(object)) {
            EXPECT_EQ(item.screenRect, whole) << object.name << " should reach the screen's edges";
            continue;
        }
        ++checked;
        const Rect r = item.screenRect;
        if (item.text != nullptr) {
            // A label's box may be wider than its words; its middle and its height must be in.
            const Rect middle(r.center().x, r.y, 0.0f, r.height);
            EXPECT_TRUE(Inside(middle, safe)) << object.name << " at " << Describe(r);
        } else {
            EXPECT_TRUE(Inside(r, safe)) << object.name << " at " << Describe(r);
        }
    }
    EXPECT_GT(checked, 2);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST(ContentScreenLayout, WhatTheRunShowsStaysInsideTheSafeArea) {
    for (const ScreenCase& screenCase : kScreens) {
        for (const ShownCase& shown : kShown) {
            SCOPED_TRACE(std::string(screenCase.name) + ", " + shown.name);
            GameSceneFixture game;
            game.engine.screen() = screenCase.screen;
            game.Load();
            game.Frame();
            RunHud& hud = *GameManager::gm->hud;
            if (shown.panel != nullptr) {
                hud.inGamePanel->SetActive(false);
                (hud.*shown.panel)->SetActive(true);
            }
            if (shown.skillMenu) SkillManager::skillManager->skillMenu->SetActive(true);

            ExpectDrawnInsideTheSafeArea(game.scene(), screenCase.screen);
            const Rect safe = SafeRectOf(screenCase.screen);
            if (shown.skillMenu) {
                // The entries are cloned in when the menu opens: the place that holds all three must fit.
                const Rect entries = SkillManager::skillManager->skillBarParent->ScreenRect();
                EXPECT_TRUE(Inside(entries, safe)) << "entries at " << Describe(entries);
            }
        }
    }
}

TEST(ContentScreenLayout, SidewaysTheHudKeepsItsUprightSize) {
    // The same phone both ways: labels and icons are as big sideways as upright.
    const auto sizeOf = [](const Screen& screen, const char* name) {
        GameSceneFixture game;
        game.engine.screen() = screen;
        game.Load();
        game.Frame();
        return game.Find(name)->GetComponent<RectTransform>()->ScreenRect().size();
    };
    for (const char* name : {"CoinText", "SettingsButton", "StageText"}) {
        SCOPED_TRACE(name);
        const Vector2 upright = sizeOf({1170, 2532, 3.0f, {141, 0, 102, 0}}, name);
        const Vector2 sideways = sizeOf({2532, 1170, 3.0f, {0, 141, 63, 141}}, name);
        EXPECT_GE(sideways.y, upright.y * 0.999f);
        EXPECT_GE(sideways.x, upright.x * 0.999f);
    }
}

}  // namespace
}  // namespace wb

namespace wb {
namespace {

TEST(ContentScreenLayout, TheMenuKeepsItsRowsPlayAndHeroApart) {
    for (const ScreenCase& screenCase : kScreens) {
        SCOPED_TRACE(screenCase.name);
        test::GameSceneFixture game;
        game.engine.screen() = screenCase.screen;
        game.engine.scenes().LoadScene(kMenuSceneName);
        game.Frame();
        ExpectDrawnInsideTheSafeArea(game.scene(), screenCase.screen);

        const UpgradePlayerSkills& menu = *game.scene().FindObjectOfType<UpgradePlayerSkills>();
        const Rect play = game.Find("PlayButton")->GetComponent<RectTransform>()->ScreenRect();
        const Rect level = menu.levelText->rectTransform().ScreenRect();
        // The hero's middle, a unit above its feet on the stand.
        const Vector3 hero = Camera::main(game.scene())
                                 ->WorldToScreenPoint(game.Find("MenuHero")->transform().position() +
                                                      Vector3(0.0f, 1.0f, 0.0f));
        ASSERT_FALSE(menu.upgaredeUIs.empty());
        for (const UpgaredeUI* row : menu.upgaredeUIs) {
            const Rect r = row->gameObject().GetComponent<RectTransform>()->ScreenRect();
            EXPECT_FALSE(Overlap(r, play)) << row->gameObject().name << " at " << Describe(r) << " under PLAY at "
                                           << Describe(play);
            EXPECT_FALSE(Overlap(r, level)) << row->gameObject().name << " under the level";
            EXPECT_FALSE(r.Contains({hero.x, hero.y})) << row->gameObject().name << " over the hero";
        }
        EXPECT_FALSE(play.Contains({hero.x, hero.y})) << "PLAY at " << Describe(play) << " over the hero at "
                                                      << hero.x << ", " << hero.y;
    }
}

}  // namespace
}  // namespace wb

namespace wb {
namespace {

TEST(ContentScreenLayout, TheScreenChangesNothingTheRunComputes) {
    // 20 s of a seeded run, skills taken where the menu draws them: the runner's line is the same on
    // every screen, the one the headless runner uses included.
    const auto lineOn = [](const Screen* screen) {
        test::GameSceneFixture game(7);
        if (screen != nullptr) game.engine.screen() = *screen;
        game.Load();
        RunTracker run(game.engine, false);
        Random picks(3);
        for (int frame = 0; frame < 1200 && !run.isOver(); ++frame) {
            PickSkill(SkillPick::First, picks);
            game.Frame();
            run.AfterFrame();
        }
        return run.Line().dump();
    };
    const std::string headless = lineOn(nullptr);
    EXPECT_NE(headless.find("\"skills\":{\""), std::string::npos) << "no skill was taken: " << headless;
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lineOn(&c.screen), headless);
    }
}

}  // namespace
}  // namespace wb
