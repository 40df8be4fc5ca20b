#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/random/Random.h"
#include "platform/render/Particle.h"

namespace wb {

// A burst-and-stream particle emitter. It simulates its particles itself, on game time, so a renderer only
// has to draw particles(); a paused game (time scale 0) freezes them. Emission runs for `duration` seconds
// per cycle; a non-looping effect stops playing by itself once its last possible particle has died, that is
// `duration` + `startLifetime` seconds after Play().
//
// The effect draws its random numbers from a generator of its own, seeded from `randomSeed` and the number
// of plays so far: its particles replay exactly, and drawing them never shifts the game's random sequence.
//
// Its look comes from a Renderer on the same object, if there is one: the renderer's material tints the
// live particles (its "_Color" multiplies each particle's colour), so an effect can be flashed through
// renderer.material() like any model; without one, particles are drawn plain and additive.
class ParticleEffect : public Component {
public:
    // Seconds of one emission cycle.
    float duration = 1.0f;
    bool loop = false;
    // Plays whenever its object becomes active, as pooled effects expect when they are switched on.
    bool playOnAwake = true;
    // Values given to each particle at its emission.
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    // Pull toward -y in multiples of 9.81 m/s².
    float gravityModifier = 0.0f;
    // Particles emitted at once at the start of each cycle.
    int burstCount = 0;
    // Particles per second while emitting.
    float emissionRate = 10.0f;
    // Emission beyond this many live particles is dropped; the buffer is sized to it when the effect wakes
    // (an effect that waits for Play, such as a heal's, must not allocate at its first use in play), and
    // again at Play() if it was raised since.
    int maxParticles = 100;
    // Half-angle in degrees of the emission cone around the object's forward axis; 180 emits in every
    // direction.
    float shapeAngle = 25.0f;
    uint64_t randomSeed = 1;

    // Starts a new cycle from time 0; does nothing while already playing. Live particles are kept.
    void Play();
    // Stops emitting and playing at once; the live particles fade out on their own unless `clear`.
    void Stop(bool clear = false);
    void Clear() { live.clear(); }
    bool isPlaying() const { return playing; }
    bool isEmitting() const { return emitting; }
    // Playing, or particles left to draw.
    bool isAlive() const { return playing || !live.empty(); }
    // Seconds into the current cycle.
    float playbackTime() const { return static_cast<float>(elapsed); }
    int particleCount() const { return static_cast<int>(live.size()); }
    const std::vector<Particle>& particles() const { return live; }

    // Advances the particles and the playing state by `seconds` of game time; Update calls it.
    void Simulate(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectDeactivated() override;
    void Update() override;

private:
    void Emit(int count);
    void ReserveBuffer();

    std::vector<Particle> live;
    Random generator;
    // Double, like the engine clock, so that a cycle ends on the frame it should after many small steps.
    double elapsed = 0.0;
    // Fractional particles owed by the emission rate, carried from frame to frame.
    double emissionBudget = 0.0;
    uint64_t playCount = 0;
    bool playing = false;
    bool emitting = false;
    bool burstPending = false;
};

}  // namespace wb
