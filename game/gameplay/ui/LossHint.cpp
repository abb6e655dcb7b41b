/*
 * Picks one line of advice after a lost run by testing causes in a fixed order and returning at
 * the first that fits. The living heroes are read first, then the chapter's rounds are weighed to
 * find the main element and the one that beats it, and last the stored equipment is checked. The
 * game-over event calls Show, so the run's heroes must still be listed at that moment.
 */
#include "game/gameplay/ui/LossHint.h"

#include <array>

#include "engine/core/Concat.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/gameplay/ui/ElementHint.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"

namespace {

using Korvex::LevelSystem::LevelController;

// The element most of the chapter's zombies have, by the numbers its rounds send; none when
// plain zombies are most.
std::optional<ElementType> ChapterElement() {
    std::array<double, ElementTypeCount> weight{};
    for (const auto& round : LevelController::CurrentChapterData().RoundDatas()) {
        const auto& kinds = round.EnemyEntities();
        // Skipping a round without kinds also keeps the division below from dividing by zero.
        if (kinds.empty()) {
            continue;
        }
        // A round draws its kinds evenly.
        const double each = static_cast<double>(std::max(round.EnemiesAmount(), 1)) /
                            static_cast<double>(kinds.size());
        // A round of 30 enemies with three kinds adds 10 per kind, so two kinds of the same
        // element add 20 to it. A null kind counts under index 0.
        for (const auto& kind : kinds) {
            const auto i = kind ? static_cast<size_t>(kind->elementType) : 0;
            if (i < weight.size()) {
                weight[i] += each;
            }
        }
    }
    size_t best = 0;
    for (size_t i = 1; i < weight.size(); ++i) {
        // The strict comparison lets the lower index win a tie.
        if (weight[i] > weight[best]) {
            best = i;
        }
    }
    if (best == static_cast<size_t>(ElementType::None) || weight[best] <= 0.0) {
        return std::nullopt;
    }
    return static_cast<ElementType>(best);
}

// The element whose shots beat `target`.
std::optional<ElementType> Counter(ElementType target) {
    // StrongAgainst maps an element to the one it beats, so the reverse is found by trial; the
    // first match wins.
    for (int32_t e = 0; e < ElementTypeCount; ++e) {
        if (Utils::StrongAgainst(static_cast<ElementType>(e)) == target) {
            return static_cast<ElementType>(e);
        }
    }
    return std::nullopt;
}

bool ItemsNeverLevelled() {
    const TemplateSystems::DataManager* store = TemplateSystems::DataManager::Instance();
    if (!store) {
        // Without the store nothing is known about the items, so the hint falls through to the
        // general advice.
        return false;
    }
    const auto record = store->HeroEquipmentData().find("0");
    if (record == store->HeroEquipmentData().end() || !record->second) {
        return true;
    }
    for (const auto& [slot, item] : record->second->Equipment) {
        if (item && item->Level > 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string LossHint::ForThisRun() {
    std::vector<ElementType> standing;
    for (const auto& hero : Korvex::PlayerController::LiveCharacters()) {
        // The main hero is left out: a run fought by that hero alone counts as having no summons.
        if (hero && !hero->Object().IsDestroyed() &&
            hero->CharacterType() != Korvex::HeroeType::Main) {
            standing.push_back(hero->Data.elementType);
        }
    }
    if (standing.empty()) {
        return "No hero was summoned. Heroes fight on their own: take hero cards first.";
    }
    if (const auto theme = ChapterElement()) {
        const auto counter = Counter(*theme);
        bool countered = false;
        for (ElementType element : standing) {
            countered = countered || Utils::StrongAgainst(element) == theme;
        }
        if (counter && !countered) {
            return Engine::Concat("Most zombies here are ", ElementHint::Coloured(*theme)) + ". " +
                   ElementHint::Coloured(*counter) + " heroes beat them: summon one.";
        }
    }
    if (ItemsNeverLevelled()) {
        return "Your items were never levelled: level them up under Equipment.";
    }
    return "Talents and the shop make every hero stronger for the next try.";
}

void LossHint::OnFirstActive() {
    UISystems::UIManager::onGameoverSet.Add(this, &LossHint::Show);
    subscribed_ = true;
}

void LossHint::OnDestroyed() {
    // An object destroyed before its first activation has added no handler, so there is none to
    // remove.
    if (subscribed_) {
        UISystems::UIManager::onGameoverSet.Remove(this, &LossHint::Show);
    }
}

void LossHint::Show() {
    if (hintText) {
        hintText->SetText(ForThisRun());
    }
}
