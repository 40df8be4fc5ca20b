/*
 * Fills in the result texts and plays the win and lose screens as timed tweens. The win screen
 * runs as a routine whose waits space out its steps, and it can be opened again: the running
 * routine and tweens are stopped, and everything grows back to the look saved at the first open.
 * The lose screen sets up all its tweens at once with delays, and isGameEnded lets it open only
 * once. Neither opening fills in the results, so ShowRunResult has to be called separately.
 */
#include "run/CanvasManager.h"

#include <cstdio>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wb {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kPopSeconds = 0.25f;
constexpr float kWinTextDelay = 0.125f;
constexpr float kBeforeCount = 0.2f;
constexpr float kCountSeconds = 1.0f;
constexpr float kWinButtonSeconds = 0.5f;
constexpr float kWinButtonDelay = 0.25f;
constexpr float kLoseButtonDelay = 0.2f;
constexpr float kLoseTextDelay = 0.125f;
constexpr float kLosePopSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 2.0f;
constexpr float kPulseDelay = 1.0f;

// "2:05": minutes and seconds survived.
std::string Duration(const float seconds) {
    // Cuts off fractions: 125.9 seconds become 125, shown as 2:05. Negative times show as 0:00.
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    char text[32] = {};
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

// A text that isn't set is skipped, so a screen may show only some of the numbers.
void Fill(const CanvasManager::ResultTexts& texts, const RunResult& result) {
    if (texts.kills) texts.kills->text = std::to_string(result.kills);
    if (texts.money) texts.money->text = std::to_string(result.money);
    if (texts.time) texts.time->text = Duration(result.seconds);
    if (texts.stage) texts.stage->text = std::to_string(result.stage) + "/" + std::to_string(result.stages);
}

}  // namespace

void CanvasManager::ShowRunResult(const RunResult& result) {
    Fill(winResult, result);
    Fill(loseResult, result);
}

void CanvasManager::OpenWinCanvas(const int score) {
    // An earlier opening still in one of its waits would otherwise wake up and start its later
    // tweens on top of the new ones.
    StopAllRoutines();
    StartRoutine(OpenWinCanvasDelay(score));
}

Routine CanvasManager::OpenWinCanvasDelay(const int score) {
    ingameCanvas->SetActive(false);
    // Taken once only: on a later open the scales and the alpha may be zero or half-way, and
    // saving those would make the screen grow back to the wrong size.
    if (!winRemembered) {
        winRemembered = true;
        winLook = {winBGImage->color.a, winText->transform().localScale(),
                   endGameText->transform().localScale(), winButton->transform().localScale()};
    }
    // A second open replays from the start: what the first left half-grown stops here.
    for (GameObject* object : {&winBGImage->gameObject(), winText, &endGameText->gameObject(), winButton,
                               &endGameScoreText->gameObject()})
        tweens().Kill(*object);
    // Zeroed only after the old tweens are killed, as a running one would write its own value over
    // this, and before the canvas is shown, so nothing appears at full size first.
    winText->transform().SetLocalScale(Vector3::zero());
    endGameText->transform().SetLocalScale(Vector3::zero());
    winButton->transform().SetLocalScale(Vector3::zero());
    endGameScoreText->text = "0";
    Image* background = winBGImage;
    background->color.a = 0.0f;
    winCanvas->SetActive(true);
    tweens().Value(background->gameObject(), 0.0f, winLook.alpha, kFadeSeconds,
                   [background](const float alpha) { background->color.a = alpha; });
    co_await Wait(kFadeSeconds);

    // Counted from the open, this text pops at 0.25 seconds and winText at 0.375. The score starts
    // counting at 0.45, while winText is still growing until 0.625.
    tweens().Scale(endGameText->transform(), winLook.endGameText, kPopSeconds).SetEase(Ease::OutBack);
    tweens()
        .Scale(winText->transform(), winLook.winText, kPopSeconds)
        .SetEase(Ease::InOutBack)
        .SetDelay(kWinTextDelay);
    co_await Wait(kBeforeCount);

    // The callback runs after this step, so it captures a copy of the pointer, and the cast drops
    // the fraction of each in-between value.
    Text* scoreText = endGameScoreText;
    tweens().Value(
        scoreText->gameObject(), 0.0f, static_cast<float>(score), kCountSeconds,
        [scoreText](const float value) { scoreText->text = std::to_string(static_cast<int>(value)); });
    tweens().Scale(scoreText->transform(), 1.0f, kCountSeconds);
    co_await Wait(kCountSeconds);

    // The count is over at 1.45 seconds, so with its delay the button grows from 1.7 to 2.2
    // seconds.
    tweens()
        .Scale(winButton->transform(), winLook.winButton, kWinButtonSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kWinButtonDelay);
}

void CanvasManager::OpenLoseScreen() {
    // Repeated calls end here. That is why the scales and the alpha can be read straight from the
    // objects below, with no saved look: they haven't been zeroed yet.
    if (isGameEnded) return;
    ingameCanvas->SetActive(false);
    isGameEnded = true;
    const Vector3 textScale = loseText->transform().localScale();
    loseText->transform().SetLocalScale(Vector3::zero());
    // Transparent from the first frame: the fade starts where it is drawn, not at full dark.
    Image* background = loseBGImage;
    const float alpha = background->color.a;
    background->color.a = 0.0f;
    tweens().Value(background->gameObject(), 0.0f, alpha, kFadeSeconds,
                   [background](const float value) { background->color.a = value; });
    loseCanvas->SetActive(true);
    // Read before the next line zeroes it; both the pop and the pulse are measured from this
    // scale.
    const Vector3 buttonScale = loseButton->transform().localScale();
    loseButton->transform().SetLocalScale(Vector3::zero());
    tweens()
        .Scale(loseButton->transform(), buttonScale, kLosePopSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kLoseButtonDelay);
    tweens()
        .Scale(loseText->transform(), textScale, kLosePopSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kLoseTextDelay);
    // The pop ends at 0.2 + 0.5 = 0.7 seconds and the pulse starts at 1.0, so the two never drive
    // the button's scale together. A shorter kPulseDelay or a longer pop must keep that gap. The
    // loop swings up to 1.1 times the button's scale and back without end.
    tweens()
        .Scale(loseButton->transform(), buttonScale * kPulseScale, kPulseSeconds)
        .SetDelay(kPulseDelay)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InBack);
}

}  // namespace wb
