#pragma once

namespace wb {

// Frame clock of the engine. Game code reads it through Component::time().
struct Time {
    // Seconds of scaled game time of this frame (the fixed step inside FixedUpdate and physics).
    float deltaTime = 0.0f;
    // Real seconds of this frame, not scaled and not clamped.
    float unscaledDeltaTime = 0.0f;
    // Scaled game time since the engine started; double so that long runs keep sub-frame precision.
    double time = 0.0;
    double unscaledTime = 0.0;
    // 0 pauses everything that runs on game time; Update still runs.
    float timeScale = 1.0f;
    static constexpr float fixedDeltaTime = 0.02f;
    // A stalled frame counts as at most this long, so the game cannot leap.
    float maximumDeltaTime = 0.1f;
    int frameCount = 0;
    // Requested frames per second; read by the windowed backends, -1 means as fast as possible.
    int targetFrameRate = -1;
    // True while FixedUpdate and the physics step run.
    bool inFixedStep = false;
};

}  // namespace wb
