#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <type_traits>

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BufferRoom.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PairSet.h"
#include "platform/physics/RadixSort.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/UniformGrid.h"

namespace wb {

namespace {

// Candidate pairs per collider past which the step walks its fine grid (see State::pairGrid). Scattered
// bodies make well under one; the game's crowd packed round the hero about five.
constexpr size_t kCrowdedPairsPerCollider = 2;

// Passes of positional separation per step: enough to settle a small crowd, cheap for lone pairs.
constexpr int kSeparationIterations = 4;

enum class PairKind : uint8_t { Trigger, Solid };
enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

uint8_t HookOf(const EventKind kind) {
    switch (kind) {
        case EventKind::TriggerEnter: return ComponentHook::TriggerEnter;
        case EventKind::TriggerStay: return ComponentHook::TriggerStay;
        case EventKind::TriggerExit: return ComponentHook::TriggerExit;
        case EventKind::CollisionEnter: return ComponentHook::CollisionEnter;
    }
    return ComponentHook::All;
}

// Both sequence numbers in one key, lower first, so pairs sort and merge in creation order.
uint64_t PairKey(const uint32_t a, const uint32_t b) {
    // The cast comes before the shift because shifting a 32-bit value by 32 is undefined.
    // Sequences 7 and 3 give 3 in the high half and 7 in the low half, whichever is passed first.
    return a < b ? (static_cast<uint64_t>(a) << 32) | b : (static_cast<uint64_t>(b) << 32) | a;
}

// A collider's bit in its ignore partners' ignoredPartnerBits.
uint64_t PartnerBit(const uint32_t sequence) { return uint64_t{1} << (sequence & 63u); }

uint32_t LayerBit(const int layer) {
    WB_ASSERT(layer >= 0 && layer < PhysicsWorld::kLayerCount, "layers are 0..31");
    // The mask keeps the shift count below 32, as C++ requires for a 32-bit value. Layer 5 gives
    // 0x20.
    return 1u << (static_cast<unsigned>(layer) & 31u);
}

// The cast to unsigned lets layer 31, the sign bit of the int, be tested like the others; a mask
// of -1 accepts all 32 layers.
bool InMask(const int layerMask, const int layer) {
    return (static_cast<uint32_t>(layerMask) & LayerBit(layer)) != 0;
}

// Colliders, bodies and their objects are separate allocations spread over the heap, and a pass over
// them stalls on each one's first read. Asking for the ones a few places ahead lets those reads overlap.
constexpr size_t kPrefetchAhead = 4;
void Prefetch(const void* address) { __builtin_prefetch(address); }

// 1 on the axes a body may move along, 0 on frozen ones.
Vector3 FreeAxes(const Rigidbody& body) {
    return {body.HasConstraint(RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            body.HasConstraint(RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            body.HasConstraint(RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

// The contact hooks some component would hear for this collider: events reach the collider's object and
// its body's (see DeliverEvents).
uint8_t HooksHeard(const Collider& collider, const Rigidbody* body) {
    uint8_t hooks = collider.gameObject().componentHooks();
    if (body) hooks |= body->gameObject().componentHooks();
    return hooks;
}

// One collider as the world saw it at the last step.
struct Proxy {
    // nullptr once the collider has left the world since.
    Collider* collider = nullptr;
    ColliderShape shape;
    uint32_t sequence = 0;
    // Index into the step's bodies, -1 for a static collider.
    int body = -1;
    int layer = 0;
    bool isTrigger = false;
    // The collider's ignoredPartnerBits: only pairs each of which has the other's bit look in the ignore set.
    uint64_t ignoredPartnerBits = 0;
};

// What the step's events read of one proxy, packed apart from the shape: a crowd makes thousands of
// contacts a step, each naming two proxies.
struct EventProxy {
    Collider* collider = nullptr;
    // The collider's registration at the capture, so the events need not read the collider again.
    uint32_t registration = 0;
    // Taken with the shape: only a callback of the step's own delivery can add a listener after it.
    bool hearsStay = false;
    bool hearsCollisionEnter = false;
};

// What the pair test reads of one proxy, packed so that a candidate pair touches two small records; most
// colliders are spheres, which it tests without the whole shape.
struct PairProxy {
    Vector3 centre;
    // Negative for a box, which is tested through its proxy's shape.
    float radius = -1.0f;
    uint32_t sequence = 0;
    int body = -1;
    uint64_t ignoredPartnerBits = 0;
    bool isTrigger = false;
    // Its body is not kinematic.
    bool dynamic = false;
};

// A solid contact as the separation passes read it, so that each pass walks one array: the bodies that
// give way (-1 for one that does not) and, for two spheres, the shapes as they were found.
struct SolidPair {
    Vector3 centreA;
    Vector3 centreB;
    float radiusA = 0.0f;
    float radiusB = 0.0f;
    int bodyA = -1;
    int bodyB = -1;
    // The proxies, for a pair with a box.
    int proxyA = 0;
    int proxyB = 0;
    bool spheres = false;
    // The separation's test at which the two last gave no push, 0 if they did or were not tested yet.
    uint32_t restingSince = 0;
};

// Where the separation passes take the solid contact that is `index`-th in key order, of `count`: the
// contacts of one collider sit together in key order, and each push waits for the one before it on a
// shared body, so taken in that order the passes stall on one chain of square roots and divisions. Taken
// every kSeparationLanes-th in turn, neighbours in the walk seldom share a body and their work overlaps.
// The order is fixed by the keys alone, so a run stays the same; up to kSeparationLanes contacts it is the
// key order itself.
constexpr size_t kSeparationLanes = 16;
size_t SeparationSlot(const size_t index, const size_t count) {
    const size_t lane = index % kSeparationLanes;
    const size_t perLane = count / kSeparationLanes;
    const size_t longLanes = count % kSeparationLanes;
    return lane * perLane + std::min(lane, longLanes) + index / kSeparationLanes;
}

// Per-body working values of one step.
struct BodyScratch {
    Vector3 offset;
    Vector3 freeAxes = Vector3::one();
    float inverseMass = 0.0f;
    // Lowest point of the body's solid colliders (its own height when it has none).
    float lowest = std::numeric_limits<float>::max();
    bool dynamic = false;
    bool restsOnGround = false;
    bool hasSolidCollider = false;
    // The separation's test that last pushed the body, 0 for none.
    uint32_t pushedAt = 0;
};

struct ContactRecord {
    uint64_t key = 0;
    // Proxy indices, lower sequence first; the normal points from first to second.
    int first = 0;
    int second = 0;
    // Where the contact's point and normal are kept: only events read them, so the sort leaves them in
    // place and moves records half the size. For two solid spheres, the index of their solid pair instead
    // (`shapeInSolidPair`): only a heard collision needs their point and normal, which are worked out then.
    uint32_t shape = 0;
    PairKind kind = PairKind::Trigger;
    bool shapeInSolidPair = false;
};

// A contact's place in the sort: records are sorted by key through these small entries, then moved once.
struct SortEntry {
    uint64_t key = 0;
    uint32_t index = 0;
};

struct PairRecord {
    uint64_t key = 0;
    Collider* first = nullptr;
    Collider* second = nullptr;
    // The colliders' registrations when the pair was found; a collider that left since has had its pairs
    // purged, so these are still its current ones when the pair's Exit is made.
    uint32_t firstRegistration = 0;
    uint32_t secondRegistration = 0;
    PairKind kind = PairKind::Trigger;
};

struct ContactEvent {
    EventKind kind = EventKind::TriggerEnter;
    // Where the contact's point and normal are kept (not for an Exit): a crowd makes thousands of events a
    // step, and only those some component hears read them.
    uint32_t shape = 0;
    Collider* first = nullptr;
    Collider* second = nullptr;
    uint32_t firstRegistration = 0;
    uint32_t secondRegistration = 0;
};

// What a query reads of one collider, packed so that testing a candidate touches one small record: the
// sphere (most colliders are one) and, for the few that pass, the layer and the order of the answer.
struct QueryProxy {
    Vector3 centre;
    // Negative for a box, which is tested through its proxy's shape.
    float radius = -1.0f;
    uint32_t sequence = 0;
    // nullptr once the collider has left the world since.
    Collider* collider = nullptr;
    // The collider's object's own layer: game code may change it between steps, and a query must see that.
    const int* layer = nullptr;
};

struct QueryHit {
    uint32_t sequence = 0;
    Collider* collider = nullptr;
};

}  // namespace

struct PhysicsWorld::State {
    // Registered colliders and bodies; order is irrelevant (removal swaps the last one in).
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    // Colliders registered since the last capture: queries test them at their current pose.
    std::vector<Collider*> newcomers;

    // Per-step tables, rebuilt in place so a steady game does not allocate.
    std::vector<Proxy> proxies;
    std::vector<EventProxy> eventProxies;
    std::vector<Aabb> bounds;
    // Each proxy's layer bit and the layers it meets, so the grid drops pairs the matrix forbids.
    std::vector<UniformGrid::Filter> filters;
    std::vector<QueryProxy> queryProxies;
    // A query's candidates and its answer before it is put in order (queries are const but reuse these).
    std::vector<int> queryCandidates;
    std::vector<QueryHit> queryHits;
    std::vector<BodyScratch> scratch;
    std::vector<ContactRecord> contacts;
    std::vector<ShapeContact> contactShapes;
    // Sorting buffers for the contacts.
    std::vector<SortEntry> sortEntries;
    std::vector<SortEntry> sortScratch;
    std::vector<ContactRecord> sortedContacts;
    std::vector<PairProxy> pairProxies;
    // The solid contacts, in order: separation passes over them several times.
    std::vector<SolidPair> solidPairs;
    std::vector<PairRecord> previousPairs;
    std::vector<PairRecord> currentPairs;
    std::vector<ContactEvent> events;
    // Sequences of colliders that left since the last step; their pairs are dropped without an Exit.
    std::vector<uint32_t> removed;
    // The same as a bit per sequence while they are purged: each pair then looks up its two in one read.
    std::vector<uint64_t> removedBits;

    PairSet ignored;
    // The ignored pairs and the bodies room was last made for (ReserveIgnoredPairs, ReserveBodies).
    std::size_t ignoredRoom = 0;
    std::size_t bodyRoom = 0;
    uint32_t layerMatrix[kLayerCount] = {};
    UniformGrid grid{kDefaultCellSize};
    // The step's own grid for its pairs, with cells about the size of a body: in a packed crowd each cell
    // then holds a few bodies rather than dozens, and the pair walk pays for every two in a cell.
    UniformGrid pairGrid{kPairCellSize};
    // The last step found many candidate pairs per collider: bodies crowd, so the next builds the fine grid
    // rather than the other, and queries until the next build are answered from it too (any grid gives the
    // same answers).
    bool crowded = false;
    // The grid of the last build, which queries and the step's pair walk use.
    const UniformGrid* builtGrid = &grid;
    // Starts at 1 because 0 marks a collider that has no number yet.
    uint32_t nextSequence = 1;
    // How far bodies moved after the grid was built; queries widen their cell range by it.
    float gridLag = 0.0f;
    bool stepping = false;
};

PhysicsWorld::PhysicsWorld() : state(std::make_unique<State>()) {
    for (uint32_t& row : state->layerMatrix) row = ~0u;
    // Its cells hold dozens of a packed crowd's bodies: runs in order of x let the pair walk stop early.
    state->pairGrid.SetSortsRuns(true);
    // Pools put objects away every frame; this list should not have to grow during play.
    state->removed.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders outliving the world (only possible outside a scene) must not call back into it.
    for (Collider* c : state->colliders) c->world = nullptr;
    // A negative index is what RegisterBody expects of a body that belongs to no world.
    for (Rigidbody* b : state->bodies) b->registeredIndex = -1;
}

// --- registration -------------------------------------------------------------------------------

void PhysicsWorld::Number(Collider& collider) {
    // A number once given is kept when the collider unregisters, so ignored pairs still apply
    // after it registers again.
    if (collider.sequence == 0) collider.sequence = state->nextSequence++;
}

void PhysicsWorld::Register(Collider& collider) {
    WB_ASSERT(!collider.world, "a collider registers once");
    State& s = *state;
    Number(collider);
    collider.world = this;
    // Changes with each registration, so an event collected before the collider left does not
    // reach it after it returns.
    ++collider.registration;
    collider.registeredIndex = static_cast<int>(s.colliders.size());
    s.colliders.push_back(&collider);
    // There is no proxy until the next capture; until then OverlapSphere finds the collider
    // through the newcomers list.
    collider.proxyIndex = -1;
    collider.newcomerIndex = static_cast<int>(s.newcomers.size());
    s.newcomers.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    WB_ASSERT(collider.world == this, "unregistering a collider of another world");
    State& s = *state;
    const auto index = static_cast<size_t>(collider.registeredIndex);
    s.colliders[index] = s.colliders.back();
    s.colliders[index]->registeredIndex = static_cast<int>(index);
    s.colliders.pop_back();
    if (collider.proxyIndex >= 0) {
        s.proxies[static_cast<size_t>(collider.proxyIndex)].collider = nullptr;
        s.eventProxies[static_cast<size_t>(collider.proxyIndex)].collider = nullptr;
        if (static_cast<size_t>(collider.proxyIndex) < s.queryProxies.size())
            s.queryProxies[static_cast<size_t>(collider.proxyIndex)].collider = nullptr;
    }
    if (collider.newcomerIndex >= 0) {
        const auto slot = static_cast<size_t>(collider.newcomerIndex);
        s.newcomers[slot] = s.newcomers.back();
        s.newcomers[slot]->newcomerIndex = static_cast<int>(slot);
        s.newcomers.pop_back();
    }
    if (!s.previousPairs.empty()) s.removed.push_back(collider.sequence);
    collider.registeredIndex = -1;
    collider.proxyIndex = -1;
    collider.newcomerIndex = -1;
    collider.world = nullptr;
}

void PhysicsWorld::Forget(Collider& collider) {
    if (collider.ignoredPairs == 0) return;
    const uint64_t sequence = collider.sequence;
    // The partners' counts are left as they are: a count too high only costs them a lookup.
    state->ignored.EraseIf(
        [&](const uint64_t key) { return (key >> 32) == sequence || (key & 0xffffffffu) == sequence; },
        collider.ignoredPairs);
    collider.ignoredPairs = 0;
    collider.ignoredPartnerBits = 0;
}

void PhysicsWorld::RegisterBody(Rigidbody& body) {
    WB_ASSERT(body.registeredIndex < 0, "a body registers once");
    body.registeredIndex = static_cast<int>(state->bodies.size());
    state->bodies.push_back(&body);
    ForgetBodiesBelow(body.gameObject());
}

void PhysicsWorld::UnregisterBody(Rigidbody& body) {
    auto& bodies = state->bodies;
    const auto index = static_cast<size_t>(body.registeredIndex);
    WB_ASSERT(index < bodies.size() && bodies[index] == &body, "unregistering a body of another world");
    bodies[index] = bodies.back();
    bodies[index]->registeredIndex = static_cast<int>(index);
    bodies.pop_back();
    body.registeredIndex = -1;
    ForgetBodiesBelow(body.gameObject());
}

void PhysicsWorld::ForgetBodiesBelow(GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->bodyKnown = false;
    for (Transform* child : object.transform().Children()) ForgetBodiesBelow(child->gameObject());
}

int PhysicsWorld::colliderCount() const { return static_cast<int>(state->colliders.size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(state->bodies.size()); }

// --- filters ------------------------------------------------------------------------------------

void PhysicsWorld::SetLayerCollision(const int layerA, const int layerB, const bool collide) {
    const uint32_t bitA = LayerBit(layerA);
    const uint32_t bitB = LayerBit(layerB);
    WB_ASSERT(layerA >= 0 && layerA < kLayerCount && layerB >= 0 && layerB < kLayerCount, "layers are 0..31");
    // Both rows are updated to keep the matrix symmetric. When the two layers are equal, both
    // references name the same row and the second write repeats the first.
    uint32_t& rowA = state->layerMatrix[layerA & 31];
    uint32_t& rowB = state->layerMatrix[layerB & 31];
    if (collide) {
        rowA |= bitB;
        rowB |= bitA;
    } else {
        rowA &= ~bitB;
        rowB &= ~bitA;
    }
}

bool PhysicsWorld::GetLayerCollision(const int layerA, const int layerB) const {
    WB_ASSERT(layerA >= 0 && layerA < kLayerCount, "layers are 0..31");
    return (state->layerMatrix[layerA & 31] & LayerBit(layerB)) != 0;
}

void PhysicsWorld::SetLayerCollisionOnlyWith(const int layer, const int partner) {
    for (int other = 0; other < kLayerCount; ++other) SetLayerCollision(layer, other, other == partner);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, const bool ignore) {
    WB_ASSERT(&a != &b, "a collider never meets itself");
    Number(a);
    Number(b);
    const uint64_t key = PairKey(a.sequence, b.sequence);
    if (ignore && state->ignored.Insert(key)) {
        ++a.ignoredPairs;
        ++b.ignoredPairs;
        a.ignoredPartnerBits |= PartnerBit(b.sequence);
        b.ignoredPartnerBits |= PartnerBit(a.sequence);
    }
    if (!ignore && state->ignored.Erase(key)) {
        // A partner's bit may stand for others, so it stays until the collider ignores nothing.
        for (Collider* side : {&a, &b}) {
            if (side->ignoredPairs > 0) --side->ignoredPairs;
            if (side->ignoredPairs == 0) side->ignoredPartnerBits = 0;
        }
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    if (a.sequence == 0 || b.sequence == 0) return false;
    return state->ignored.Contains(PairKey(a.sequence, b.sequence));
}

void PhysicsWorld::ReserveIgnoredPairs(const std::size_t pairs) {
    State& s = *state;
    // Reservations add up: the pairs of the last one may not have been ignored yet.
    s.ignoredRoom = std::max(s.ignoredRoom, s.ignored.size()) + pairs;
    s.ignored.Reserve(s.ignoredRoom);
}

void PhysicsWorld::ReserveBodies(const std::size_t bodies) {
    State& s = *state;
    s.bodyRoom = std::max(s.bodyRoom, s.bodies.size()) + bodies;
    s.bodies.reserve(s.bodyRoom);
    // The step's table of bodies follows the registered ones.
    s.scratch.reserve(s.bodyRoom);
}

void PhysicsWorld::SetGridCellSize(const float size) { state->grid.SetCellSize(size); }
float PhysicsWorld::gridCellSize() const { return state->grid.cellSize(); }

// --- step ---------------------------------------------------------------------------------------

void PhysicsWorld::Step(const float deltaTime) {
    State& s = *state;
    WB_ASSERT(!s.stepping, "Step called from inside a physics callback");
    s.stepping = true;
    // Must run before CollectEvents, which follows the collider pointers of the remembered pairs.
    PurgeRemovedPairs();
    Integrate(deltaTime);
    // Runs after Integrate so that shapes are read from the moved transforms and `lowest` is
    // written into fresh scratch entries.
    CaptureShapes(true);
    RestOnGround();
    // The lift out of the ground is applied before the grid is built, so contacts are found at the
    // lifted poses.
    ApplyOffsets(false);
    BuildGrid();
    FindContacts();
    SeparateBodies();
    // Separation may have pushed a body below the ground, so the ground has the last word. Two
    // bodies may therefore still overlap at the end of a step.
    RestOnGround();
    ApplyOffsets(true);
    CollectEvents();
    DeliverEvents();
    // The flag stays set while callbacks run, so a callback that calls Step trips the assertion at
    // the top.
    s.stepping = false;
}

void PhysicsWorld::PurgeRemovedPairs() {
    State& s = *state;
    if (s.removed.empty()) return;
    const size_t words = (static_cast<size_t>(s.nextSequence) + 63) / 64;
    MakeRoom(s.removedBits, words);
    if (s.removedBits.size() < words) s.removedBits.resize(words, 0);
    for (const uint32_t sequence : s.removed) s.removedBits[sequence / 64] |= uint64_t{1} << (sequence % 64);
    const auto gone = [&](const uint32_t sequence) {
        return ((s.removedBits[sequence / 64] >> (sequence % 64)) & 1u) != 0;
    };
    // Only sequences are compared: a removed collider may already be destroyed.
    s.previousPairs.erase(std::remove_if(s.previousPairs.begin(), s.previousPairs.end(),
                                         [&](const PairRecord& pair) {
                                             return gone(static_cast<uint32_t>(pair.key >> 32)) ||
                                                    gone(static_cast<uint32_t>(pair.key & 0xffffffffu));
                                         }),
                          s.previousPairs.end());
    for (const uint32_t sequence : s.removed) s.removedBits[sequence / 64] = 0;
    s.removed.clear();
}

void PhysicsWorld::Integrate(const float deltaTime) {
    State& s = *state;
    MakeRoom(s.scratch, s.bodies.size());
    s.scratch.resize(s.bodies.size());
    for (size_t i = 0; i < s.bodies.size(); ++i) {
        if (i + 2 * kPrefetchAhead < s.bodies.size()) Prefetch(s.bodies[i + 2 * kPrefetchAhead]);
        if (i + kPrefetchAhead < s.bodies.size()) Prefetch(&s.bodies[i + kPrefetchAhead]->gameObject());
        Rigidbody& body = *s.bodies[i];
        BodyScratch& scratch = s.scratch[i];
        scratch = BodyScratch{};
        scratch.dynamic = !body.isKinematic;
        const Vector3 force = body.pendingForce;
        const Vector3 impulse = body.pendingImpulse;
        body.pendingForce = Vector3::zero();
        body.pendingImpulse = Vector3::zero();
        if (!scratch.dynamic) continue;
        WB_ASSERT(body.mass > 0.0f, "a rigid body needs a positive mass");
        scratch.inverseMass = 1.0f / body.mass;
        scratch.freeAxes = FreeAxes(body);
        scratch.restsOnGround = body.useGravity && scratch.freeAxes.y != 0.0f;

        Vector3 v = body.velocity;
        if (body.useGravity) v += gravity * deltaTime;
        v += force * (deltaTime * scratch.inverseMass) + impulse * scratch.inverseMass;
        v *= 1.0f / (1.0f + std::max(body.drag, 0.0f) * deltaTime);
        v = Vector3::Scale(v, scratch.freeAxes);
        body.velocity = v;
        Vector3 position = body.transform().position();
        if (!(v == Vector3::zero())) {
            position += v * deltaTime;
            body.transform().SetPosition(position);
        }
        scratch.lowest = position.y;
    }
}

void PhysicsWorld::CaptureShapes(const bool forStep) {
    State& s = *state;
    const size_t count = s.colliders.size();
    MakeRoom(s.proxies, count);
    MakeRoom(s.eventProxies, count);
    MakeRoom(s.bounds, count);
    MakeRoom(s.pairProxies, count);
    MakeRoom(s.filters, count);
    MakeRoom(s.queryProxies, count);
    s.proxies.resize(count);
    s.eventProxies.resize(count);
    s.bounds.resize(count);
    // The pair test's packed copies are for the step only; between steps the body table may be behind.
    if (forStep) s.pairProxies.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kPrefetchAhead < count) Prefetch(s.colliders[i + 2 * kPrefetchAhead]);
        if (i + kPrefetchAhead < count) {
            const Collider& ahead = *s.colliders[i + kPrefetchAhead];
            Prefetch(&ahead.gameObject());
            if (ahead.cachedBody) Prefetch(ahead.cachedBody);
        }
        Collider& collider = *s.colliders[i];
        Proxy& proxy = s.proxies[i];
        proxy.collider = &collider;
        // Made where it is kept: assigned, the shape would come back on the stack, stored there in parts by
        // the collider and then read back whole for the copy, which stalls.
        static_assert(std::is_trivially_destructible_v<ColliderShape>);
        new (&proxy.shape) ColliderShape(collider.worldShape());
        proxy.sequence = collider.sequence;
        proxy.layer = collider.gameObject().layer;
        proxy.isTrigger = collider.isTrigger;
        proxy.ignoredPartnerBits = collider.ignoredPartnerBits;
        const Rigidbody* body = collider.attachedRigidbody();
        proxy.body = body ? body->registeredIndex : -1;
        const uint8_t heard = HooksHeard(collider, body);
        s.eventProxies[i] = {&collider, collider.registration, (heard & ComponentHook::TriggerStay) != 0,
                             (heard & ComponentHook::CollisionEnter) != 0};
        if (forStep) {
            PairProxy& packed = s.pairProxies[i];
            packed.centre = proxy.shape.centre;
            packed.radius = proxy.shape.kind == ColliderShape::Kind::Sphere ? proxy.shape.radius : -1.0f;
            packed.sequence = proxy.sequence;
            packed.body = proxy.body;
            packed.ignoredPartnerBits = proxy.ignoredPartnerBits;
            packed.isTrigger = proxy.isTrigger;
            packed.dynamic = proxy.body >= 0 && s.scratch[static_cast<size_t>(proxy.body)].dynamic;
        }
        collider.proxyIndex = static_cast<int>(i);
        collider.newcomerIndex = -1;
    }
    s.newcomers.clear();
    if (!forStep) return;
    for (const Proxy& proxy : s.proxies) {
        if (proxy.body < 0 || proxy.isTrigger) continue;
        BodyScratch& body = s.scratch[static_cast<size_t>(proxy.body)];
        if (!body.restsOnGround) continue;
        const float lowest = proxy.shape.LowestPoint();
        // The first solid collider replaces the body's own height; further ones can only lower it.
        body.lowest = body.hasSolidCollider ? std::min(body.lowest, lowest) : lowest;
        body.hasSolidCollider = true;
    }
}

void PhysicsWorld::RestOnGround() {
    State& s = *state;
    for (size_t i = 0; i < s.scratch.size(); ++i) {
        BodyScratch& scratch = s.scratch[i];
        if (!scratch.restsOnGround) continue;
        // Counts the pending offset too, so pushes from SeparateBodies are taken into account.
        // With a lowest point of -0.3 and an offset of 0.1 the body is 0.2 too low, and the offset
        // becomes 0.3.
        const float lowest = scratch.lowest + scratch.offset.y;
        if (lowest >= 0.0f) continue;
        scratch.offset.y -= lowest;
        Rigidbody& body = *s.bodies[i];
        // Only downward speed is removed, so a body already moving up keeps its rise.
        if (body.velocity.y < 0.0f) body.velocity.y = 0.0f;
    }
}

void PhysicsWorld::ApplyOffsets(const bool gridBuilt) {
    State& s = *state;
    bool moved = false;
    for (size_t i = 0; i < s.scratch.size(); ++i) {
        BodyScratch& scratch = s.scratch[i];
        if (scratch.offset == Vector3::zero()) continue;
        moved = true;
        Transform& transform = s.bodies[i]->transform();
        transform.SetPosition(transform.position() + scratch.offset);
        scratch.lowest += scratch.offset.y;
        if (gridBuilt) s.gridLag = std::max(s.gridLag, scratch.offset.magnitude());
    }
    if (moved) {
        for (size_t i = 0; i < s.proxies.size(); ++i) {
            const Proxy& proxy = s.proxies[i];
            if (proxy.body < 0) continue;
            const Vector3& offset = s.scratch[static_cast<size_t>(proxy.body)].offset;
            if (offset == Vector3::zero()) continue;
            s.proxies[i].shape.Translate(offset);
            s.pairProxies[i].centre += offset;
            if (gridBuilt) {
                s.bounds[i] = s.bounds[i].Translated(offset);
                s.queryProxies[i].centre += offset;
            }
        }
    }
    for (BodyScratch& scratch : s.scratch) scratch.offset = Vector3::zero();
}

void PhysicsWorld::BuildGrid() {
    State& s = *state;
    s.filters.resize(s.proxies.size());
    s.queryProxies.resize(s.proxies.size());
    for (size_t i = 0; i < s.proxies.size(); ++i) {
        const Proxy& proxy = s.proxies[i];
        s.bounds[i] = proxy.shape.Bounds().Expanded(kContactOffset);
        s.filters[i] = {LayerBit(proxy.layer), s.layerMatrix[proxy.layer & 31]};
        const bool sphere = proxy.shape.kind == ColliderShape::Kind::Sphere;
        s.queryProxies[i] = {proxy.shape.centre, sphere ? proxy.shape.radius : -1.0f, proxy.sequence,
                             proxy.collider, &proxy.collider->gameObject().layer};
    }
    UniformGrid& built = s.crowded ? s.pairGrid : s.grid;
    built.Build(s.bounds, s.filters);
    s.builtGrid = &built;
    s.gridLag = 0.0f;
}

void PhysicsWorld::FindContacts() {
    State& s = *state;
    s.contacts.clear();
    s.contactShapes.clear();
    // Either grid yields the same pairs; the finer one is built where bodies crowd (see BuildGrid).
    size_t candidates = 0;
    s.builtGrid->ForEachOverlappingPair(s.bounds, [&](const int first, const int second) {
        ++candidates;
        ConsiderPair(first, second);
    });
    s.crowded = candidates > kCrowdedPairsPerCollider * s.proxies.size();
    // Every list a contact passes through, sized for twice this step's contacts once they reach a peak.
    const size_t contacts = s.contacts.size();
    MakeRoom(s.contacts, contacts);
    MakeRoom(s.contactShapes, contacts);
    MakeRoom(s.sortEntries, contacts);
    MakeRoom(s.sortScratch, contacts);
    MakeRoom(s.sortedContacts, contacts);
    MakeRoom(s.solidPairs, contacts);
    MakeRoom(s.currentPairs, contacts);
    MakeRoom(s.previousPairs, contacts);
    MakeRoom(s.events, contacts);
    // In key order, which is the creation order of the pairs' colliders.
    s.sortEntries.resize(s.contacts.size());
    for (size_t i = 0; i < s.contacts.size(); ++i)
        s.sortEntries[i] = {s.contacts[i].key, static_cast<uint32_t>(i)};
    // Keys are unique, so the order is that of the keys alone.
    RadixSortBy(s.sortEntries, s.sortScratch, [](const SortEntry& entry) { return entry.key; });
    s.sortedContacts.resize(s.contacts.size());
    for (size_t i = 0; i < s.sortEntries.size(); ++i)
        s.sortedContacts[i] = s.contacts[s.sortEntries[i].index];
    s.contacts.swap(s.sortedContacts);
    size_t solids = 0;
    for (const ContactRecord& record : s.contacts) solids += record.kind == PairKind::Solid ? 1 : 0;
    s.solidPairs.resize(solids);
    size_t solid = 0;
    for (ContactRecord& record : s.contacts) {
        if (record.kind != PairKind::Solid) continue;
        const size_t slot = SeparationSlot(solid++, solids);
        if (record.shapeInSolidPair) record.shape = static_cast<uint32_t>(slot);
        const PairProxy& a = s.pairProxies[static_cast<size_t>(record.first)];
        const PairProxy& b = s.pairProxies[static_cast<size_t>(record.second)];
        // Written in place: one put together on the stack would be read back whole right after its parts
        // were stored, which stalls.
        SolidPair& pair = s.solidPairs[slot];
        pair.restingSince = 0;
        pair.centreA = a.centre;
        pair.centreB = b.centre;
        pair.radiusA = a.radius;
        pair.radiusB = b.radius;
        pair.bodyA = a.dynamic ? a.body : -1;
        pair.bodyB = b.dynamic ? b.body : -1;
        pair.proxyA = record.first;
        pair.proxyB = record.second;
        pair.spheres = a.radius >= 0.0f && b.radius >= 0.0f;
    }
}

void PhysicsWorld::ConsiderPair(int first, int second) {
    State& s = *state;
    const PairProxy* a = &s.pairProxies[static_cast<size_t>(first)];
    const PairProxy* b = &s.pairProxies[static_cast<size_t>(second)];
    // Static against static never has a rule that applies; parts of one body never meet.
    if (a->body < 0 && b->body < 0) return;
    if (a->body == b->body) return;
    PairKind kind = PairKind::Trigger;
    if (!a->isTrigger && !b->isTrigger) {
        if (!a->dynamic && !b->dynamic) return;
        kind = PairKind::Solid;
    }
    const uint64_t key = PairKey(a->sequence, b->sequence);
    if ((a->ignoredPartnerBits & PartnerBit(b->sequence)) != 0 &&
        (b->ignoredPartnerBits & PartnerBit(a->sequence)) != 0 && s.ignored.Contains(key))
        return;
    if (a->sequence > b->sequence) {
        std::swap(a, b);
        std::swap(first, second);
    }
    const float margin = kind == PairKind::Solid ? kContactOffset : 0.0f;
    const ContactRecord record{key, first, second, static_cast<uint32_t>(s.contactShapes.size()), kind};
    // Two spheres (most of a crowd's pairs) apart from the general test, whose contact has to go through
    // memory: theirs then stays in registers until it is stored, rather than being stored field by field
    // and read back as a whole for the copy, which stalls.
    if (a->radius >= 0.0f && b->radius >= 0.0f) {
        if (kind == PairKind::Solid) {
            // The solid pair made of this record keeps what the contact itself needs (see CollectEvents).
            if (!ColliderShape::SpheresTouch(a->centre, a->radius, b->centre, b->radius, margin)) return;
            ContactRecord& solid = s.contacts.emplace_back(record);
            solid.shapeInSolidPair = true;
            return;
        }
        ShapeContact contact;
        if (!ColliderShape::SphereContact(a->centre, a->radius, b->centre, b->radius, margin, contact))
            return;
        if (kind == PairKind::Trigger && contact.depth < 0.0f) return;
        s.contactShapes.push_back(contact);
        s.contacts.push_back(record);
        return;
    }
    ShapeContact contact;
    if (!ColliderShape::Contact(s.proxies[static_cast<size_t>(first)].shape,
                                s.proxies[static_cast<size_t>(second)].shape, margin, contact))
        return;
    if (kind == PairKind::Trigger && contact.depth < 0.0f) return;
    s.contactShapes.push_back(contact);
    s.contacts.push_back(record);
}

void PhysicsWorld::SeparateBodies() {
    State& s = *state;
    // How readily a body gives way along the normal: a frozen axis does not give at all.
    auto weightAlong = [](const BodyScratch* body, const Vector3 normal) {
        if (!body) return 0.0f;
        return body->inverseMass * Vector3::Dot(Vector3::Scale(normal, normal), body->freeAxes);
    };
    // Tests are numbered so that a pair which gave no push is passed over until one of its bodies moves:
    // tested again where both still are, it would give none again.
    uint32_t test = 0;
    for (int pass = 0; pass < kSeparationIterations; ++pass) {
        bool pushed = false;
        for (SolidPair& pair : s.solidPairs) {
            BodyScratch* bodyA = pair.bodyA >= 0 ? &s.scratch[static_cast<size_t>(pair.bodyA)] : nullptr;
            BodyScratch* bodyB = pair.bodyB >= 0 ? &s.scratch[static_cast<size_t>(pair.bodyB)] : nullptr;
            if (!bodyA && !bodyB) continue;
            ++test;
            if (pair.restingSince != 0 && (!bodyA || bodyA->pushedAt < pair.restingSince) &&
                (!bodyB || bodyB->pushedAt < pair.restingSince))
                continue;
            pair.restingSince = test;

            // Test again where the earlier pushes of this step have put the two. Two spheres keep their
            // contact in registers; the general test's goes through memory, and is read from there in parts.
            bool touching = false;
            Vector3 normal;
            float depth = 0.0f;
            if (pair.spheres) {
                Vector3 centreA = pair.centreA;
                Vector3 centreB = pair.centreB;
                if (bodyA) centreA += bodyA->offset;
                if (bodyB) centreB += bodyB->offset;
                ShapeContact sphereContact;
                touching = ColliderShape::SphereContact(centreA, pair.radiusA, centreB, pair.radiusB, 0.0f,
                                                        sphereContact);
                normal = sphereContact.normal;
                depth = sphereContact.depth;
            } else {
                ColliderShape shapeA = s.proxies[static_cast<size_t>(pair.proxyA)].shape;
                ColliderShape shapeB = s.proxies[static_cast<size_t>(pair.proxyB)].shape;
                if (bodyA) shapeA.Translate(bodyA->offset);
                if (bodyB) shapeB.Translate(bodyB->offset);
                ShapeContact boxContact;
                touching = ColliderShape::Contact(shapeA, shapeB, 0.0f, boxContact);
                normal = boxContact.normal;
                depth = boxContact.depth;
            }
            if (!touching || depth <= 0.0f) continue;
            const float weightA = weightAlong(bodyA, normal);
            const float weightB = weightAlong(bodyB, normal);
            const float weights = weightA + weightB;
            if (weights <= 1e-12f) continue;
            pushed = true;
            pair.restingSince = 0;
            if (bodyA) bodyA->pushedAt = test;
            if (bodyB) bodyB->pushedAt = test;
            // Moving each body on its free axes only; per unit of weight that covers the depth exactly.
            const Vector3 push = normal * (depth / weights);
            if (bodyA) bodyA->offset -= Vector3::Scale(push * bodyA->inverseMass, bodyA->freeAxes);
            if (bodyB) bodyB->offset += Vector3::Scale(push * bodyB->inverseMass, bodyB->freeAxes);

            if (pass > 0) continue;
            // Once per contact: take out the speed with which they close, so they do not sink back in.
            Rigidbody* rigidA = bodyA ? s.bodies[static_cast<size_t>(pair.bodyA)] : nullptr;
            Rigidbody* rigidB = bodyB ? s.bodies[static_cast<size_t>(pair.bodyB)] : nullptr;
            const Vector3 velocityA = rigidA ? rigidA->velocity : Vector3::zero();
            const Vector3 velocityB = rigidB ? rigidB->velocity : Vector3::zero();
            const float closing = Vector3::Dot(velocityB - velocityA, normal);
            if (closing >= 0.0f) continue;
            const Vector3 impulse = normal * (-closing / weights);
            if (rigidA) rigidA->velocity -= Vector3::Scale(impulse * bodyA->inverseMass, bodyA->freeAxes);
            if (rigidB) rigidB->velocity += Vector3::Scale(impulse * bodyB->inverseMass, bodyB->freeAxes);
        }
        if (!pushed) break;
    }
}

void PhysicsWorld::CollectEvents() {
    State& s = *state;
    // This step's pairs are recorded as the merge below reaches them.
    s.currentPairs.resize(s.contacts.size());
    s.events.clear();
    // Written in place, as the solid pairs are.
    auto add = [&](const EventKind kind, const PairRecord& pair, const ContactRecord* record) {
        ContactEvent& event = s.events.emplace_back();
        event.kind = kind;
        event.first = pair.first;
        event.second = pair.second;
        event.firstRegistration = pair.firstRegistration;
        event.secondRegistration = pair.secondRegistration;
        if (!record) return;
        event.shape = record->shape;
        if (!record->shapeInSolidPair) return;
        // As FindContacts would have found it: the shapes as found, the contact offset its margin.
        const SolidPair& solid = s.solidPairs[record->shape];
        ShapeContact& contact = s.contactShapes.emplace_back();
        ColliderShape::SphereContact(solid.centreA, solid.radiusA, solid.centreB, solid.radiusB,
                                     kContactOffset, contact);
        event.shape = static_cast<uint32_t>(s.contactShapes.size() - 1);
    };
    size_t p = 0;
    size_t c = 0;
    const size_t previousCount = s.previousPairs.size();
    const size_t currentCount = s.contacts.size();
    while (p < previousCount || c < currentCount) {
        const bool takePrevious =
            c == currentCount || (p < previousCount && s.previousPairs[p].key < s.contacts[c].key);
        const bool takeCurrent =
            p == previousCount || (c < currentCount && s.contacts[c].key < s.previousPairs[p].key);
        if (takePrevious) {
            const PairRecord& old = s.previousPairs[p++];
            if (old.kind == PairKind::Trigger) add(EventKind::TriggerExit, old, nullptr);
            continue;
        }
        const ContactRecord& record = s.contacts[c];
        const EventProxy& first = s.eventProxies[static_cast<size_t>(record.first)];
        const EventProxy& second = s.eventProxies[static_cast<size_t>(record.second)];
        PairRecord& now = s.currentPairs[c];
        now = {record.key,         first.collider,      second.collider,
               first.registration, second.registration, record.kind};
        ++c;
        // A crowd's packed bodies part and touch again by hundredths from one step to the next, each time
        // a collision that no one may hear; those are not made.
        const bool collisionHeard = first.hearsCollisionEnter || second.hearsCollisionEnter;
        if (takeCurrent) {
            if (now.kind == PairKind::Trigger)
                add(EventKind::TriggerEnter, now, &record);
            else if (collisionHeard)
                add(EventKind::CollisionEnter, now, &record);
            continue;
        }
        // The pair was in contact at the last step too.
        const PairRecord& old = s.previousPairs[p++];
        if (old.kind == now.kind) {
            // Stays are the bulk of the events of a crowd; one that no component would hear is not made.
            // A listener added later hears the next step's, as the pair is still recorded.
            if (now.kind == PairKind::Trigger && (first.hearsStay || second.hearsStay))
                add(EventKind::TriggerStay, now, &record);
        } else if (now.kind == PairKind::Trigger) {
            add(EventKind::TriggerEnter, now, &record);
        } else {
            add(EventKind::TriggerExit, old, nullptr);
            if (collisionHeard) add(EventKind::CollisionEnter, now, &record);
        }
    }
    std::swap(s.previousPairs, s.currentPairs);
}

void PhysicsWorld::DeliverEvents() {
    State& s = *state;
    auto isCurrent = [this](const Collider* collider, const uint32_t registration) {
        return collider->world == this && collider->registration == registration;
    };
    // Hands one side of an event to every component of `receiver`. A callback may disable or deactivate
    // either collider; what is left of the event is then dropped.
    auto deliverTo = [&](GameObject& receiver, const ContactEvent& event, Collider& self, Collider& other) {
        // Components that keep the empty default of this event's hook are passed over; an object none of
        // whose components listens is not walked at all.
        const uint8_t hook = HookOf(event.kind);
        if ((receiver.componentHooks() & hook) == 0) return;
        // Made for the first component that hears it, before any callback, and shared by the rest.
        Collision collision;
        bool collisionMade = false;
        const auto& components = receiver.Components();
        const size_t count = components.size();
        for (size_t i = 0; i < count && i < components.size(); ++i) {
            Component& component = *components[i];
            if (!component.Overrides(hook)) continue;
            if (!isCurrent(event.first, event.firstRegistration) ||
                !isCurrent(event.second, event.secondRegistration))
                return;
            switch (event.kind) {
                case EventKind::TriggerEnter: component.OnTriggerEnter(other); break;
                case EventKind::TriggerStay: component.OnTriggerStay(other); break;
                case EventKind::TriggerExit: component.OnTriggerExit(other); break;
                case EventKind::CollisionEnter:
                    if (!collisionMade) {
                        const ShapeContact& contact = s.contactShapes[event.shape];
                        collision.collider = &other;
                        collision.gameObject = &other.gameObject();
                        collision.rigidbody = other.attachedRigidbody();
                        collision.point = contact.point;
                        collision.normal = &self == event.first ? -contact.normal : contact.normal;
                        collisionMade = true;
                    }
                    component.OnCollisionEnter(collision);
                    break;
            }
        }
    };
    // The collider's own object hears the event, and so does the object of its body when the collider sits
    // on a child of it: an actor's script sees contacts of its trigger volumes wherever they hang.
    auto deliver = [&](const ContactEvent& event, Collider& self, Collider& other) {
        deliverTo(self.gameObject(), event, self, other);
        if (!isCurrent(event.first, event.firstRegistration) ||
            !isCurrent(event.second, event.secondRegistration))
            return;
        const Rigidbody* body = self.attachedRigidbody();
        if (body && &body->gameObject() != &self.gameObject())
            deliverTo(body->gameObject(), event, self, other);
    };
    // Callbacks cannot add events (Step is not re-entrant), so indexing the list is safe.
    for (size_t i = 0; i < s.events.size(); ++i) {
        // Each event reads its two colliders and their objects, spread over the heap: ask ahead, the
        // colliders first and their objects once those have arrived.
        if (i + 2 * kPrefetchAhead < s.events.size()) {
            Prefetch(s.events[i + 2 * kPrefetchAhead].first);
            Prefetch(s.events[i + 2 * kPrefetchAhead].second);
        }
        if (i + kPrefetchAhead < s.events.size()) {
            // Colliders outlive the step's delivery (isCurrent reads them too), so reading ahead is safe.
            const ContactEvent& ahead = s.events[i + kPrefetchAhead];
            Prefetch(&ahead.first->gameObject());
            Prefetch(&ahead.second->gameObject());
        }
        const ContactEvent event = s.events[i];
        deliver(event, *event.first, *event.second);
        deliver(event, *event.second, *event.first);
    }
}

// --- queries ------------------------------------------------------------------------------------

void PhysicsWorld::OverlapSphere(const Vector3 centre, const float radius, const int layerMask,
                                 std::vector<Collider*>& results) const {
    State& s = *state;
    const Vector3 reach(radius, radius, radius);
    const Aabb box{centre - reach, centre + reach};
    // The grid tests the bounds of the last build against the box widened by how far bodies moved since;
    // what is left is tested where it is now.
    std::vector<int>& candidates = s.queryCandidates;
    const size_t found = s.builtGrid->Query(box.Expanded(s.gridLag), s.bounds, candidates);
    // Nothing moved since the build: the grid's bounds are the current ones.
    const bool boundsAsBuilt = s.gridLag == 0.0f;
    // The exact test, then the layer, each pass keeping its survivors in place without a branch on the
    // outcome (close to a coin toss per candidate).
    size_t touching = 0;
    for (size_t k = 0; k < found; ++k) {
        const int item = candidates[k];
        const auto i = static_cast<size_t>(item);
        const QueryProxy& candidate = s.queryProxies[i];
        // The layer is another object's memory: ask for it now, while the sphere is tested.
        __builtin_prefetch(candidate.layer);
        bool overlaps;
        if (candidate.radius >= 0.0f) {
            // ColliderShape::OverlapsSphere on the packed copy.
            const float both = candidate.radius + radius;
            overlaps = (centre - candidate.centre).sqrMagnitude() <= both * both;
        } else {
            overlaps = s.proxies[i].shape.OverlapsSphere(centre, radius);
        }
        if (!boundsAsBuilt) overlaps = overlaps && s.bounds[i].Overlaps(box);
        candidates[touching] = item;
        touching += overlaps ? 1 : 0;
    }
    // The layer is read from the object, which game code changes at any time, and only for the few left.
    std::vector<QueryHit>& hits = s.queryHits;
    MakeRoom(hits, touching + s.newcomers.size());
    if (hits.size() < touching + s.newcomers.size()) hits.resize(touching + s.newcomers.size());
    const auto mask = static_cast<uint32_t>(layerMask);
    size_t kept = 0;
    for (size_t k = 0; k < touching; ++k) {
        const QueryProxy& candidate = s.queryProxies[static_cast<size_t>(candidates[k])];
        if (!candidate.collider) continue;
        hits[kept] = {candidate.sequence, candidate.collider};
        kept += (mask & LayerBit(*candidate.layer)) != 0 ? 1 : 0;
    }
    for (Collider* collider : s.newcomers)
        if (InMask(layerMask, collider->gameObject().layer) &&
            collider->worldShape().OverlapsSphere(centre, radius))
            hits[kept++] = {collider->sequence, collider};
    std::sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(kept),
              [](const QueryHit& a, const QueryHit& b) { return a.sequence < b.sequence; });
    results.resize(kept);
    for (size_t i = 0; i < kept; ++i) results[i] = hits[i].collider;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3 centre, const float radius,
                                                   const int layerMask) const {
    std::vector<Collider*> results;
    OverlapSphere(centre, radius, layerMask, results);
    return results;
}

// Checks each registered collider at its current pose without the grid, so it also sees transforms
// moved since the last capture, at a cost that grows with the number of colliders.
void PhysicsWorld::OverlapSphereBruteForce(const Vector3 centre, const float radius, const int layerMask,
                                           std::vector<Collider*>& results) const {
    results.clear();
    for (Collider* collider : state->colliders)
        if (InMask(layerMask, collider->gameObject().layer) &&
            collider->worldShape().OverlapsSphere(centre, radius))
            results.push_back(collider);
    std::sort(results.begin(), results.end(),
              [](const Collider* a, const Collider* b) { return a->sequence < b->sequence; });
}

// Moves no body and raises no events; the remembered pairs stay as they are, so the next step
// still compares against the last one.
void PhysicsWorld::SyncTransforms() {
    CaptureShapes(false);
    BuildGrid();
}

}  // namespace wb
