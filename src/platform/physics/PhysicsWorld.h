#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"

namespace wb {

class Collider;
class GameObject;
class Rigidbody;

// The physics of one scene. The engine calls Step(0.02) once per fixed step, after FixedUpdate:
//   1. non-kinematic bodies integrate (gravity, added forces, drag, frozen axes, then position += v·Δt);
//   2. bodies with gravity are lifted so no solid collider of theirs is below y = 0;
//   3. the uniform grids are rebuilt from every collider's bounds and the candidate pairs are tested;
//   4. overlapping solid bodies are pushed apart (split by inverse mass) and rest on the ground again;
//   5. trigger and collision events are delivered, from a snapshot taken after 4.
// Pairs are filtered by the layer matrix and IgnoreCollision. A trigger pair needs at least one trigger
// and at least one attached body (kinematic counts): Enter the first step they overlap, Stay each step
// after, Exit the step they part. A collision pair needs two solid colliders and a non-kinematic body:
// OnCollisionEnter once when contact begins, again only after they have separated. Colliders of one
// body never meet each other. Events go to every component of each collider's object, disabled ones
// too, so a component can switch itself on at a contact; within a step they come in the creation order
// of the pairs' colliders, the lower collider's object first.
class PhysicsWorld {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int kLayerCount = 32;
    // Solid shapes this close count as touching, so a resting contact that was just pushed flush does
    // not part and meet again every step.
    static constexpr float kContactOffset = 0.01f;
    static constexpr float kDefaultCellSize = 4.0f;
    // About a body wide: a packed crowd then has a few bodies per cell, and its pair walk pays for every two.
    static constexpr float kPairCellSize = 2.0f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 gravity = {0.0f, -9.81f, 0.0f};

    void Step(float deltaTime);

    // Colliders overlapping the sphere (touching counts), triggers included, on layers in `layerMask`,
    // in the order the colliders were first enabled. Poses are those of the last step (or
    // SyncTransforms); a collider enabled since then is tested where it is now. Reuses `results`.
    void OverlapSphere(Vector3 centre, float radius, int layerMask, std::vector<Collider*>& results) const;
    std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, int layerMask = kAllLayers) const;
    // The same answer from a scan of every collider at its current pose: the reference that tests and
    // benchmarks hold the grid against.
    void OverlapSphereBruteForce(Vector3 centre, float radius, int layerMask,
                                 std::vector<Collider*>& results) const;
    // Re-reads every collider's pose for queries, for code that moved objects since the last step.
    void SyncTransforms();

    // Whether colliders on these two layers meet (triggers and collisions). All pairs meet by default.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;
    // Colliders on `layer` meet those on `partner` and on no other layer (on their own only when it is
    // `partner`): a layer kept for one kind of contact.
    void SetLayerCollisionOnlyWith(int layer, int partner);
    // Stops (or, with false, restores) all contact between two colliders, also across disable and enable.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
    // Makes room for `pairs` more ignored pairs than there are now or than earlier calls made room for, so
    // that ignoring them later (objects made ahead of play that set up their pairs when they first start)
    // allocates nothing.
    void ReserveIgnoredPairs(std::size_t pairs);
    // The same for bodies: room for `bodies` more in play at once, so that switching on objects made ahead
    // of play (a pool's inactive copies) allocates nothing in the step that first meets them.
    void ReserveBodies(std::size_t bodies);

    // The cells of the grid that queries use. The step walks it for its pairs too; where bodies crowd it
    // builds a grid of kPairCellSize cells instead, which then answers the queries until the next build.
    void SetGridCellSize(float size);
    float gridCellSize() const;
    int colliderCount() const;
    int bodyCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct State;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // A destroyed collider's ignore entries go with it.
    void Forget(Collider& collider);
    void Number(Collider& collider);
    void RegisterBody(Rigidbody& body);
    void UnregisterBody(Rigidbody& body);

    // The phases of Step, in order.
    void PurgeRemovedPairs();
    void Integrate(float deltaTime);
    void CaptureShapes(bool forStep);
    void RestOnGround();
    void ApplyOffsets(bool gridBuilt);
    void BuildGrid();
    void FindContacts();
    void ConsiderPair(int first, int second);
    void SeparateBodies();
    void CollectEvents();
    void DeliverEvents();
    // A body came or went: the colliders of its object's subtree look for their body again.
    static void ForgetBodiesBelow(GameObject& object);

    std::unique_ptr<State> state;
};

}  // namespace wb
