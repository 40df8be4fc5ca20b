/*
 * Polls the keyboard and acts directly on the hero, the enemy pool and the managers, which must
 * all exist by the time a key is pressed. Skills are created from templates and then started by an
 * explicit call. The two clearing routines share their opening and their sweep of the enemies but
 * end differently: one declares the win, the other empties the live list and lets spawning resume.
 */
#include "devtools/SpecialBulletSpawner.h"

#include <algorithm>
#include <vector>

#include "devtools/SkillLightBlast.h"
#include "devtools/SkillSpecialBullet.h"
#include "devtools/SkillStun.h"
#include "enemies/EnemyController.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "skills/SkillManager.h"
#include "skills/SkillPet.h"
#include "skills/SkillRotDefender.h"
#include "world/ObjectPool.h"

namespace wb {

void SpecialBulletSpawner::Update() {
    const Input& keys = input();
    // The checks are independent, so keys pressed in the same frame all take effect.
    if (keys.GetKeyDown(Key::C)) SpawnStunSkill();
    if (keys.GetKeyDown(Key::F)) SpawnWave();
    if (keys.GetKeyDown(Key::Q)) StartRoutine(LevelClear());
    if (keys.GetKeyDown(Key::E)) SpawnBullet();
    if (keys.GetKeyDown(Key::Alpha1)) BringRotDefender();
    if (keys.GetKeyDown(Key::Alpha2)) StrengthenHero();
    if (keys.GetKeyDown(Key::Alpha3)) BringFollowers();
    if (keys.GetKeyDown(Key::Alpha4)) StartRoutine(EnemiesClear());
}

void SpecialBulletSpawner::SpawnStunSkill() {
    if (!skillStun) return;
    const Vector3 hero = PlayerController::playerController->transform().position();
    if (SkillStun* stun = skillStun.InstantiateAs<SkillStun>(scene(), hero, Quaternion::identity()))
        stun->Stun();
}

void SpecialBulletSpawner::SpawnBullet() {
    if (!bullet) return;
    const Vector3 at =
        PlayerController::playerController->transform().position() + Vector3{0.0f, kBulletHeight, 0.0f};
    // The first search has to be started here: the projectile's Update searches only after losing
    // a target, so without this call it would stay where it was made.
    if (auto* chain = bullet.InstantiateAs<SkillSpecialBullet>(scene(), at, Quaternion::identity()))
        chain->FindTarget();
}

void SpecialBulletSpawner::SpawnLightBlast() {
    if (!lightBlast) return;
    // Each blast draws its own distance, between 3 and 12 with the defaults. Only x and z come
    // from the point found; the height is fixed.
    for (int i = 0; i < blasts.count; ++i) {
        const Vector3 point =
            LevelManager::levelManager->FindPos(random().Range(blasts.minRadius, blasts.maxRadius));
        if (auto* blast = lightBlast.InstantiateAs<SkillLightBlast>(
                scene(), Vector3{point.x, blasts.height, point.z}, Quaternion::identity()))
            blast->Attack();
    }
}

// The level spawner's steps: taken from its pool, placed on the circle, in play, listed, rising.
void SpecialBulletSpawner::PutIntoPlay(const int poolIndex) {
    EnemyController* enemy = ObjectPool::SharedInstance->GetPooledEnemy(poolIndex);
    // A pool with nothing to give makes the wave smaller instead of stopping it.
    if (enemy == nullptr) return;
    // Moved before it is activated, so it does not come into play where it was last put away.
    enemy->transform().SetPosition(LevelManager::levelManager->FindPos(wave.radius));
    enemy->gameObject().SetActive(true);
    GameManager::gm->enemies.push_back(enemy);
    enemy->Spawn();
}

void SpecialBulletSpawner::SpawnWave() {
    for (int i = 0; i < wave.mainCount; ++i) PutIntoPlay(wave.mainPool);
    // The upper bound is exclusive, so the default of 8 draws pools 0 to 7 and leaves out pool 8,
    // which supplies the main group.
    for (int i = 0; i < wave.randomCount; ++i) PutIntoPlay(random().Range(0, wave.randomPools));
}

void SpecialBulletSpawner::StrengthenHero() {
    PlayerStats& stats = *PlayerController::playerController->playerStats;
    stats.bulletCount += strength.extraBullets;
    // Repeated presses keep adding bullets, but the delay stops at its minimum: with the defaults
    // 0.5 becomes 0.2, and the next cut, to -0.1, is raised to 0.1.
    stats.attackDelay = std::clamp(stats.attackDelay - strength.attackDelayCut, strength.minAttackDelay,
                                   strength.maxAttackDelay);
}

void SpecialBulletSpawner::BringRotDefender() {
    // The ring as its first choice makes it; a ring already there is left as it is.
    if (rotDefender != nullptr && rotDefender->defenceObj == nullptr) rotDefender->DoIt(0.0f);
}

// The loop ends only because DoIt is expected to raise the level; at the maximum it does not run
// at all.
void SpecialBulletSpawner::BringFollowers() {
    if (followers == nullptr) return;
    while (followers->level < SkillPet::kMaxPets) followers->DoIt(0.0f);
}

void SpecialBulletSpawner::StartClearLevelUp(const bool keepMenuShut) {
    // EnemiesClear lowers this flag again at its end; LevelClear leaves it up, since the win
    // follows.
    LevelManager::levelManager->dontSpawn = true;
    // Must be set before the LevelUp call below, so that the flag is already up when the hero
    // gains the level.
    if (keepMenuShut) SkillManager::skillManager->dontOpenBar = true;
    if (levelUpParticle != nullptr)
        levelUpParticle->transform().SetLocalScale(Vector3::one() * levelUpParticleScale);
    PlayerController::playerController->LevelUp();
}

void SpecialBulletSpawner::ClearListedEnemies() {
    GameManager& gm = *GameManager::gm;
    // Counted before anything dies: hidden entries are included, while pieces added by dying balls
    // are not.
    PlayerController::playerController->deadEnemyCount += static_cast<int>(gm.enemies.size());
    // A copy: a dying ball adds its pieces to the live list while it is walked.
    const std::vector<EnemyController*> listed = gm.enemies;
    // Only active enemies at even positions die properly; the rest are just switched off. Of five
    // active ones, 0, 2 and 4 die while 1 and 3 vanish.
    for (size_t i = 0; i < listed.size(); ++i) {
        // One hidden by a stage change is simply put away.
        if (i % 2 == 0 && listed[i]->gameObject().activeInHierarchy())
            listed[i]->Die();
        else
            listed[i]->gameObject().SetActive(false);
    }
}

Routine SpecialBulletSpawner::LevelClear() {
    // The hero's level-up jump, with the skill menu kept shut; the crowd goes as it lands; then the win.
    StartClearLevelUp(true);
    co_await Wait(kLevelUpSeconds);
    ClearListedEnemies();
    co_await Wait(kWinSeconds);
    GameManager::gm->Win();
}

Routine SpecialBulletSpawner::EnemiesClear() {
    StartClearLevelUp(false);
    co_await Wait(kLevelUpSeconds);
    ClearListedEnemies();
    co_await Wait(kEnemiesClearSeconds);
    // Emptied before spawning is allowed again, so new arrivals are not wiped from the list with
    // the old entries. With both waits this comes 2.5 seconds after the key.
    GameManager::gm->enemies.clear();
    LevelManager::levelManager->dontSpawn = false;
}

}  // namespace wb
