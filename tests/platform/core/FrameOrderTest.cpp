/*
 * Pins the order of work inside one engine frame: probes append a name to a shared log, and the
 * test compares the whole log. One probe listens as a backend at both ends of the frame, the other
 * is a component taking part in the phases between. The first frame covers start-up and first
 * contact, the second the routine's first step and the destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/TweenService.h"
#include "support/TestScene.h"

namespace wb {
namespace {

using Log = std::vector<std::string>;

// Stands in for a backend: notes when it polls input and presents the frame.
struct BackendProbe : FrameListener {
    Log* log = nullptr;
    void PollInput(Input&) override { log->push_back("PollInput"); }
    void Present(Scene&) override { log->push_back("Present"); }
};

// Notes every phase of the frame it takes part in: its own hooks, a trigger contact, a routine step and a
// tween update.
class PhaseProbe : public Component {
public:
    // Must be set before the first frame, since Note writes through it unchecked.
    Log* log = nullptr;

    void Start() override {
        Note("Start");
        StartRoutine(EveryFrame());
        // Ten seconds outlasts both 0.02 s frames, so the tween is still running in the second.
        tweens().Value(gameObject(), 0.0f, 1.0f, 10.0f, [this](float) { Note("Tween"); });
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnTriggerEnter(Collider&) override { Note("TriggerEnter"); }
    void OnTriggerStay(Collider&) override { Note("TriggerStay"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame();
            Note("Routine");
        }
    }
    void Note(const char* phase) { log->push_back(phase); }
};

TEST(EngineFrame, PhasesRunInTheDocumentedOrder) {
    Log log;
    test::TestScene world;
    GameObject& probeObject = world.scene->CreateGameObject("probe");
    // Probe and wall both stay at the default position, so their spheres overlap from the first
    // fixed step.
    probeObject.AddComponent<Rigidbody>().useGravity = false;
    probeObject.AddComponent<SphereCollider>().isTrigger = true;
    auto& probe = probeObject.AddComponent<PhaseProbe>();
    probe.log = &log;
    world.scene->CreateGameObject("wall").AddComponent<SphereCollider>();
    BackendProbe backend;
    backend.log = &log;
    world.engine.AddFrameListener(backend);

    world.Frame(0.02f);
    EXPECT_EQ(log, (Log{"PollInput", "Start", "FixedUpdate", "TriggerEnter", "Update", "Tween", "LateUpdate",
                        "Present"}))
        << "the routine started in Start waits a frame; the tween advances in the frame it was made";

    log.clear();
    // Only marks the object: it still goes through every phase of the next frame, and OnDestroy
    // comes just before Present.
    world.scene->Destroy(probeObject);
    world.Frame(0.02f);
    EXPECT_EQ(log, (Log{"PollInput", "FixedUpdate", "TriggerStay", "Update", "Routine", "Tween", "LateUpdate",
                        "OnDestroy", "Present"}));
    world.engine.RemoveFrameListener(backend);
}

}  // namespace
}  // namespace wb
