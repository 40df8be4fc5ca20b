#include "content/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "platform/math/Mathf.h"

namespace wb {

namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;
// Every clip fades in and out over this long, whatever its parts do, so it starts and ends at zero.
constexpr float kEdgeFade = 0.004f;

enum class Wave { Sine, Triangle, Soft };

// One pitched note: its own soft attack, an exponential decay and a short release at its end, with an
// optional exponential pitch glide and vibrato.
struct Tone {
    float start = 0.0f;
    float length = 0.1f;
    float frequency = 440.0f;
    // Frequency reached at the end of the note; 0 keeps the pitch.
    float glideTo = 0.0f;
    Wave wave = Wave::Sine;
    float gain = 1.0f;
    float attack = 0.004f;
    // Per second: higher dies away faster.
    float decay = 0.0f;
    float vibratoDepth = 0.0f;
    float vibratoRate = 0.0f;
};

// A burst of filtered noise (the crack of a shot, the crunch of a hit).
struct NoiseBurst {
    float start = 0.0f;
    float length = 0.05f;
    float gain = 1.0f;
    float attack = 0.002f;
    float decay = 0.0f;
    // One-pole low-pass coefficient in (0, 1]: small is dull, 1 is white.
    float brightness = 0.5f;
};

// A fixed-seed generator of its own, so the clips never touch the game's random sequence and come out
// the same in every run.
class NoiseSource {
public:
    explicit NoiseSource(const uint32_t seed) : state(seed ? seed : 1u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state = 1;
};

float RaisedCosine(const float x) { return 0.5f - 0.5f * std::cos(Mathf::PI * Mathf::Clamp01(x)); }

// Attack, decay and release of a part `t` seconds into its `length`.
float Envelope(const float t, const float length, const float attack, const float decay) {
    const float release = std::min(0.02f, length / 3.0f);
    const float in = attack > 0.0f ? RaisedCosine(t / attack) : 1.0f;
    const float out = RaisedCosine((length - t) / release);
    return in * out * std::exp(-decay * t);
}

float WaveValue(const Wave wave, const float phase) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Wave::Soft:
            return (std::sin(kTwoPi * phase) + 0.35f * std::sin(2.0f * kTwoPi * phase) +
                    0.12f * std::sin(3.0f * kTwoPi * phase)) /
                   1.47f;
    }
    return 0.0f;
}

class Synth {
public:
    explicit Synth(const float seconds)
        : samples(static_cast<size_t>(seconds * SoundBank::kSampleRate) + 1, 0.0f) {}

    Synth& Add(const Tone& tone) {
        const auto [first, count] = Span(tone.start, tone.length);
        double phase = 0.0;
        for (size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / SoundBank::kSampleRate;
            float frequency = tone.frequency;
            if (tone.glideTo > 0.0f) frequency *= std::pow(tone.glideTo / tone.frequency, t / tone.length);
            if (tone.vibratoDepth > 0.0f)
                frequency *= 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t);
            samples[first + i] += tone.gain * Envelope(t, tone.length, tone.attack, tone.decay) *
                                  WaveValue(tone.wave, static_cast<float>(phase));
            phase += static_cast<double>(frequency) / SoundBank::kSampleRate;
            phase -= std::floor(phase);
        }
        return *this;
    }

    Synth& Add(const NoiseBurst& burst, NoiseSource& noise) {
        const auto [first, count] = Span(burst.start, burst.length);
        float filtered = 0.0f;
        for (size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / SoundBank::kSampleRate;
            filtered += burst.brightness * (noise.Next() - filtered);
            samples[first + i] +=
                burst.gain * Envelope(t, burst.length, burst.attack, burst.decay) * filtered;
        }
        return *this;
    }

    // Fades the clip's edges, scales it to `peak` (of full scale) and converts it.
    std::shared_ptr<const AudioClip> Finish(std::string name, const float peak) {
        const size_t fade = static_cast<size_t>(kEdgeFade * SoundBank::kSampleRate);
        const size_t last = samples.size() - 1;
        float loudest = 0.0f;
        for (size_t i = 0; i < samples.size(); ++i) {
            const size_t edge = std::min(i, last - i);
            if (edge < fade) samples[i] *= RaisedCosine(static_cast<float>(edge) / fade);
            loudest = std::max(loudest, std::fabs(samples[i]));
        }
        const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
        for (float& s : samples) s *= scale;
        return std::make_shared<const AudioClip>(
            AudioClip::FromFloats(std::move(name), SoundBank::kSampleRate, 1, samples));
    }

private:
    // First sample and sample count of a part, cut to the clip.
    std::pair<size_t, size_t> Span(const float start, const float length) const {
        const size_t first = std::min(static_cast<size_t>(start * SoundBank::kSampleRate), samples.size());
        const size_t count =
            std::min(static_cast<size_t>(length * SoundBank::kSampleRate), samples.size() - first);
        return {first, count};
    }

    std::vector<float> samples;
};

// Note frequencies (equal temperament, A4 = 440 Hz).
constexpr float kG4 = 392.00f;
constexpr float kEb4 = 311.13f;
constexpr float kC4 = 261.63f;
constexpr float kC5 = 523.25f;
constexpr float kE5 = 659.26f;
constexpr float kG5 = 783.99f;
constexpr float kB5 = 987.77f;
constexpr float kC6 = 1046.50f;
constexpr float kE6 = 1318.51f;

// A quick bright "pew" falling in pitch, with a little crack on top. Played on every volley, so short
// and quieter than the rest.
std::shared_ptr<const AudioClip> Volley() {
    NoiseSource noise(0x51u);
    return Synth(0.13f)
        .Add(Tone{.length = 0.12f,
                  .frequency = 1300.0f,
                  .glideTo = 420.0f,
                  .wave = Wave::Triangle,
                  .attack = 0.003f,
                  .decay = 22.0f})
        .Add(Tone{.length = 0.1f,
                  .frequency = 2600.0f,
                  .glideTo = 840.0f,
                  .gain = 0.25f,
                  .attack = 0.003f,
                  .decay = 30.0f})
        .Add(NoiseBurst{.length = 0.05f, .gain = 0.3f, .decay = 60.0f, .brightness = 0.35f}, noise)
        .Finish("volley", 0.3f);
}

// The hero being struck: a low thud under a crunch. Each index sits on its own pitch (a fourth apart,
// folded into one octave) with its own noise, so the hits of one hero do not sound like one loop.
std::shared_ptr<const AudioClip> HeroHit(const std::string& name, const int index) {
    const float semitones = static_cast<float>((index * 5) % 12 - 6);
    const float pitch = 200.0f * std::pow(2.0f, semitones / 12.0f);
    const float length = 0.2f + 0.02f * static_cast<float>(index % 3);
    NoiseSource noise(0x4117u + static_cast<uint32_t>(index) * 7919u);
    return Synth(length + 0.01f)
        .Add(Tone{.length = length,
                  .frequency = pitch * 2.0f,
                  .glideTo = pitch * 0.7f,
                  .wave = Wave::Soft,
                  .attack = 0.003f,
                  .decay = 14.0f})
        .Add(Tone{.length = length * 0.6f,
                  .frequency = pitch * 3.0f,
                  .glideTo = pitch * 1.5f,
                  .wave = Wave::Triangle,
                  .gain = 0.3f,
                  .attack = 0.003f,
                  .decay = 25.0f})
        .Add(NoiseBurst{.length = 0.09f,
                        .gain = 0.55f,
                        .decay = 35.0f,
                        .brightness = 0.25f + 0.1f * static_cast<float>(index % 4)},
             noise)
        .Finish(name, 0.45f);
}

// An enemy popping: a quick drop in pitch with a puff of noise.
std::shared_ptr<const AudioClip> EnemyPop() {
    NoiseSource noise(0xD1Eu);
    return Synth(0.18f)
        .Add(Tone{.length = 0.14f, .frequency = 720.0f, .glideTo = 140.0f, .attack = 0.002f, .decay = 18.0f})
        .Add(Tone{.length = 0.1f,
                  .frequency = 1440.0f,
                  .glideTo = 280.0f,
                  .gain = 0.3f,
                  .attack = 0.002f,
                  .decay = 28.0f})
        .Add(NoiseBurst{.length = 0.05f, .gain = 0.45f, .decay = 50.0f, .brightness = 0.6f}, noise)
        .Finish("enemyDeath", 0.45f);
}

// The big ones go down with a deeper, longer thump and a rumble.
std::shared_ptr<const AudioClip> EnemyPopHeavy() {
    NoiseSource noise(0xB16u);
    return Synth(0.36f)
        .Add(Tone{.length = 0.34f,
                  .frequency = 380.0f,
                  .glideTo = 65.0f,
                  .wave = Wave::Soft,
                  .attack = 0.003f,
                  .decay = 9.0f})
        .Add(NoiseBurst{.length = 0.22f, .gain = 0.5f, .attack = 0.004f, .decay = 14.0f, .brightness = 0.12f},
             noise)
        .Finish("enemyDeathHeavy", 0.5f);
}

// The ball kinds burst with two quick rising bubbles.
std::shared_ptr<const AudioClip> EnemyPopBubble() {
    return Synth(0.2f)
        .Add(Tone{.length = 0.08f, .frequency = 480.0f, .glideTo = 900.0f, .attack = 0.002f, .decay = 20.0f})
        .Add(Tone{.start = 0.07f,
                  .length = 0.12f,
                  .frequency = 650.0f,
                  .glideTo = 1250.0f,
                  .gain = 0.8f,
                  .attack = 0.002f,
                  .decay = 22.0f})
        .Finish("enemyDeathBubble", 0.4f);
}

// The classic two-note chime, up a fourth; `pitch` raises both notes (the steps of a quick series).
std::shared_ptr<const AudioClip> Coin(const float pitch = 1.0f) {
    return Synth(0.36f)
        .Add(Tone{.length = 0.09f,
                  .frequency = kB5 * pitch,
                  .wave = Wave::Soft,
                  .gain = 0.8f,
                  .attack = 0.002f,
                  .decay = 6.0f})
        .Add(Tone{.start = 0.07f,
                  .length = 0.28f,
                  .frequency = kE6 * pitch,
                  .wave = Wave::Soft,
                  .attack = 0.002f,
                  .decay = 9.0f})
        .Finish("coin", 0.35f);
}

// A rising major arpeggio landing on a held, gently wavering chord.
std::shared_ptr<const AudioClip> Win() {
    Synth synth(1.3f);
    const float arpeggio[] = {kC5, kE5, kG5};
    for (int i = 0; i < 3; ++i)
        synth.Add(Tone{.start = 0.12f * static_cast<float>(i),
                       .length = 0.35f,
                       .frequency = arpeggio[i],
                       .wave = Wave::Soft,
                       .gain = 0.7f,
                       .attack = 0.006f,
                       .decay = 5.0f});
    return synth
        .Add(Tone{.start = 0.36f,
                  .length = 0.92f,
                  .frequency = kC6,
                  .wave = Wave::Soft,
                  .attack = 0.01f,
                  .decay = 2.5f,
                  .vibratoDepth = 0.006f,
                  .vibratoRate = 5.5f})
        .Add(Tone{
            .start = 0.36f, .length = 0.92f, .frequency = kG5, .gain = 0.35f, .attack = 0.02f, .decay = 2.5f})
        .Add(Tone{
            .start = 0.36f, .length = 0.92f, .frequency = kE5, .gain = 0.3f, .attack = 0.02f, .decay = 2.5f})
        .Finish("win", 0.5f);
}

// Three falling notes into a minor close that droops as it fades.
std::shared_ptr<const AudioClip> Lose() {
    return Synth(1.35f)
        .Add(Tone{.length = 0.36f, .frequency = kG4, .wave = Wave::Triangle, .attack = 0.01f, .decay = 3.0f})
        .Add(Tone{.start = 0.3f,
                  .length = 0.36f,
                  .frequency = kEb4,
                  .wave = Wave::Triangle,
                  .attack = 0.01f,
                  .decay = 3.0f})
        .Add(Tone{.start = 0.6f,
                  .length = 0.74f,
                  .frequency = kC4,
                  .glideTo = kC4 * 0.96f,
                  .wave = Wave::Triangle,
                  .attack = 0.012f,
                  .decay = 2.2f,
                  .vibratoDepth = 0.01f,
                  .vibratoRate = 4.5f})
        .Finish("lose", 0.45f);
}

// A fast climb of five notes over a rising shimmer.
std::shared_ptr<const AudioClip> LevelUp() {
    Synth synth(0.8f);
    const float climb[] = {kC5, kE5, kG5, kC6, kE6};
    for (int i = 0; i < 5; ++i)
        synth.Add(Tone{.start = 0.065f * static_cast<float>(i),
                       .length = 0.32f + 0.08f * static_cast<float>(i),
                       .frequency = climb[i],
                       .wave = Wave::Soft,
                       .gain = 0.7f,
                       .attack = 0.004f,
                       .decay = 5.0f});
    return synth
        .Add(Tone{.length = 0.6f,
                  .frequency = 500.0f,
                  .glideTo = 2000.0f,
                  .gain = 0.15f,
                  .attack = 0.05f,
                  .decay = 3.0f,
                  .vibratoDepth = 0.02f,
                  .vibratoRate = 11.0f})
        .Finish("levelUp", 0.5f);
}

// A soft, short blip.
std::shared_ptr<const AudioClip> Button() {
    return Synth(0.08f)
        .Add(Tone{.length = 0.075f,
                  .frequency = 880.0f,
                  .glideTo = 660.0f,
                  .wave = Wave::Soft,
                  .attack = 0.002f,
                  .decay = 40.0f})
        .Finish("button", 0.3f);
}

// Two soft low thumps, the second fainter: lub-dub.
std::shared_ptr<const AudioClip> Heartbeat() {
    NoiseSource noise(0x4EA27u);
    return Synth(0.4f)
        .Add(Tone{.length = 0.13f,
                  .frequency = 110.0f,
                  .glideTo = 60.0f,
                  .wave = Wave::Soft,
                  .attack = 0.006f,
                  .decay = 22.0f})
        .Add(
            NoiseBurst{.length = 0.05f, .gain = 0.25f, .attack = 0.003f, .decay = 60.0f, .brightness = 0.05f},
            noise)
        .Add(Tone{.start = 0.2f,
                  .length = 0.16f,
                  .frequency = 96.0f,
                  .glideTo = 52.0f,
                  .wave = Wave::Soft,
                  .gain = 0.7f,
                  .attack = 0.008f,
                  .decay = 20.0f})
        .Finish("heartbeat", 0.5f);
}

// The clip with its place in the mix.
std::shared_ptr<const AudioClip> Mixed(const std::shared_ptr<const AudioClip>& clip, const SoundMix& mix) {
    auto mixed = std::make_shared<AudioClip>(*clip);
    mixed->level = mix.level;
    mixed->maxVoices = mix.maxVoices;
    return mixed;
}

// The coin with its rising steps.
std::shared_ptr<const AudioClip> CoinWithSteps(const FeelContent& feel) {
    auto coin = std::make_shared<AudioClip>(*Mixed(Coin(), feel.MixOf("coin")));
    for (int step = 1; step <= feel.coinSeries.steps; ++step)
        coin->steps.push_back(
            Coin(std::pow(2.0f, feel.coinSeries.semitones * static_cast<float>(step) / 12.0f)));
    coin->stepWindow = feel.coinSeries.window;
    return coin;
}

}  // namespace

const SoundBank& SoundBank::ForContent(const Content& content) {
    // Every scene load asks again; one content means one bank for the whole run of the program.
    // Keyed by what the clips are made from, not by the content's address, which a later content may reuse.
    std::vector<float> mix;
    for (const SoundMix& entry : content.feel.mix)
        mix.insert(mix.end(), {entry.level, static_cast<float>(entry.maxVoices)});
    const CoinSeries& series = content.feel.coinSeries;
    mix.insert(mix.end(), {static_cast<float>(series.steps), series.semitones, series.window});
    static std::map<std::pair<std::vector<std::string>, std::vector<float>>, std::unique_ptr<const SoundBank>>
        banks;
    std::unique_ptr<const SoundBank>& bank = banks[{content.hero.hitSounds, mix}];
    if (bank == nullptr) bank = std::make_unique<const SoundBank>(content.hero.hitSounds, content.feel);
    return *bank;
}

const SoundBank& SoundBank::For(const std::vector<std::string>& hitSoundNames) {
    static std::map<std::vector<std::string>, std::unique_ptr<const SoundBank>> banks;
    std::unique_ptr<const SoundBank>& bank = banks[hitSoundNames];
    if (bank == nullptr) bank = std::make_unique<const SoundBank>(hitSoundNames);
    return *bank;
}

SoundBank::SoundBank(const std::vector<std::string>& hitSoundNames, const FeelContent& mix)
    : volley(Mixed(Volley(), mix.MixOf("volley"))),
      enemyDeath(Mixed(EnemyPop(), mix.MixOf("enemyDeath"))),
      enemyDeathHeavy(Mixed(EnemyPopHeavy(), mix.MixOf("enemyDeathHeavy"))),
      enemyDeathBubble(Mixed(EnemyPopBubble(), mix.MixOf("enemyDeathBubble"))),
      coin(CoinWithSteps(mix)),
      win(Mixed(Win(), mix.MixOf("win"))),
      lose(Mixed(Lose(), mix.MixOf("lose"))),
      levelUp(Mixed(LevelUp(), mix.MixOf("levelUp"))),
      button(Mixed(Button(), mix.MixOf("button"))),
      heartbeat(Mixed(Heartbeat(), mix.MixOf("heartbeat"))) {
    for (const std::string& name : hitSoundNames) {
        if (hitSoundsByName.count(name)) continue;
        hitSounds.push_back(Mixed(HeroHit(name, static_cast<int>(hitSounds.size())), mix.MixOf("heroHit")));
        hitSoundsByName[name] = hitSounds.back();
    }
}

std::shared_ptr<const AudioClip> SoundBank::HitSound(const std::string& name) const {
    const auto found = hitSoundsByName.find(name);
    return found != hitSoundsByName.end() ? found->second : nullptr;
}

std::shared_ptr<const AudioClip> SoundBank::EnemyDeathSound(const DeathKind kind) const {
    switch (kind) {
        case DeathKind::EvilDeath:
        case DeathKind::MinionDevilDeath: return enemyDeathHeavy;
        case DeathKind::Minion2Death:
        case DeathKind::BallDeath: return enemyDeathBubble;
        case DeathKind::MinionDeath:
        case DeathKind::FlyMinionDeath: return enemyDeath;
    }
    return enemyDeath;
}

std::vector<std::shared_ptr<const AudioClip>> SoundBank::All() const {
    std::vector<std::shared_ptr<const AudioClip>> clips{
        volley, enemyDeath, enemyDeathHeavy, enemyDeathBubble, coin, win, lose, levelUp, button, heartbeat};
    clips.insert(clips.end(), hitSounds.begin(), hitSounds.end());
    return clips;
}

}  // namespace wb
