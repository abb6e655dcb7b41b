#pragma once
#include "game/gameplay/utils/DuoInt.h"

namespace Korvex::Combat {

// The base numbers of an enemy at level 1; the chapter scales them.
struct EnemyStats {
    // Base hit points (truncated to an integer before scaling).
    float hp = 0.0f;
    // Units per second along z.
    float moveSpeed = 0.0f;
    // Base damage range, both ends included.
    DuoInt damage{};
    int gold = 0;
    // Distance along z at which the enemy stops and attacks.
    float attackRange = 0.0f;
    // Least time between two attacks, in seconds.
    float attackCooldown = 0.0f;

    float Hp() const { return hp; }
    float MoveSpeed() const { return moveSpeed; }
    const DuoInt& Damage() const { return damage; }
    int Gold() const { return gold; }
    float AttackRange() const { return attackRange; }
    float AttackCooldown() const { return attackCooldown; }
};

}  // namespace Korvex::Combat
