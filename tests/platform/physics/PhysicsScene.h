#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestScene.h"

namespace wb::test {

using Log = std::vector<std::string>;

// Writes every contact callback of its object into a shared log as "<object> <event> <other object>".
class ContactLog : public Component {
public:
    explicit ContactLog(Log& log) : log(&log) {}

    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", *collision.collider);
        last = collision;
        if (onHit) onHit(collision);
    }

    std::function<void(Collider&)> onEnter;
    std::function<void(const Collision&)> onHit;
    Collision last;

private:
    void Note(const char* what, const Collider& other) {
        log->push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }
    Log* log;
};

enum class Body { None, Kinematic, Dynamic };

// A scene with helpers to place colliders; Step() runs exactly one fixed step and returns its log.
class PhysicsScene {
public:
    Log log;  // first: the scene's teardown must not outlive it
    TestScene world;
    Scene& scene = *world.scene;
    PhysicsWorld& physics = scene.physics();

    GameObject& Sphere(const std::string& name, Vector3 position, float radius, bool trigger, Body body) {
        GameObject& go = scene.CreateGameObject(name);
        go.transform().SetPosition(position);
        auto& collider = go.AddComponent<SphereCollider>();
        collider.radius = radius;
        collider.isTrigger = trigger;
        AddBody(go, body);
        go.AddComponent<ContactLog>(log);
        return go;
    }

    GameObject& Box(const std::string& name, Vector3 position, Vector3 size, bool trigger, Body body) {
        GameObject& go = scene.CreateGameObject(name);
        go.transform().SetPosition(position);
        auto& collider = go.AddComponent<BoxCollider>();
        collider.size = size;
        collider.isTrigger = trigger;
        AddBody(go, body);
        go.AddComponent<ContactLog>(log);
        return go;
    }

    static void AddBody(GameObject& go, Body body) {
        if (body == Body::None) return;
        auto& rb = go.AddComponent<Rigidbody>();
        rb.useGravity = false;
        rb.isKinematic = body == Body::Kinematic;
    }

    // One frame of exactly one fixed step; returns what the callbacks logged during it.
    Log Step() {
        log.clear();
        world.Frame(Time::fixedDeltaTime);
        Log stepLog = log;
        log.clear();
        return stepLog;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
};

}  // namespace wb::test
