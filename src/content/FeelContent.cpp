/*
 * Turns the JSON of the feel settings into a FeelContent. ReadFeelContent opens the root object
 * and passes each section to its own reader, which fetches members by key, checks them against the
 * limits below and calls Finish once it has read them all. A value of the wrong type or out of
 * range throws, so a caller gets either a complete result or none. Some limits depend on values
 * read just before, so the order of reading matters. MixOf looks up the loaded sound levels
 * afterwards.
 */
#include "content/FeelContent.h"

#include "content/ContentObject.h"
#include "content/ContentValue.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Text.h"

namespace wb {

namespace {

constexpr int kMaxLabels = 200;        // damage numbers alive at once; today 24
constexpr int kMaxPops = 100;          // kill pops alive at once; today 12
constexpr float kMaxUiSize = 2000.0f;  // reference units; today at most 90
constexpr int kMaxFontSize = 200;
constexpr float kMaxSeconds = 10.0f;  // of one effect; today at most 1.8
constexpr float kMaxShake = 5.0f;     // world units; today at most 0.45
constexpr float kMaxRate = 100.0f;    // turns a second; today 17
constexpr float kMaxScale = 10.0f;
constexpr int kMaxFlashes = 10;
// No effect flashes more than three times a second: a flash and its gap take at least a third of one.
constexpr float kMinFlashSeconds = 1.0f / 6.0f;
// A pulse is counted whole, bright and dark together, so its floor is the full third of a second,
// twice that of a flash, whose gap comes on top. The heartbeat interval uses the same floor.
constexpr float kMinPulseSeconds = 1.0f / 3.0f;
constexpr int kMaxSteps = 24;
// Twelve semitones make an octave, a doubling of the pitch.
constexpr float kMaxSemitones = 12.0f;

DamageNumberLook ReadDamageNumbers(const ContentValue& value) {
    ContentObject o = value.Object();
    DamageNumberLook look;
    look.maxLabels = o["maxLabels"].PositiveInt(kMaxLabels);
    look.mergeSeconds = o["mergeSeconds"].NonNegativeNumber(kMaxSeconds);
    look.lifeSeconds = o["lifeSeconds"].PositiveNumber(kMaxSeconds);
    look.rise = o["rise"].NonNegativeNumber(kMaxUiSize);
    // Stopping at 0.95 leaves at least a twentieth of the life after the hold: 0.05 seconds of a
    // one-second label.
    look.holdFraction = o["holdFraction"].NumberFrom(0.0f, 0.95f);
    // The cap is 5 * 10 = 50 and hangs on kMaxShake, so a change to the shake limit moves this one
    // too.
    look.heightAbove = o["heightAbove"].NonNegativeNumber(kMaxShake * 10.0f);
    look.fontSize = o["fontSize"].PositiveInt(kMaxFontSize);
    look.color = o["color"].ColorValue();
    look.outlineColor = o["outlineColor"].ColorValue();
    // The upper limit belongs to Text, so content cannot ask for a wider outline than the text
    // class declares.
    look.outlineWidth = o["outlineWidth"].NumberFrom(0.0f, Text::kMaxOutlineWidth);
    look.popScale = o["popScale"].NumberFrom(1.0f, kMaxScale);
    look.popSeconds = o["popSeconds"].NonNegativeNumber(kMaxSeconds);
    o.Finish();
    return look;
}

ShakeLook ReadShake(const ContentValue& value) {
    ContentObject o = value.Object();
    ShakeLook look;
    // An amplitude of 0 is accepted, whereas the duration and the frequency below must be above
    // zero.
    look.heroHitAmplitude = o["heroHitAmplitude"].NonNegativeNumber(kMaxShake);
    look.slamAmplitude = o["slamAmplitude"].NonNegativeNumber(kMaxShake);
    look.seconds = o["seconds"].PositiveNumber(kMaxSeconds);
    look.frequency = o["frequency"].PositiveNumber(kMaxRate);
    o.Finish();
    return look;
}

LowHealthLook ReadLowHealth(const ContentValue& value) {
    ContentObject o = value.Object();
    LowHealthLook look;
    look.threshold = o["threshold"].NumberFrom(0.01f, 1.0f);
    look.edgeColor = o["edgeColor"].ColorValue();
    look.edgeWidth = o["edgeWidth"].PositiveNumber(kMaxUiSize);
    look.pulseSeconds = o["pulseSeconds"].NumberFrom(kMinPulseSeconds, kMaxSeconds);
    look.minAlpha = o["minAlpha"].NumberFrom(0.0f, 1.0f);
    // The fields bound one another, so each must be read before the next uses it. With minAlpha
    // 0.2 and maxAlpha 0.6, calmMaxAlpha must lie from 0.2 to 0.6; with pulseSeconds 0.8,
    // calmPulseSeconds must lie from 0.8 to 10. The calm pulse is thus never faster or stronger
    // than the normal one.
    look.maxAlpha = o["maxAlpha"].NumberFrom(look.minAlpha, 1.0f);
    look.calmPulseSeconds = o["calmPulseSeconds"].NumberFrom(look.pulseSeconds, kMaxSeconds);
    look.calmMaxAlpha = o["calmMaxAlpha"].NumberFrom(look.minAlpha, look.maxAlpha);
    look.heartbeatSeconds = o["heartbeatSeconds"].NumberFrom(kMinPulseSeconds, kMaxSeconds);
    o.Finish();
    return look;
}

KillPopLook ReadKillPop(const ContentValue& value) {
    ContentObject o = value.Object();
    KillPopLook look;
    look.maxPops = o["maxPops"].PositiveInt(kMaxPops);
    look.color = o["color"].ColorValue();
    look.size = o["size"].PositiveNumber(kMaxUiSize);
    look.growScale = o["growScale"].NumberFrom(1.0f, kMaxScale);
    look.seconds = o["seconds"].PositiveNumber(kMaxSeconds);
    o.Finish();
    return look;
}

HeroBlinkLook ReadHeroBlink(const ContentValue& value) {
    ContentObject o = value.Object();
    HeroBlinkLook look;
    look.flashColor = o["flashColor"].ColorValue();
    look.flashEmission = o["flashEmission"].ColorValue();
    look.flashes = o["flashes"].PositiveInt(kMaxFlashes);
    // At the floor of a sixth of a second, three flashes with equal gaps take 3 * 2 / 6 = 1
    // second.
    look.flashSeconds = o["flashSeconds"].NumberFrom(kMinFlashSeconds, kMaxSeconds);
    o.Finish();
    return look;
}

// Walks kSounds rather than the file's members, so the result has one entry for each listed sound,
// in that order, and a sound absent from the file stops the load. A new name in kSounds therefore
// needs its entry in the content as well.
std::vector<SoundMix> ReadMix(const ContentValue& value) {
    ContentObject o = value.Object();
    std::vector<SoundMix> mix;
    for (const char* sound : FeelContent::kSounds) {
        ContentObject entry = o[sound].Object();
        mix.push_back(
            {sound, entry["level"].NumberFrom(0.0f, 1.0f), entry["maxVoices"].PositiveInt(AudioClip::kMaxVoices)});
        entry.Finish();
    }
    o.Finish();
    return mix;
}

CoinSeries ReadCoinSeries(const ContentValue& value) {
    ContentObject o = value.Object();
    CoinSeries series;
    series.steps = o["steps"].NonNegativeInt(kMaxSteps);
    series.semitones = o["semitones"].NumberFrom(0.0f, kMaxSemitones);
    series.window = o["window"].NonNegativeNumber(kMaxSeconds);
    o.Finish();
    return series;
}

}  // namespace

// The first entry with the name wins. An unknown name is no error: it gets full level and 0
// voices, a count that ReadMix never stores, because it demands at least 1.
SoundMix FeelContent::MixOf(const std::string& sound) const {
    for (const SoundMix& entry : mix)
        if (entry.sound == sound) return entry;
    return {sound, 1.0f, 0};
}

FeelContent ReadFeelContent(const ContentValue& root) {
    ContentObject file = root.Object();
    FeelContent feel;
    feel.look.damageNumbers = ReadDamageNumbers(file["damageNumbers"]);
    feel.look.shake = ReadShake(file["shake"]);
    feel.look.lowHealth = ReadLowHealth(file["lowHealth"]);
    feel.look.killPop = ReadKillPop(file["killPop"]);
    feel.look.heroBlink = ReadHeroBlink(file["heroBlink"]);
    feel.mix = ReadMix(file["sounds"]);
    feel.coinSeries = ReadCoinSeries(file["coinSeries"]);
    file.Finish();
    return feel;
}

}  // namespace wb
