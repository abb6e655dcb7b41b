/*
 * Pairs a rarity with its rate as a plain value that holds whatever it is given, so a set of rates
 * is balanced by the code that fills it.
 */
#pragma once
#include "game/template/progression/TypeRarity.h"

// A rarity's share of the reward draw, in percent.
class RarityRate {
  public:
    RarityRate() = default;
    RarityRate(TemplateSystems::TypeRarity rarity, float rate) : rarity_(rarity), rate_(rate) {}

    TemplateSystems::TypeRarity Rarity() const { return rarity_; }
    void SetRarity(TemplateSystems::TypeRarity rarity) { rarity_ = rarity; }
    float Rate() const { return rate_; }
    void SetRate(float rate) { rate_ = rate; }

  private:
    TemplateSystems::TypeRarity rarity_ = TemplateSystems::TypeRarity::Common;
    float rate_ = 0.0f;
};
