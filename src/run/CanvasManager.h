#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class Image;
class Text;

// How a run ended, as its end screens show it.
struct RunResult {
    int kills = 0;
    int money = 0;
    float seconds = 0.0f;
    int stage = 0;
    int stages = 0;
};

// Animates the two end screens of a run: the win screen fades in its background, pops in its title and
// its texts, counts the coins up and pops in its buttons; the lose screen fades in its background, pops in
// its texts and buttons, and the buttons then pulse for ever. Both show the run's kills, coins, time
// survived and stage reached.
//
// The scales and alpha a screen grows back to are the ones it had when it first opened: a second open
// during the animation replays it to the same ends, so nothing is left at scale 0.
class CanvasManager : public Component {
public:
    bool isGameEnded = false;
    GameObject* ingameCanvas = nullptr;
    GameObject* winCanvas = nullptr;
    GameObject* loseCanvas = nullptr;
    GameObject* loseButton = nullptr;
    GameObject* winButton = nullptr;
    Text* endGameText = nullptr;
    Text* endGameScoreText = nullptr;
    Image* loseBGImage = nullptr;
    Image* winBGImage = nullptr;
    GameObject* loseText = nullptr;
    GameObject* winText = nullptr;
    // The run's numbers on each screen.
    struct ResultTexts {
        Text* kills = nullptr;
        Text* money = nullptr;
        Text* time = nullptr;
        Text* stage = nullptr;
    };
    ResultTexts winResult;
    ResultTexts loseResult;

    // The run's numbers on both screens.
    void ShowRunResult(const RunResult& result);
    void OpenWinCanvas(int score);
    void OpenLoseScreen();

private:
    // What a screen grows back to, taken at its first open.
    struct WinLook {
        float alpha = 1.0f;
        Vector3 winText = Vector3::one();
        Vector3 endGameText = Vector3::one();
        Vector3 winButton = Vector3::one();
    };
    Routine OpenWinCanvasDelay(int score);

    bool winRemembered = false;
    WinLook winLook;
};

}  // namespace wb
