#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace wb::test {

// A headless engine with one empty scene loaded, for tests that build their own objects.
struct TestScene {
    Engine engine;
    Scene* scene = nullptr;

    explicit TestScene(const std::string& name = "Test") {
        engine.scenes().Register(name, [](Scene&) {});
        engine.scenes().LoadScene(name);
        scene = engine.activeScene();
    }

    void Frame(float seconds = Engine::kDefaultFrameTime) { engine.Step(seconds); }
    void Frames(int count, float seconds = Engine::kDefaultFrameTime) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }
};

}  // namespace wb::test
