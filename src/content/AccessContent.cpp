/*
 * Turns the root value into an AccessContent, with one reader for each section. Numbers are
 * checked against the limits below as they are read, and each object is finished only after its
 * last key has been asked for.
 */
#include "content/AccessContent.h"

#include "content/ContentObject.h"
#include "content/ContentValue.h"

namespace wb {
namespace {

constexpr int kMaxFontSize = 200;
constexpr float kMaxOffset = 2000.0f;  // reference units from the screen's centre; today at most 620
constexpr int kMaxClicks = 100;
constexpr float kMaxSwaySeconds = 60.0f;
constexpr int kMaxVibrationMilliseconds = 1000;  // today 40
// Three pulses a second at most.
constexpr float kMinSecondsBetweenPulses = 1.0f / 3.0f;
constexpr float kMaxSeconds = 60.0f;
constexpr size_t kMaxPaletteColours = 64;

FirstRunHintContent ReadHint(const ContentValue& value) {
    ContentObject object = value.Object();
    FirstRunHintContent hint;
    hint.text = object["text"].Name();
    hint.fontSize = object["fontSize"].PositiveInt(kMaxFontSize);
    hint.textColor = object["textColor"].ColorValue();
    hint.textY = object["textY"].NumberFrom(-kMaxOffset, kMaxOffset);
    hint.handY = object["handY"].NumberFrom(-kMaxOffset, kMaxOffset);
    hint.closingClick = object["closingClick"].PositiveInt(kMaxClicks);
    // Zero is accepted here, which leaves the hand still, while the sway's duration must be above
    // zero.
    hint.swayDistance = object["swayDistance"].NonNegativeNumber(kMaxOffset);
    hint.swaySeconds = object["swaySeconds"].PositiveNumber(kMaxSwaySeconds);
    object.Finish();
    return hint;
}

HitVibrationContent ReadHitVibration(const ContentValue& value) {
    ContentObject object = value.Object();
    HitVibrationContent vibration;
    vibration.milliseconds = object["milliseconds"].PositiveInt(kMaxVibrationMilliseconds);
    // The lower bound keeps the file within three pulses a second: 0.35 is in range, 0.3 is not.
    vibration.minSecondsBetween =
        object["minSecondsBetween"].NumberFrom(kMinSecondsBetweenPulses, kMaxSeconds);
    object.Finish();
    return vibration;
}

std::vector<PaletteColour> ReadPalette(const ContentValue& value) {
    std::vector<PaletteColour> palette;
    for (const ContentValue& item : value.ArrayOfSize(1, kMaxPaletteColours)) {
        ContentObject object = item.Object();
        PaletteColour colour;
        // The value is kept beside its name so that a duplicate found further down can be reported
        // against this very entry.
        const ContentValue material = object["material"];
        colour.material = material.Name();
        colour.color = object["color"].ColorValue();
        // Left out, the emission stays an empty optional, which differs from an authored black.
        if (object.Has("emission")) colour.emission = object["emission"].ColorValue();
        object.Finish();
        // The check must come before the push, which moves the name out of `colour`. A plain scan
        // is enough for at most 64 entries.
        for (const PaletteColour& earlier : palette)
            if (earlier.material == colour.material)
                material.Expected("each material once; \"" + colour.material + "\" comes earlier");
        palette.push_back(std::move(colour));
    }
    return palette;
}

}  // namespace

AccessContent ReadAccessContent(const ContentValue& root) {
    ContentObject file = root.Object();
    AccessContent access;
    access.firstRunHint = ReadHint(file["firstRunHint"]);
    access.hitVibration = ReadHitVibration(file["hitVibration"]);
    access.colourBlindPalette = ReadPalette(file["colourBlindPalette"]);
    file.Finish();
    return access;
}

}  // namespace wb
