/*
 * Turns linear progress into eased progress without keeping any state. Evaluate() answers for both
 * ends and everything outside them itself and leaves the values between to EvaluateInside(), which
 * picks the formula of the curve. An out curve is its in curve run from the other end, which is
 * why many are written with u = 1 - t. In-out curves, apart from the single formula of the sine,
 * switch branches at t = 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace wb {

namespace {

// Overshoot of the back curves, and its stretched form for the in-out curve.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// Periods of the elastic curves: a third of the run, and 1/4.5 for the in-out curve.
constexpr float kElasticPeriod = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticPeriodInOut = 2.0f * Mathf::PI / 4.5f;
// The four parabolas of the bounce curve meet at 1/2.75, 2/2.75 and 2.5/2.75.
constexpr float kBounceScale = 7.5625f;
constexpr float kBounceSpan = 2.75f;

// Each later parabola is centred on the middle of its span and lifted so that neighbours meet at
// height 1. For t = 0.5 the second one applies: 0.5 - 1.5 / 2.75 is about -0.0455, its square
// times 7.5625 is 0.0156, and the result is 0.7656.
float OutBounce(float t) {
    if (t < 1.0f / kBounceSpan) return kBounceScale * t * t;
    if (t < 2.0f / kBounceSpan) {
        t -= 1.5f / kBounceSpan;
        return kBounceScale * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceSpan) {
        t -= 2.25f / kBounceSpan;
        return kBounceScale * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceSpan;
    return kBounceScale * t * t + 0.984375f;
}

// In-out curves of the power families: the in half scaled into [0, 0.5], the out half into [0.5, 1].
float InOutPower(float t, int power) {
    // With power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.5 * 0.5 / 2 =
    // 0.875; both halves reach 0.5 in the middle.
    if (t < 0.5f)
        return std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power));
    return 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
}

// Expects t between 0 and 1. At the ends some formulas miss: InExpo at 0 would give 2^-10, about
// 0.001, instead of 0.
float EvaluateInside(Ease ease, float t) {
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * Mathf::PI / 2.0f);
        case Ease::OutSine: return std::sin(t * Mathf::PI / 2.0f);
        case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::Unset:
        case Ease::OutQuad: return 1.0f - u * u;
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - u * u * u;
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.0f - u * u * u * u;
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1.0f - u * u * u * u * u;
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        // The circle formulas need t within 0..1: beyond it the root would be taken of a negative
        // number and give NaN.
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - u * u);
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (2.0f * u) * (2.0f * u)) + 1.0f) / 2.0f;
        // The squared term wins early, so the curve first dips below 0: t = 0.5 gives about 0.338
        // - 0.425 = -0.088.
        case Ease::InBack: return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: return 1.0f - (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
        case Ease::InOutBack: {
            const float c = kBackOvershootInOut;
            if (t < 0.5f) return (2.0f * t) * (2.0f * t) * ((c + 1.0f) * 2.0f * t - c) / 2.0f;
            const float v = 2.0f * t - 2.0f;
            return (v * v * ((c + 1.0f) * v + c) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) *
                                std::sin((20.0f * t - 11.125f) * kElasticPeriodInOut)) /
                                  2.0f
                            : std::pow(2.0f, -20.0f * t + 10.0f) *
                                      std::sin((20.0f * t - 11.125f) * kElasticPeriodInOut) / 2.0f +
                                  1.0f;
        case Ease::InBounce: return 1.0f - OutBounce(u);
        case Ease::OutBounce: return OutBounce(t);
        // The first half plays the bounce backwards, its argument falling from 1 to 0; the second
        // plays it forwards, rising from 0 to 1.
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator of Ease; it then plays as linear.
    return t;
}

}  // namespace

float Evaluate(const Ease ease, const float t) {
    // The formulas land near, not always on, 0 and 1 in single precision; tweens rely on exact ends.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return EvaluateInside(ease, t);
}

}  // namespace wb
