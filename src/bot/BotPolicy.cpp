#include "bot/BotPolicy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/BotSkill.h"
#include "bot/BotView.h"

namespace wb {

namespace {

constexpr float kTwoPi = 6.28318530718f;
// Below this length a heading counts as standing.
constexpr float kStill = 1e-4f;

// How much each kind of trouble costs, per point of the picture it shows up in. Contact and a strike
// outweigh any goal; the goals only choose among safe headings.
constexpr float kContactCost = 60.0f;
constexpr float kCrowdingCost = 4.0f;
constexpr float kLaneCost = 40.0f;
constexpr float kShotCost = 30.0f;
constexpr float kFireCost = 25.0f;
// Per unit the nearest enemy is beyond the kite distance at the end of the picture.
constexpr float kOutOfReachCost = 0.6f;
// Per unit a boss would lie beyond the screen's edge (less the inset) at the end of the picture: a player
// keeps the boss where it can see it coming. Ordinary enemies are left to come into view, since keeping
// the whole crowd on the narrow screen means standing closer to it.
constexpr float kOffScreenCost = 0.4f;
constexpr float kScreenInset = 1.0f;
// Walking straight at or away from the crowd rather than round it.
constexpr float kStraightLineCost = 0.3f;
// A full reversal of the stick; a right angle costs half.
constexpr float kTurnCost = 0.8f;
// Standing while anything is in view: enemies close in on a hero that stands, so once they are near it
// keeps moving rather than wait for the crowding cost to push it.
constexpr float kStandCost = 0.2f;
// Per second of running between the way pictured and a heal, when hurt (rising to three times this
// near empty), or a closed chest.
constexpr float kHealCost = 3.0f;
constexpr float kChestCost = 1.5f;

float DistanceToSegment(const Vector2 p, const Vector2 a, const Vector2 b) {
    const Vector2 ab = b - a;
    const float length2 = ab.sqrMagnitude();
    const float t = length2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

const Vector2* Nearest(const std::vector<Vector2>& points, const Vector2 from) {
    const Vector2* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Vector2& point : points)
        if (const float d = Vector2::Distance(point, from); d < bestDistance) {
            bestDistance = d;
            best = &point;
        }
    return best;
}

// What an enemy walking toward the hero's place `at`, `closing` units nearer than it was seen, costs there:
// much within `margin` of touching, a little within the comfort gap beyond.
float Crowding(const BotView& view, const BotView::Body& enemy, const Vector2 at, const float closing,
               const float margin, const BotSkill& skill) {
    const float apart = Vector2::Distance(at, enemy.position);
    const float touching = view.heroRadius + enemy.radius;
    const float gap = apart - std::min(closing, std::max(0.0f, apart - touching)) - touching;
    if (gap < margin) return kContactCost * (1.0f + (margin - gap) / margin);
    const float comfort = margin + skill.comfortGap - skill.contactMargin;
    if (gap >= comfort) return 0.0f;
    const float within = (comfort - gap) / (comfort - margin);
    return kCrowdingCost * within * within;
}

// The danger a hero walking `velocity` from the view's place meets over the picture.
float Danger(const BotView& view, const Vector2 velocity, const BotSkill& skill) {
    float cost = 0.0f;
    const int points = std::max(1, skill.lookAheadPoints);
    for (int i = 1; i <= points; ++i) {
        const float t = skill.lookAheadSeconds * static_cast<float>(i) / static_cast<float>(points);
        const Vector2 at = view.hero + velocity * t;
        // Enemies have been closing in since the view was seen.
        const float closing = skill.enemyChaseSpeed * (view.age + t);
        for (const BotView::Body& enemy : view.enemies)
            cost += Crowding(view, enemy, at, closing, skill.contactMargin, skill);
        for (const BotView::Body& boss : view.bosses)
            cost += Crowding(view, boss, at, closing, skill.bossMargin, skill);
        for (const BotView::Lane& lane : view.lanes)
            if (DistanceToSegment(at, lane.from, lane.to) <
                lane.halfWidth + view.heroRadius + skill.hazardMargin)
                cost += kLaneCost;
        for (const BotView::Body& patch : view.patches) {
            const float gap =
                Vector2::Distance(at, patch.position) - patch.radius - view.heroRadius - skill.hazardMargin;
            if (gap < 0.0f) cost += kFireCost * (1.0f - gap);
        }
        for (const BotView::Body& bomb : view.bombs) {
            const float gap = Vector2::Distance(at, bomb.position) - skill.bombBurstRadius - view.heroRadius;
            if (gap < 0.0f) cost += kFireCost * (1.0f - gap);
        }
    }
    // A shot and the hero both move straight: their nearest approach within the picture, sooner worse.
    for (const BotView::Shot& shot : view.shots) {
        // It has flown on since it was seen.
        const Vector2 apart = view.hero - (shot.position + shot.velocity * view.age);
        const Vector2 closing = velocity - shot.velocity;
        const float speed2 = closing.sqrMagnitude();
        const float when =
            speed2 > 0.0f ? std::clamp(-Vector2::Dot(apart, closing) / speed2, 0.0f, skill.lookAheadSeconds)
                          : 0.0f;
        const float nearest = (apart + closing * when).magnitude();
        if (nearest < view.heroRadius + shot.radius + skill.hazardMargin)
            cost += kShotCost * (1.0f - 0.5f * when / skill.lookAheadSeconds);
    }
    return cost;
}

// How far `body` would lie beyond the screen's edges, less an inset, with the hero at `hero`.
float OffScreen(const BotView& view, const Vector2 hero, const BotView::Body& body) {
    const Vector2 from = body.position - hero;
    return std::max(0.0f, std::fabs(from.x) - (view.sightSide - kScreenInset)) +
           std::max(0.0f, from.y - (view.sightUp - kScreenInset)) +
           std::max(0.0f, -from.y - (view.sightDown - kScreenInset));
}

// What the goals make of a hero walking `velocity` (heading `direction`, zero to stand).
float Goals(const BotView& view, const Vector2 direction, const Vector2 velocity, const Vector2 heading,
            const BotSkill& skill) {
    float cost = 0.0f;
    const Vector2 end = view.hero + velocity * skill.lookAheadSeconds;
    const bool moving = direction.sqrMagnitude() > kStill;
    if (!view.enemies.empty() || !view.bosses.empty()) {
        // How far the auto-fire's nearest target lies beyond where it should be kept.
        float beyond = std::numeric_limits<float>::max();
        Vector2 centre;
        for (const BotView::Body& enemy : view.enemies) {
            beyond = std::min(beyond, Vector2::Distance(end, enemy.position) - skill.kiteFarDistance);
            centre = centre + enemy.position;
        }
        for (const BotView::Body& boss : view.bosses) {
            beyond = std::min(beyond, Vector2::Distance(end, boss.position) - skill.bossKiteFarDistance);
            centre = centre + boss.position;
        }
        centre = centre / static_cast<float>(view.enemies.size() + view.bosses.size());
        if (view.sightSide > 0.0f) {
            for (const BotView::Body& boss : view.bosses) cost += kOffScreenCost * OffScreen(view, end, boss);
        }
        if (beyond > 0.0f) cost += kOutOfReachCost * beyond;
        if (moving) {
            const float along = Vector2::Dot(direction, (centre - view.hero).normalized());
            cost += kStraightLineCost * along * along;
        }
    }
    if (!moving)
        cost += kStandCost;
    else if (heading.sqrMagnitude() > kStill)
        cost += kTurnCost * 0.5f * (1.0f - Vector2::Dot(direction, heading.normalized()));

    const float run = std::max(view.heroSpeed, 1.0f);
    if (view.heroHealth < skill.hurtFraction)
        if (const Vector2* heal = Nearest(view.heals, view.hero)) {
            const float need = 1.0f + 2.0f * (skill.hurtFraction - view.heroHealth) / skill.hurtFraction;
            cost += kHealCost * need * DistanceToSegment(*heal, view.hero, end) / run;
        }
    if (const Vector2* chest = Nearest(view.chests, view.hero))
        cost += kChestCost * DistanceToSegment(*chest, view.hero, end) / run;
    return cost;
}

bool Quiet(const BotView& view, const BotSkill& skill) {
    return view.enemies.empty() && view.bosses.empty() && view.lanes.empty() && view.shots.empty() &&
           view.bombs.empty() && view.patches.empty() && view.chests.empty() &&
           (view.heals.empty() || view.heroHealth >= skill.hurtFraction);
}

}  // namespace

Vector2 ChooseHeading(const BotView& view, const Vector2 heading, const BotSkill& skill) {
    // Nothing to meet or to fetch: it waits for what comes, as the crowd closes on the hero anyway.
    if (Quiet(view, skill)) return Vector2::zero();
    const bool hasHeading = heading.sqrMagnitude() > kStill;

    Vector2 best;
    float bestCost = std::numeric_limits<float>::max();
    const auto consider = [&](const Vector2 direction) {
        const Vector2 velocity = direction * view.heroSpeed;
        const float cost = Danger(view, velocity, skill) + Goals(view, direction, velocity, heading, skill);
        if (cost < bestCost) {
            bestCost = cost;
            best = direction;
        }
    };
    // The current heading first, so a steady course is kept on a tie and not bent to the nearest spoke.
    if (hasHeading) consider(heading.normalized());
    const int headings = std::max(1, skill.headings);
    for (int i = 0; i < headings; ++i) {
        // Round from up the screen (+z) toward +x.
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(headings);
        consider({std::sin(angle), std::cos(angle)});
    }
    consider(Vector2::zero());
    return best;
}

}  // namespace wb
