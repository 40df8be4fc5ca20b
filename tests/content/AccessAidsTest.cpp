#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/RunTracker.h"
#include "content/SkillPicker.h"
#include "devtools/HandGestures.h"
#include "feel/EffectPalette.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/AccessSettings.h"
#include "run/GameManager.h"
#include "run/FirstRunHint.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

using test::GameSceneFixture;

const Content& content() { return GameSceneFixture::SharedContent(); }

// Hidden once taught, so looked for among the inactive too.
FirstRunHint& Hint(const GameSceneFixture& game) {
    FirstRunHint* hint = game.scene().FindObjectOfType<FirstRunHint>(true);
    EXPECT_NE(hint, nullptr);
    return *hint;
}

const PaletteColour& PaletteEntry(const std::string& material) {
    for (const PaletteColour& colour : content().access.colourBlindPalette)
        if (colour.material == material) return colour;
    ADD_FAILURE() << "the palette has no " << material;
    return content().access.colourBlindPalette.front();
}

Vector2 LowerHalf(GameSceneFixture& game) {
    return {static_cast<float>(game.engine.screen().width) * 0.5f,
            static_cast<float>(game.engine.screen().height) * 0.25f};
}

// A finger lands in the lower half, stays a frame, and (when `drag`) slides to the right.
void Touch(GameSceneFixture& game, const bool drag) {
    const Vector2 start = LowerHalf(game);
    game.engine.input().PressPointer(1, start);
    game.Frame();
    if (drag) {
        game.engine.input().MovePointer(1, start + Vector2{200.0f, 0.0f});
        game.Frames(2);
    }
    game.engine.input().ReleasePointer(1, drag ? start + Vector2{200.0f, 0.0f} : start);
    game.Frames(2);
}

TEST(ContentAccessAids, TheFirstRunHintTeachesTheDragOncePerRecord) {
    GameSceneFixture game;
    game.Load();
    game.Frames(2);
    FirstRunHint& hint = Hint(game);
    ASSERT_TRUE(hint.isShowing());
    const Text* line = game.Find("HintText")->GetComponent<Text>();
    EXPECT_EQ(line->text, content().access.firstRunHint.text);
    // Over the lower half of the screen.
    EXPECT_LT(RectTransform::PlacementOf(line->gameObject()).screenBounds().center().y,
              static_cast<float>(game.engine.screen().height) * 0.5f);
    const Image* hand = game.Find("HintHand")->GetComponent<Image>();
    EXPECT_TRUE(hand->enabled());

    // A tap without a drag: the hand goes, as in its close-after-press mode; the line waits for the drag.
    Touch(game, false);
    EXPECT_FALSE(hand->enabled());
    EXPECT_TRUE(hint.isShowing());
    EXPECT_FALSE(game.engine.store().HasKey(kFirstRunHintKey));

    Touch(game, true);
    EXPECT_FALSE(hint.isShowing());
    EXPECT_EQ(game.engine.store().GetInt(kFirstRunHintKey, 0), 1);

    // The next run of the same record does not teach again.
    game.Load();
    game.Frames(2);
    EXPECT_FALSE(Hint(game).isShowing());

    // A fresh record (the menu's reset erases the store) does.
    game.engine.store().DeleteAll();
    game.Load();
    game.Frames(2);
    EXPECT_TRUE(Hint(game).isShowing());
}

TEST(ContentAccessAids, TheHintStepsAsideWhileAMenuPausesTheGame) {
    GameSceneFixture game;
    game.Load();
    game.Frames(2);
    FirstRunHint& hint = Hint(game);
    ASSERT_TRUE(hint.isShowing());
    const GameObject* line = game.Find("HintText");
    ASSERT_NE(line, nullptr);
    // Under the settings panel's dim it would only show through as a grey smudge.
    GameManager::gm->OpenSettingsPanel();
    game.Frame();
    EXPECT_FALSE(hint.isShowing());
    EXPECT_FALSE(line->activeInHierarchy());
    GameManager::gm->CloseSettingsPanel();
    game.Frame();
    EXPECT_TRUE(hint.isShowing());
    EXPECT_FALSE(game.engine.store().HasKey(kFirstRunHintKey)) << "nothing was taught yet";
}

TEST(ContentAccessAids, TheKeysEndTheHintAsADragDoes) {
    GameSceneFixture game;
    game.Load();
    game.Frames(2);
    game.engine.input().SetAxis({1.0f, 0.0f});
    game.Frames(2);
    EXPECT_FALSE(Hint(game).isShowing());
    EXPECT_EQ(game.engine.store().GetInt(kFirstRunHintKey, 0), 1);
}

TEST(ContentAccessAids, TheHintsHandSwaysUnlessMotionIsReduced) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        GameSceneFixture game;
        game.engine.device().prefersReducedMotion = reduced;
        game.Load();
        game.Frames(2);
        const RectTransform* area = game.Find("HintHandArea")->GetComponent<RectTransform>();
        std::vector<float> xs;
        for (int frame = 0; frame < 60; ++frame) {
            game.Frame();
            xs.push_back(area->anchoredPosition.x);
        }
        const auto [low, high] = std::minmax_element(xs.begin(), xs.end());
        if (reduced) {
            EXPECT_EQ(*low, *high);
        } else {
            EXPECT_GT(*high - *low, content().access.firstRunHint.swayDistance * 0.5f);
        }
    }
}

// A finger taps the named button where it is drawn: down in one frame, up in the next.
void Tap(GameSceneFixture& game, const std::string& name) {
    const GameObject* button = game.Find(name);
    ASSERT_NE(button, nullptr) << name;
    const Vector2 centre = RectTransform::PlacementOf(*button).screenBounds().center();
    game.engine.input().PressPointer(2, centre);
    game.Frame();
    game.engine.input().ReleasePointer(2, centre);
    game.Frame();
}

// Found while the settings panel is open.
std::string Caption(const GameSceneFixture& game, const std::string& button) {
    const GameObject* object = game.Find(button);
    if (object == nullptr) {
        ADD_FAILURE() << button << " is not shown";
        return "";
    }
    return object->GetComponentInChildren<Text>(true)->text;
}

TEST(ContentAccessAids, TheSettingsPanelsTogglesStoreEachSettingAndAReloadKeepsIt) {
    struct Case {
        const char* button;
        bool AccessSettings::*setting;
        const char* on;
        const char* off;
        // Where the device has a motor, vibration starts on.
        bool startsOn;
    };
    const Case cases[] = {
        {"ReducedMotionButton", &AccessSettings::reducedMotion, "REDUCED MOTION: ON", "REDUCED MOTION: OFF",
         false},
        {"VibrationButton", &AccessSettings::vibration, "VIBRATION: ON", "VIBRATION: OFF", true},
        {"ColourBlindButton", &AccessSettings::colourBlindPalette, "COLOUR-BLIND COLOURS: ON",
         "COLOUR-BLIND COLOURS: OFF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameSceneFixture game;
        game.engine.device().vibrate = [](int) {};
        game.Load();
        game.Frames(2);
        game.gm().OpenSettingsPanel();
        game.Frame();
        const bool first = c.startsOn;
        EXPECT_EQ(Caption(game, c.button), first ? c.on : c.off);
        EXPECT_EQ(CurrentAccessSettings(game.engine).*c.setting, first);

        Tap(game, c.button);
        EXPECT_EQ(Caption(game, c.button), first ? c.off : c.on);
        EXPECT_EQ(CurrentAccessSettings(game.engine).*c.setting, !first);
        // Only the setting tapped is stored: the others go on following the device.
        int stored = 0;
        for (const std::string_view key : {kReducedMotionKey, kVibrationKey, kColourBlindPaletteKey})
            stored += game.engine.store().HasKey(key) ? 1 : 0;
        EXPECT_EQ(stored, 1);

        game.Load();
        game.Frames(2);
        EXPECT_EQ(CurrentAccessSettings(game.engine).*c.setting, !first);
        game.gm().OpenSettingsPanel();
        game.Frame();
        EXPECT_EQ(Caption(game, c.button), first ? c.off : c.on);
        Tap(game, c.button);
        EXPECT_EQ(CurrentAccessSettings(game.engine).*c.setting, first);
        EXPECT_EQ(Caption(game, c.button), first ? c.on : c.off);
    }
}

TEST(ContentAccessAids, WithoutAMotorTheVibrationToggleSaysSoAndTakesNoTaps) {
    GameSceneFixture game;
    game.Load();
    game.Frames(2);
    game.gm().OpenSettingsPanel();
    game.Frame();
    EXPECT_EQ(Caption(game, "VibrationButton"), "VIBRATION: NONE HERE");
    Tap(game, "VibrationButton");
    EXPECT_FALSE(game.engine.store().HasKey(kVibrationKey));
    EXPECT_FALSE(CurrentAccessSettings(game.engine).vibration);
}

TEST(ContentAccessAids, ReducedMotionStartsOnWhereTheDevicePrefersItUntilThePlayerSetsIt) {
    GameSceneFixture game;
    game.engine.device().prefersReducedMotion = true;
    game.Load();
    game.Frames(2);
    game.gm().OpenSettingsPanel();
    game.Frame();
    EXPECT_EQ(Caption(game, "ReducedMotionButton"), "REDUCED MOTION: ON");
    Tap(game, "ReducedMotionButton");
    EXPECT_EQ(Caption(game, "ReducedMotionButton"), "REDUCED MOTION: OFF");
    game.Load();
    game.Frames(2);
    EXPECT_FALSE(CurrentAccessSettings(game.engine).reducedMotion);
}

TEST(ContentAccessAids, WithReducedMotionTheBannersStandStill) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        GameSceneFixture game;
        WriteAccessSetting(game.engine.store(), &AccessSettings::reducedMotion, reduced);
        game.Load();
        game.Frames(2);
        RunHud& hud = *game.gm().hud;
        hud.PulseNextStageBanner();
        game.Frames(30);
        const float stageScale = hud.nextStageText->gameObject().transform().localScale().x;
        hud.ShowWinBanner();
        game.Frame();
        const float winScale = hud.killedBossText->transform().localScale().x;
        if (reduced) {
            EXPECT_EQ(stageScale, 1.0f);
            EXPECT_FLOAT_EQ(winScale, 1.2f);
        } else {
            EXPECT_GT(stageScale, 1.0f);
            EXPECT_LT(winScale, 1.0f);
        }
    }
}

// The effects' materials of the scene by name, with their colour now.
Color ColourOf(const GameSceneFixture& game, const std::string& material) {
    for (Renderer* renderer : game.scene().FindObjectsOfType<Renderer>(true))
        for (const auto& shared : renderer->sharedMaterials)
            if (shared && shared->name == material) return shared->GetColor(MaterialProperty::Color);
    ADD_FAILURE() << "no material " << material;
    return {};
}

TEST(ContentAccessAids, ThePaletteSwitchesTheMeaningfulEffectsAndBack) {
    GameSceneFixture game;
    game.Load();
    game.Frames(2);
    const EffectPalette* palette = game.scene().FindObjectOfType<EffectPalette>();
    ASSERT_NE(palette, nullptr);
    EXPECT_FALSE(palette->colourBlindShown());

    std::vector<Color> authored;
    for (const PaletteColour& colour : content().access.colourBlindPalette) {
        authored.push_back(ColourOf(game, colour.material));
        EXPECT_NE(authored.back(), colour.color) << colour.material;
    }
    // The authored look is the content's: the enemies' lava shot and the heal as pools.json has them.
    EXPECT_EQ(ColourOf(game, "enemyLava"), content().pools.bullets[1].color);

    struct Step {
        bool colourBlind;
        bool paletteColours;
    };
    for (const Step step : {Step{true, true}, Step{false, false}, Step{true, true}}) {
        SCOPED_TRACE(step.colourBlind);
        WriteAccessSetting(game.engine.store(), &AccessSettings::colourBlindPalette, step.colourBlind);
        game.Frame();
        EXPECT_EQ(palette->colourBlindShown(), step.colourBlind);
        // Every material the palette names is in the scene: a misspelt name would leave an effect
        // unswitched.
        EXPECT_EQ(palette->switchedMaterials(), static_cast<int>(content().access.colourBlindPalette.size()));
        for (size_t i = 0; i < content().access.colourBlindPalette.size(); ++i) {
            const PaletteColour& colour = content().access.colourBlindPalette[i];
            EXPECT_EQ(ColourOf(game, colour.material), step.paletteColours ? colour.color : authored[i])
                << colour.material;
        }
    }

    // A scene loaded with the setting on starts in the palette, and the authored colours come back from
    // the content, not from what the last scene left.
    const Color authoredHeal = content().pools.buffs[1].color;
    EXPECT_NE(ColourOf(game, "heal"), authoredHeal);
    game.Load();
    game.Frames(2);
    EXPECT_EQ(ColourOf(game, "heal"), PaletteEntry("heal").color);
    WriteAccessSetting(game.engine.store(), &AccessSettings::colourBlindPalette, false);
    game.Frame();
    EXPECT_EQ(ColourOf(game, "heal"), authoredHeal);
}

// Plays a seeded run as the headless runner does (best skills, the stick held to the right) and gives
// its runner line.
nlohmann::ordered_json RunnerLine(const bool settingsOn) {
    GameSceneFixture game(11);
    if (settingsOn) {
        game.engine.device().prefersReducedMotion = true;
        game.engine.device().vibrate = [](int) {};
        WriteAccessSettings(game.engine.store(), {true, true, true});
    }
    RunTracker run(game.engine, false);
    game.Load();
    game.engine.input().SetAxis({0.6f, 0.8f});
    for (int frame = 0; frame < 60 * 40 && !run.isOver(); ++frame) {
        PickSkill(SkillPick::Best, game.engine.random());
        game.Frame();
        run.AfterFrame();
    }
    return run.Line();
}

TEST(ContentAccessAids, TheSameSeedGivesTheSameRunnerLineWithEverySettingOnAndOff) {
    const nlohmann::ordered_json off = RunnerLine(false);
    const nlohmann::ordered_json on = RunnerLine(true);
    EXPECT_EQ(off.dump(), on.dump());
    // A run that got somewhere: the hint ended, enemies fell, skills were taken.
    EXPECT_GT(off["kills"].get<int>(), 0);
    EXPECT_GT(off["playerLevel"].get<int>(), 1);
}

}  // namespace
}  // namespace wb
