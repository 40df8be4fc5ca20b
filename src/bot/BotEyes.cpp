/*
 * Builds the bot's picture of one frame from the hero, the run's enemy list, the final boss, the
 * object pool and the chest placer. Look clears the view, makes sure of the camera, measures how
 * far the screen reaches around the hero, then adds each live thing whose position projects into
 * the image. Positions are flattened to the ground plane, and sizes become a single radius. The
 * camera and chest placer are kept between looks and found again when they may be stale.
 */
#include "bot/BotEyes.h"

#include "bosses/Boss2.h"
#include "bosses/BossFighter.h"
#include "enemies/DashAttack.h"
#include "enemies/EnemyController.h"
#include "pickups/BuffObject.h"
#include "pickups/ChestController.h"
#include "pickups/ChestPlacer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Slider.h"
#include "player/PlayerController.h"
#include "projectiles/Bullet.h"
#include "projectiles/MolotovBullet.h"
#include "run/GameManager.h"
#include "run/GetFinalBoss.h"
#include "world/ObjectPool.h"
#include "world/PoolEntries.h"

#include <algorithm>

namespace wb {

namespace {

// World z becomes the view's y, so up the screen is +y for everything that reads the view.
Vector2 Ground(const Vector3 point) { return {point.x, point.z}; }

// The screen's reach on the ground is searched this far out, to this precision.
constexpr float kFarthestSight = 60.0f;
constexpr float kSightPrecision = 0.1f;

// How far a thing reaches on the ground: its collider's radius, or a box's larger half side.
float Footprint(const Collider* collider, const float otherwise) {
    // The caller gives a radius to fall back on, as not everything need carry a collider.
    if (collider == nullptr) return otherwise;
    const ColliderShape shape = collider->worldShape();
    if (shape.kind == ColliderShape::Kind::Sphere) return shape.radius;
    return std::max(shape.halfExtents.x, shape.halfExtents.z);
}

// The lane a dash shown by `lane` will take: from the dasher through the lane's middle to its far end.
BotView::Lane LaneOf(const Vector3 dasher, const SpriteRenderer& lane) {
    const Transform& at = lane.transform();
    const Vector2 from = Ground(dasher);
    const Vector2 middle = Ground(at.position());
    // The far end mirrors the dasher through the middle: from (0, 0) with the middle at (3, 0),
    // the lane ends at (6, 0). A sprite 2 wide at scale 1.5 gives a half width of 1.5.
    return {from, middle + (middle - from), lane.size.x * at.lossyScale().x / 2.0f};
}

bool Showing(const SpriteRenderer* lane) {
    return lane != nullptr && lane->enabled() && lane->gameObject().activeInHierarchy();
}

// An enemy seen at the bot's side of the screen, with the dash lane it shows, if any.
template <typename Seen>
void SeeEnemy(const EnemyController& enemy, const Seen& onScreen, BotView& view) {
    // The lists may still hold dead or inactive enemies, so both are dropped before anything is
    // projected.
    if (enemy.isDead || !enemy.gameObject().activeInHierarchy()) return;
    const Vector3 position = enemy.transform().position();
    if (!onScreen(position)) return;
    view.enemies.push_back({Ground(position), Footprint(enemy.myCol, 0.6f)});
    // The cast gives null for an enemy with another kind of attack or none, and then no lane is
    // added.
    if (const auto* dash = dynamic_cast<const DashAttack*>(enemy.attackScript);
        dash && Showing(dash->dashArea))
        view.lanes.push_back(LaneOf(position, *dash->dashArea));
}

}  // namespace

void BotEyes::Refind(const Scene& scene, const int load) {
    // Noted even if no camera turns up; Look searches again anyway while the camera is null.
    seenLoad = load;
    camera = Camera::main(scene);
    chestPlacer = scene.FindObjectOfType<ChestPlacer>(true);
}

bool BotEyes::OnScreen(const Vector3 point) const {
    // Needs a camera, which Look makes sure of before its first projection. A point behind the
    // camera can still land on pixels inside the image, hence the test on depth.
    const Vector3 pixel = camera->WorldToScreenPoint(point);
    return pixel.z > 0.0f && pixel.x >= 0.0f && pixel.y >= 0.0f &&
           pixel.x <= static_cast<float>(camera->pixelWidth()) &&
           pixel.y <= static_cast<float>(camera->pixelHeight());
}

float BotEyes::SightAlong(const Vector3 from, const Vector3 direction) const {
    // Halving the step between a point on screen and one beyond it: a tenth of a unit is plenty.
    float inside = 0.0f;
    float outside = kFarthestSight;
    // Sight is capped here, and the halving below needs its outer end to be off screen.
    if (OnScreen(from + direction * outside)) return outside;
    // Ten halvings bring 60 down to about 0.06, the first step under the precision. This counts on
    // the ray leaving the screen just once.
    while (outside - inside > kSightPrecision) {
        const float middle = (inside + outside) / 2.0f;
        (OnScreen(from + direction * middle) ? inside : outside) = middle;
    }
    // The inner end is returned, so the reach is rounded down rather than past the edge. It is 0
    // if no tested point was on screen.
    return inside;
}

bool BotEyes::Look(Engine& engine, BotView& view) {
    // Cleared before the early returns, so a failed look leaves nothing from the view's previous
    // use.
    view.Clear();
    const Scene* const scene = engine.activeScene();
    const PlayerController* const hero = PlayerController::playerController;
    if (scene == nullptr || hero == nullptr || GameManager::gm == nullptr) return false;
    // The load count is compared first because the kept camera pointer may belong to a scene that
    // is gone; it must not be followed until the count matches.
    if (seenLoad != engine.scenes().loadCount() || camera == nullptr ||
        !camera->gameObject().activeInHierarchy())
        Refind(*scene, engine.scenes().loadCount());
    if (camera == nullptr) return false;
    const auto onScreen = [this](const Vector3 point) { return OnScreen(point); };

    view.hero = Ground(hero->transform().position());
    view.heroRadius = Footprint(hero->myCol, 0.8f);
    view.heroSpeed = hero->moveSpeed;
    // Sight is measured from the ground under the hero, at height 0, whatever the hero's own
    // height.
    const Vector3 ground{hero->transform().position().x, 0.0f, hero->transform().position().z};
    // One figure serves both sides, so the shorter is taken: 8 to the left and 10 to the right
    // gives 8.
    view.sightSide = std::min(SightAlong(ground, Vector3::right()), SightAlong(ground, Vector3::left()));
    view.sightUp = SightAlong(ground, Vector3::forward());
    view.sightDown = SightAlong(ground, Vector3::back());
    // Without a health bar, the health stays as Clear left it.
    if (hero->hpSlider != nullptr) view.heroHealth = hero->hpSlider->normalizedValue();

    for (const EnemyController* const enemy : GameManager::gm->enemies)
        if (enemy != nullptr) SeeEnemy(*enemy, onScreen, view);

    // The boss of a boss level is not on the run's list of enemies.
    if (const GetFinalBoss* const finale = GetFinalBoss::getFinalBoss; finale && finale->boss) {
        const GameObject& boss = *finale->boss;
        // A fighter that is dead or inactive falls through to the enemy branch, where SeeEnemy
        // makes its own checks.
        if (const auto* const fighter = boss.GetComponent<BossFighter>();
            fighter && !fighter->isDead && boss.activeInHierarchy()) {
            const Vector3 position = boss.transform().position();
            if (onScreen(position)) {
                view.bosses.push_back({Ground(position), Footprint(boss.GetComponent<Collider>(), 1.5f)});
                if (const auto* const dasher = dynamic_cast<const Boss2*>(fighter);
                    dasher && Showing(dasher->dashArea))
                    view.lanes.push_back(LaneOf(position, *dasher->dashArea));
            }
        } else if (const auto* const ball = boss.GetComponent<EnemyController>()) {
            // This boss joins the enemies, not the bosses, so the policy applies the ordinary
            // contact margin and kite distance to it.
            SeeEnemy(*ball, onScreen, view);
        }
    }

    if (ObjectPool* const pool = ObjectPool::SharedInstance) {
        for (const int kind : {PoolEntries::kEnemyLava.index, PoolEntries::kBossMega.index}) {
            // The pool may have fewer lists than the entry's index, so each index is checked
            // before use.
            if (static_cast<std::size_t>(kind) >= pool->bulletLists.size()) continue;
            for (const Bullet* const shot : pool->bulletLists[static_cast<std::size_t>(kind)]) {
                if (!shot->gameObject().activeInHierarchy() || shot->isImpact) continue;
                const Vector3 position = shot->transform().position();
                if (!onScreen(position)) continue;
                // Velocity is kept with the place so the policy can fly the shot on by the view's
                // age. Direction (0, 0, 1) at speed 10 becomes (0, 10).
                view.shots.push_back({Ground(position), Ground(shot->direction * shot->bulletSpeed),
                                      Footprint(shot->gameObject().GetComponent<Collider>(), 0.3f)});
            }
        }
        for (const MolotovBullet* const bomb : pool->molotovBulletList) {
            // A bomb still forming is left out: FlameBoss sets targetPos just before isReady, so
            // until then there is no landing place to report. The radius stays 0 because the
            // policy uses its own burst radius.
            if (!bomb->gameObject().activeInHierarchy() || !bomb->isReady || bomb->isExplode) continue;
            // Its flight shows where it will come down.
            if (onScreen(bomb->transform().position())) view.bombs.push_back({Ground(bomb->targetPos), 0.0f});
        }
        if (static_cast<std::size_t>(PoolEntries::kBurningPatch.index) < pool->lists.size())
            for (const GameObject* const patch : pool->lists[PoolEntries::kBurningPatch.index]) {
                // Pooled patches stay in the list while inactive, so only active ones count as
                // burning.
                if (!patch->activeInHierarchy()) continue;
                const Vector3 position = patch->transform().position();
                if (onScreen(position))
                    view.patches.push_back(
                        {Ground(position), Footprint(patch->GetComponent<Collider>(), 1.2f)});
            }
        if (static_cast<std::size_t>(PoolEntries::kHeal.index) < pool->buffObjList.size())
            for (const BuffObject* const heal : pool->buffObjList[PoolEntries::kHeal.index]) {
                // One already flying home needs nothing more.
                if (!heal->gameObject().activeInHierarchy() || heal->isTrigger) continue;
                // Heals are noted whatever the hero's health; the policy decides whether one is
                // worth fetching.
                const Vector3 position = heal->transform().position();
                if (onScreen(position)) view.heals.push_back(Ground(position));
            }
    }

    if (chestPlacer != nullptr)
        for (const ChestController* const chest : chestPlacer->chests) {
            // Opened chests are skipped, or the policy would keep steering toward one with nothing
            // left to fetch.
            if (!chest->gameObject().activeInHierarchy() || chest->isOpened) continue;
            const Vector3 position = chest->transform().position();
            if (onScreen(position)) view.chests.push_back(Ground(position));
        }
    // True means there was a run to look at, even if every list in the view is empty.
    return true;
}

}  // namespace wb
