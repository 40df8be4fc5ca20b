#include "enemies/BallDeath.h"

#include "enemies/BallController.h"
#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "run/GameManager.h"
#include "run/GetFinalBoss.h"
#include "world/ObjectPool.h"

namespace wb {

namespace {

// A piece appears this far above where its ball died, and hops off from there.
constexpr float kPieceHeight = 1.0f;

}  // namespace

void BallDeath::Death() {
    BallController& ball = *ballController;

    // 1. One size smaller.
    ball.ballCount -= 1;
    const int n = ball.ballCount;

    // 2. This death counts on the boss bar.
    if (ball.hasHpBar) CountDown(1.0f);

    // 3. The smallest ball is gone.
    if (n <= 0) {
        isDead = true;
    } else {
        // 4. Two pieces hop apart. A piece the pool cannot give takes off the bar every death it and its own
        // pieces would have counted, so that the boss can still be beaten.
        if (!MakePiece(n, Vector3::right()) && ball.hasHpBar) CountDown(BallController::HpCountFor(n) - 1.0f);
        if (!MakePiece(n, Vector3::left()) && ball.hasHpBar) CountDown(BallController::HpCountFor(n) - 1.0f);
    }

    // 5. Put away at once, without a death animation, and without the bar: whoever takes this ball from
    // the pool next starts it clean.
    ball.hasHpBar = false;
    ball.hpBar = nullptr;
    ball.WearOwnSkin();
    gameObject().SetActive(false);
}

bool BallDeath::MakePiece(const int size, const Vector3 _dir) const {
    EnemyController* const piece = ObjectPool::SharedInstance->GetPooledEnemy(enemyController->poolIndex);
    if (piece == nullptr) return false;
    BallController& pieceBall = *piece->gameObject().GetComponent<BallController>();
    const BallController& ball = *ballController;

    piece->transform().SetPosition(transform().position() + Vector3::up() * kPieceHeight);
    pieceBall.ballCount = size;
    pieceBall.SetBallStats();
    piece->state = EnemyController::State::WAIT;
    piece->isImmortal = true;
    // The piece counts on the bar exactly when its ball did, whatever it was used for before.
    pieceBall.hasHpBar = ball.hasHpBar;
    pieceBall.hpBar = ball.hasHpBar ? ball.hpBar : nullptr;
    pieceBall.isBoos = false;
    pieceBall.WearSkinOf(ball);

    piece->gameObject().SetActive(true);
    pieceBall.Spawn(_dir);
    GameManager::gm->enemies.push_back(piece);
    return true;
}

void BallDeath::CountDown(const float deaths) const {
    GetFinalBoss& chooser = *GetFinalBoss::getFinalBoss;
    chooser.ballHpCount -= deaths;
    if (Image* const bar = ballController->hpBar)
        bar->fillAmount = chooser.ballHpCount / chooser.ballMaxHpCount;
    if (chooser.ballHpCount <= 1.0f) GameManager::gm->Win();
}

void BallDeath::OnDisable() {
    if (!isDead) return;
    // The last piece is back in the pool as a whole ball, waiting for its next spawn to release it.
    BallController& ball = *ballController;
    ball.ballCount = BallController::kLargestSize;
    ball.SetBallStats();
    enemyController->isImmortal = false;
    enemyController->state = EnemyController::State::WAIT;
    isDead = false;
}

}  // namespace wb
