#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace wb {

namespace {

// Same tolerance as the engine's fixed steps and routine waits: frame times that do not add up exactly
// still end a cycle on the frame they reach it.
constexpr double kTimeTolerance = 1e-6;
constexpr float kGravity = 9.81f;
// A looping cycle shorter than this would spin; authored zero durations loop at this rate instead.
constexpr double kShortestCycle = 1e-3;

}  // namespace

void ParticleEffect::Play() {
    if (playing) return;
    playing = true;
    emitting = true;
    burstPending = true;
    elapsed = 0.0;
    emissionBudget = 0.0;
    generator.SetSeed(randomSeed + playCount);
    ++playCount;
    ReserveBuffer();
}

void ParticleEffect::ReserveBuffer() {
    if (maxParticles > 0 && live.capacity() < static_cast<size_t>(maxParticles))
        live.reserve(static_cast<size_t>(maxParticles));
}

void ParticleEffect::Awake() { ReserveBuffer(); }

void ParticleEffect::Stop(const bool clear) {
    playing = false;
    emitting = false;
    burstPending = false;
    if (clear) live.clear();
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

// An inactive object draws nothing, so nothing of a switched-off effect survives into its next use.
void ParticleEffect::OnDisable() { Stop(true); }

void ParticleEffect::OnObjectDeactivated() { Stop(true); }

void ParticleEffect::Update() { Simulate(time().deltaTime); }

void ParticleEffect::Simulate(const float seconds) {
    if (seconds <= 0.0f) return;

    // Swap-removal keeps the buffer dense without moving the rest or allocating.
    const float fall = gravityModifier * kGravity * seconds;
    for (size_t i = 0; i < live.size();) {
        Particle& p = live[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            p = live.back();
            live.pop_back();
            continue;
        }
        p.velocity.y -= fall;
        p.position += p.velocity * seconds;
        ++i;
    }

    if (!playing) return;
    if (emitting) {
        if (burstPending) {
            Emit(burstCount);
            burstPending = false;
        }
        const double emitSeconds =
            loop ? seconds
                 : std::clamp(static_cast<double>(duration) - elapsed, 0.0, static_cast<double>(seconds));
        emissionBudget += static_cast<double>(emissionRate) * emitSeconds;
        const int due = static_cast<int>(emissionBudget + kTimeTolerance);
        emissionBudget = std::max(emissionBudget - due, 0.0);
        Emit(due);
    }

    elapsed += seconds;
    if (emitting && elapsed + kTimeTolerance >= duration) {
        if (loop) {
            const double cycle = std::max(static_cast<double>(duration), kShortestCycle);
            while (elapsed + kTimeTolerance >= cycle) elapsed -= cycle;
            elapsed = std::max(elapsed, 0.0);
            burstPending = true;
        } else {
            emitting = false;
        }
    }
    if (!loop && !emitting && elapsed + kTimeTolerance >= static_cast<double>(duration) + startLifetime)
        playing = false;
}

void ParticleEffect::Emit(const int count) {
    if (count <= 0 || startLifetime <= 0.0f) return;
    const Vector3 origin = transform().position();
    const Quaternion rotation = transform().rotation();
    const float minCos = std::cos(Mathf::Clamp(shapeAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    for (int n = 0; n < count && static_cast<int>(live.size()) < maxParticles; ++n) {
        // Uniform over the spherical cap around +z, then turned with the object.
        const float cosTheta = generator.Range(minCos, 1.0f);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = generator.Range(0.0f, 2.0f * Mathf::PI);
        const Vector3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        Particle& p = live.emplace_back();
        p.position = origin;
        p.velocity = rotation * local * startSpeed;
        p.color = startColor;
        p.size = startSize;
        p.age = 0.0f;
        p.lifetime = startLifetime;
    }
}

}  // namespace wb
