#pragma once

namespace wb {

// The bot's one fixed skill: a strong player, not a perfect one. These are the bot's own numbers, not the
// game's (the game's authored numbers are in content/), so they live here beside the code that reads them;
// tests build a skill of their own to pin one behaviour at a time.
struct BotSkill {
    // It acts on what it saw this long ago, as a person's eye and thumb lag the screen.
    float reactionSeconds = 0.25f;
    // The stick's direction turns at most this fast, and its length changes at most this fast: a thumb
    // swings a joystick round in about half a second, not in a frame.
    float turnRadiansPerSecond = 10.0f;
    float stickLengthPerSecond = 8.0f;

    // Clearance kept between the hero's edge and an enemy's edge; closer is where their blows land.
    float contactMargin = 1.6f;
    // A boss strikes the ground all round it: the clearance kept from a boss's edge, and the distance
    // (centre to centre) within which the auto-fire is kept on it.
    float bossMargin = 6.5f;
    float bossKiteFarDistance = 12.0f;
    // A boss that left the screen is kept in mind where it was last seen for this long.
    float bossMemorySeconds = 6.0f;
    // Beyond contact, it still dislikes enemies nearer than this (edge to edge), so it leaves before a
    // crowd closes in rather than when it already has.
    float comfortGap = 3.5f;
    // The crowd is kept nearer than this (centre to centre), so the auto-fire, which reaches somewhat
    // farther, keeps finding targets.
    float kiteFarDistance = 9.0f;
    // Clearance kept from burning patches, fire bombs' landing spots, dash lanes and shots in flight.
    float hazardMargin = 0.6f;
    // A fire bomb bursts into a row of patches round where it lands: the area it treats as burning then.
    float bombBurstRadius = 3.5f;
    // Seconds ahead it pictures each heading it considers, and how many points along it.
    float lookAheadSeconds = 1.0f;
    int lookAheadPoints = 4;
    // It assumes an enemy in view closes on the hero this fast (units per second).
    float enemyChaseSpeed = 4.0f;
    // It goes for a heal when its health bar shows less than this fraction.
    float hurtFraction = 0.7f;
    // Headings it considers: this many evenly round the circle (and standing still).
    int headings = 32;
};

}  // namespace wb
