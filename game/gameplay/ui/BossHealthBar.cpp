/*
 * Shows the health of one living boss, with an entrance effect and a death burst. Watch picks the
 * boss and starts the entrance timer; OnFrame then plays the entrance, follows the health and,
 * when the boss dies or goes away, moves on to another or hides the bar. Visibility is held in the
 * group's alpha, which Show sets at once and the entrance raises step by step.
 */
#include "game/gameplay/ui/BossHealthBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "game/gameplay/common/Sfx.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/particle_system/ParticleCase.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/level_system/ActiveRoom.h"

namespace Korvex {

using Combat::BaseEnemyBehavior;

namespace {
constexpr float kTintPeak = 0.9f;
constexpr std::string_view kCloneSuffix = "(Clone)";
}  // namespace

// Drops the suffix an instantiated object carries, so "Boss_Chapter_1(Clone)" is looked up as
// "Boss_Chapter_1". A look with an empty displayName is passed over, which leads to the fallback.
std::string BossHealthBar::DisplayNameOf(const std::string& objectName) {
    std::string_view type = objectName;
    if (type.ends_with(kCloneSuffix)) {
        type.remove_suffix(kCloneSuffix.size());
    }
    for (const Combat::EnemyLook& look : GameContent::Current().enemyLooksDatabase.looks) {
        if (Combat::ToString(look.type) == type && !look.displayName.empty()) {
            return look.displayName;
        }
    }
    return "Boss";
}

// Clears boss_ first, so after a failed search no earlier boss stays shown.
bool BossHealthBar::FindBoss() {
    boss_ = nullptr;
    for (BaseEnemyBehavior* enemy : LevelSystem::ActiveRoom::GetAliveEnemies()) {
        if (enemy->Tier() == ::EnemyTier::Boss) {
            boss_ = enemy;
            break;
        }
    }
    if (boss_ && nameText) {
        nameText->SetText(DisplayNameOf(boss_->Object().Name()));
    }
    return static_cast<bool>(boss_);
}

void BossHealthBar::Watch() {
    if (!FindBoss()) {
        return;
    }
    // Set before Show, which keeps the bar at alpha 0 while the timer runs so that OnFrame can
    // fade it in.
    entranceLeft_ = kEntranceSeconds;
    Show(true);
}

// boss_ can still hold a dead boss until the next OnFrame deals with it, so death is checked here
// too.
BaseEnemyBehavior* BossHealthBar::Boss() const {
    return boss_ && !boss_->IsDead() ? boss_.Get() : nullptr;
}

bool BossHealthBar::Showing() const {
    return group && group->Alpha() > 0.0f;
}

float BossHealthBar::TintAlpha() const {
    return entranceTint ? entranceTint->Color().a : 0.0f;
}

void BossHealthBar::OnFrame() {
    if (GameManager::GamePaused()) {
        return;
    }
    const float dt = Engine::Clock::DeltaTime();
    if (entranceLeft_ > 0) {
        entranceLeft_ = std::max(0.0f, entranceLeft_ - dt);
        // Up quickly, down slowly: the lane darkens as the boss steps in, then clears.
        const float t = 1.0f - entranceLeft_ / kEntranceSeconds;
        // Both slopes meet at 1 when t is 0.2, which is 0.32 s into the 1.6 s. Halfway up is t =
        // 0.1, halfway down t = 0.6.
        const float veil = t < 0.2f ? t / 0.2f : (1.0f - t) / 0.8f;
        if (entranceTint) {
            entranceTint->SetAlpha(kTintPeak * veil);
            // On the last step the timer is 0, so the clear veil is also switched off.
            entranceTint->Object().SetActive(entranceLeft_ > 0);
        }
        if (group) {
            // The bar drops in from above over the first third.
            const float drop = std::clamp(t * 3.0f, 0.0f, 1.0f);
            // At t = 1/6 the drop is 0.5: half visible, at 0.8 of its height. From a third on, the
            // clamp holds both at 1.
            group->SetAlpha(drop);
            group->Object().GetTransform().SetLocalScale(glm::vec3(1.0f, 0.6f + 0.4f * drop, 1.0f));
        }
    }
    if (!boss_) {
        return;
    }
    if (boss_->IsDead() || !boss_->Object().ActiveInHierarchy()) {
        // Read before FindBoss replaces boss_, as is the position Burst needs.
        const bool fell = boss_->IsDead();
        if (fell) {
            Burst(*boss_);
        } else {
            boss_ = nullptr;  // gone back to the pool with the level
        }
        // A boss round of two: the bar goes on to the next one still standing.
        Show(fell && FindBoss());
        return;
    }
    if (bar) {
        const float maxHealth = boss_->MaxHealth();
        // A maximum of zero or less shows an empty bar instead of dividing by it.
        bar->SetValue(maxHealth > 0 ? std::clamp(boss_->CurrentHealth() / maxHealth, 0.0f, 1.0f)
                                    : 0.0f);
    }
}

// The sound plays even when no particle case is to be had.
void BossHealthBar::Burst(BaseEnemyBehavior& boss) {
    if (ParticleCase* burst = ParticlesController::PlayParticle(kDeathParticle)) {
        burst->SetPosition(boss.GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
    }
    PlaySfx("sfx_eff_boss_death");
}

void BossHealthBar::OnDisabled() {
    boss_ = nullptr;
    entranceLeft_ = 0;
    if (group) {
        group->SetAlpha(0.0f);
    }
    if (entranceTint) {
        entranceTint->SetAlpha(0.0f);
    }
}

// During an entrance even Show(true) sets alpha 0, and OnFrame brings it up. Hiding also clears
// the veil, in case the boss goes before the entrance ends.
void BossHealthBar::Show(bool show) {
    if (group) {
        group->SetAlpha(show && entranceLeft_ <= 0 ? 1.0f : 0.0f);
        group->Object().GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    if (!show && entranceTint) {
        entranceTint->SetAlpha(0.0f);
        entranceTint->Object().SetActive(false);
    }
}

}  // namespace Korvex
