#pragma once

namespace wb {

class GameObject;

// Placeholder: the tween service is being written; the engine calls these three.
class TweenService {
public:
    void Advance(float /*dt*/) {}
    void Kill(GameObject& /*target*/) {}
    void KillAll() {}
};

}  // namespace wb
