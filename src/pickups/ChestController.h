#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class CoinTrigger;

// A chest that wobbles until the hero touches it, then throws its lid open, fills with coins from the pool,
// blasts them outwards and, a second later, drives their flight to the hero every frame until all of them
// are gone. It opens once per enable: enabling it again closes it.
class ChestController : public Component {
public:
    enum class Type { COIN = 0 };

    // The chest always stands turned so: its front (the model's -x) toward the camera.
    static constexpr Vector3 kFacing{0.0f, 270.0f, 0.0f};
    // From the lid starting to swing to the burst, and from the burst to the coins' flight.
    static constexpr float kBurstDelay = 0.05f;
    static constexpr float kBurstSeconds = 1.0f;

    GameObject* chestLid = nullptr;
    // Its children are the coin slots: one coin each, in child order.
    GameObject* coinParent = nullptr;
    // The point the burst pushes the coins away from.
    GameObject* forcePos = nullptr;
    // Shown while the chest is closed and during the burst.
    GameObject* glowParticle = nullptr;
    Type chestType = Type::COIN;
    bool isOpened = false;
    // True while the chest drives its coins' flight.
    bool isMove = false;
    // The coins of this opening that the chest still owns.
    std::vector<CoinTrigger*> golds;
    // Inactive coins counted in the current frame.
    int counter = 0;

    // Template values: how the chest wobbles, opens and throws its coins. The defaults are the design's.
    struct Motion {
        // The idle wobble tilts this far about the local X axis each way, taking this long to tilt from
        // level (twice as long from side to side).
        float wobbleAngle = 4.0f;
        float wobbleSeconds = 0.2f;
        // The lid opens to this angle about its local Z axis.
        float lidOpenAngle = -65.0f;
        float lidSeconds = 0.2f;
        // The burst's push on each coin: sideways away from forcePos, drawn first, then upward.
        float minSideForce = 500.0f;
        float maxSideForce = 600.0f;
        float minUpForce = 50.0f;
        float maxUpForce = 150.0f;
    };
    Motion motion;

    // The opening animation alone, without coins.
    void OpenChest();
    // Takes a coin from the pool into each slot (a COIN chest only).
    void GetChestObjects();
    Routine IdleAnim();
    Routine OpenChestAnim();
    Routine MoveObjects();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // The X tilt of the wobble, tweened from where the chest leans now.
    void Tilt(float angle, float seconds);
    // Forgets the coins that have since been collected, and so may now be another user's.
    void DropCoinsNotOwned();
};

}  // namespace wb
