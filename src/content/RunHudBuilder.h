#pragma once

#include <memory>

namespace wb {

struct AudioClip;
struct Content;
class GameManager;
class LevelManager;
class PlayerController;
class RectTransform;
class RunHud;
class SkillManager;

// The managers the run's interface shows and whose buttons it carries.
struct RunHudManagers {
    GameManager& gm;
    LevelManager& levels;
    SkillManager& skills;
    // Every button plays it on the game manager's audio source when clicked; null clicks silently.
    std::shared_ptr<const AudioClip> buttonClick;
};

// The run's interface on the screen canvas `canvas`, back to front: the in-run panel (joystick, quota bar
// and counter, stage label and banner, coins, experience bar and level, settings button), the win banner,
// the skill menu, the win and lose panels, the settings panel and the teleport's white cover. The RunHud goes
// on the canvas's object and is handed to the game, level and skill managers (the hero's statistics reach it
// through the game manager).
// The game scene and the tests build the interface with this one builder.
class RunHudBuilder {
public:
    static RunHud& Build(RectTransform& canvas, const RunHudManagers& managers);
    // Gives the hero its parts that live on the screen: the stick it steers by and the teleport's cover.
    static void GiveHeroItsScreenParts(const RunHud& hud, PlayerController& hero);
    // What serves the player's access: the first run's hint on the in-run panel, the buzz on the hero's
    // hits and the effects' colour-blind palette. After Build; presentation only.
    static void AddAccessAids(RunHud& hud, const Content& content, PlayerController& hero);
};

}  // namespace wb
