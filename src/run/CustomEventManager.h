#pragma once

#include "platform/core/Component.h"

namespace wb {

// The one component that talks to the analytics facade.
class CustomEventManager : public Component {
public:
    static inline CustomEventManager* instance = nullptr;

    void StartLevel(int level);
    void EndLevel(bool isSucces);
    void EndTutorial(bool isSucces);

    void Awake() override;
};

}  // namespace wb
