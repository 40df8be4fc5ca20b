#pragma once

#include <vector>

#include "feel/FeelLook.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class Camera;
class Image;

// A small bright puff where an enemy dies: a disc that grows and fades over the target on the screen
// canvas; with reduced motion it only fades. Made once in Awake (look.maxPops of them); with all in use the
// oldest is taken over. Goes on an element that spans the screen canvas.
class KillPops : public Component {
public:
    KillPopLook look;
    // The scene's main camera when not set (found at the first use and kept).
    Camera* view = nullptr;

    void Pop(Vector3 at);
    int liveCount() const;

    void Awake() override;
    void LateUpdate() override;

private:
    struct Puff {
        Image* image = nullptr;
        Vector3 at;
        float grow = 1.0f;
        float age = 0.0f;
        bool live = false;
    };

    std::vector<Puff> puffs;
};

}  // namespace wb
