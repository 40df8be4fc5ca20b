/*
 * Forwards run events to the engine's analytics. Awake publishes the component through `instance`,
 * which GameManager::Start already uses, so publishing cannot wait until Start.
 */
#include "run/CustomEventManager.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <string>

namespace wb {

void CustomEventManager::Awake() { scene().Publish(instance, this); }

void CustomEventManager::StartLevel(const int level) {
    // The number goes out as decimal text: level 7 is reported as "7".
    engine().analytics().LevelStarted(std::to_string(level));
}

void CustomEventManager::EndLevel(const bool isSucces) {
    if (isSucces) {
        engine().analytics().LevelCompleted();
    } else {
        engine().analytics().LevelFailed();
    }
}

void CustomEventManager::EndTutorial(const bool isSucces) {
    if (isSucces) {
        engine().analytics().TutorialStepCompleted();
    } else {
        engine().analytics().TutorialStepFailed();
    }
}

}  // namespace wb
