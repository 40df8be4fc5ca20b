#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

// Keeps the game camera at a fixed horizontal offset from the hero, closing part of the gap each frame so it
// lags behind a moving hero and settles when the hero stops. Height and rotation are never touched.
class Cam : public Component {
public:
    static inline Cam* shared = nullptr;

    GameObject* player = nullptr;
    Vector3 target;
    Vector3 newPos;
    // Camera minus hero at the start, flat (y = 0).
    Vector3 offSet;
    // Fraction of the remaining gap closed per second.
    float speed = 2.0f;
    // While set the camera stays where it is.
    bool isFinish = false;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace wb
