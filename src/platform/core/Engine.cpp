/*
 * Runs the game frame by frame and holds the clock, random generator and services that scenes
 * share. Step lets the listeners supply input, advances the clock, takes the active scene through
 * its fixed and per-frame work, then processes pending loads and has the listeners present the
 * result. Pause changes are queued between frames and delivered inside Step. RunFor and RunUntil
 * are loops over Step.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/analytics/Analytics.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/tween/TweenService.h"

namespace wb {

namespace {

// Same tolerance as routine waits: 0.02 s banked from frames that do not add up exactly still counts.
constexpr double kFixedStepTolerance = 1e-6;

}  // namespace

Engine::Engine()
    : inputState(std::make_unique<Input>()),
      audioSystem(std::make_unique<AudioSystem>()),
      keyValueStore(std::make_unique<MemoryKeyValueStore>()),
      analyticsFacade(std::make_unique<Analytics>()),
      sceneManager(*this) {}

Engine::~Engine() { sceneManager.UnloadActive(); }

void Engine::SetStore(std::unique_ptr<KeyValueStore> store) { keyValueStore = std::move(store); }

// Drops every entry for this listener, so one added twice goes in a single call. Call it outside
// listener callbacks, since Step walks this vector while making them.
void Engine::RemoveFrameListener(FrameListener& listener) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), &listener), listeners.end());
}

void Engine::SetApplicationPaused(const bool paused) {
    if (paused == applicationPaused) return;
    applicationPaused = paused;
    inputState->CancelAll();
    pendingPauseChanges.push_back(paused);
}

EngineClockState Engine::clockState() const {
    return EngineClockState{clock, fixedAccumulator, generator.State()};
}

// The banked remainder counts as much as the time: without it, fixed steps would fall in other
// frames than in the recorded run.
void Engine::RestoreClockState(const EngineClockState& state) {
    clock = state.time;
    fixedAccumulator = state.fixedAccumulator;
    generator.SetState(state.random);
}

void Engine::NotifySceneSwitch(const int buildIndex) {
    for (FrameListener* l : listeners) l->BeforeSceneSwitch(buildIndex);
}

void Engine::Step(float realSeconds) {
    inFrame = true;
    for (FrameListener* l : listeners) l->PollInput(*inputState);
    // Holds references, so a listener that rewrites realSeconds in AfterPoll changes the frame
    // length used by the clock below.
    FrameInput frame{realSeconds, *inputState, surface, pendingPauseChanges, applicationPaused};
    for (FrameListener* l : listeners) l->AfterPoll(frame);
    if (!pendingPauseChanges.empty()) {
        // Swapped out first: a hook may pause or resume again, which then waits for the next frame.
        std::vector<bool> changes;
        changes.swap(pendingPauseChanges);
        if (Scene* scene = activeScene())
            for (const bool paused : changes) scene->RunApplicationPause(paused);
    }

    clock.frameCount += 1;
    clock.unscaledDeltaTime = realSeconds;
    clock.unscaledTime += realSeconds;
    // The cap applies before the scale, and only to game time; unscaledTime takes the full length
    // of a long frame.
    const float frameDelta = std::min(realSeconds, clock.maximumDeltaTime) * clock.timeScale;
    clock.deltaTime = frameDelta;
    clock.time += frameDelta;

    if (Scene* scene = activeScene()) {
        scene->RunStarts();

        fixedAccumulator += frameDelta;
        // With a step of 0.02 and an empty bank, a frame of 0.05 runs two steps and leaves 0.01
        // for the next frame.
        while (fixedAccumulator + kFixedStepTolerance >= Time::fixedDeltaTime) {
            fixedAccumulator -= Time::fixedDeltaTime;
            clock.inFixedStep = true;
            clock.deltaTime = Time::fixedDeltaTime;
            scene->RunFixedUpdate();
            scene->physics().Step(Time::fixedDeltaTime);
            clock.inFixedStep = false;
            clock.deltaTime = frameDelta;
        }
        // The tolerance can run a step slightly early, leaving a tiny negative balance.
        if (fixedAccumulator < 0.0) fixedAccumulator = 0.0;

        scene->RunStarts();
        scene->RunUpdate();
        scene->routines().Resume();
        scene->tweens().Advance(frameDelta);
        scene->RunLateUpdate();
        scene->FlushDestroys();
    }
    sceneManager.ProcessPendingLoads();
    inFrame = false;

    // Fetched again because the loads above may have replaced the scene.
    if (Scene* scene = activeScene())
        for (FrameListener* l : listeners) l->Present(*scene);
    inputState->EndFrame();
}

void Engine::RunFor(float seconds, float frameTime) {
    // Rounded to whole frames: 1 second at 1/60 gives 60, while less than half a frame gives none.
    const int frames = static_cast<int>(std::lround(static_cast<double>(seconds) / frameTime));
    for (int i = 0; i < frames; ++i) Step(frameTime);
}

bool Engine::RunUntil(const std::function<bool()>& done, float maxSeconds, float frameTime) {
    const int frames = static_cast<int>(std::lround(static_cast<double>(maxSeconds) / frameTime));
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Step(frameTime);
    }
    return done();
}

}  // namespace wb
