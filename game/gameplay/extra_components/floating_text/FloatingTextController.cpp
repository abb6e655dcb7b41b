/*
 * Keeps one pool per floating text style and hands out activated texts from it. Inititalise makes
 * this component the live controller, builds the pools and links each name's hash to the style's
 * index. The static spawn calls go through that live controller: hash, index, style, pool, then
 * Activate on the copy. Until Inititalise has run, and after the live controller is destroyed,
 * spawning returns null.
 */
#include "game/gameplay/extra_components/floating_text/FloatingTextController.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/gameplay/extra_components/pool_manager/PoolSettings.h"
#include "game/gameplay/floating_text/DamageNumbers.h"

namespace Korvex {

void FloatingTextController::Inititalise() {
    floatingTextController = this;
    // The links are rebuilt from scratch, so a repeated call does not report its own earlier
    // styles as duplicates. Existing pools are kept.
    floatingTextLink.clear();
    for (size_t i = 0; i < floatingTextCases.size(); ++i) {
        FloatingTextCase& style = floatingTextCases[i];
        if (!style.floatingTextPool) {
            style.floatingTextPool =
                std::make_shared<PoolGeneric<FloatingTextBaseBehaviour>>(PoolSettings(
                    style.floatingTextBehaviour.Name(), style.floatingTextBehaviour, 1, true));
        }
        // The first style with a given hash wins and a later one cannot be reached through the
        // link. Two different names whose hashes coincide as int end up here as well.
        if (!floatingTextLink.emplace(GetHash(style.name), i).second) {
            Engine::Log::Error("[Floating Text]: Style " + style.name + " is already registered!");
        }
    }
}

void FloatingTextController::OnDestroyed() {
    // Another controller may have taken over since; only the live one clears the pointer, so the
    // newcomer stays reachable.
    if (floatingTextController == this) {
        floatingTextController = nullptr;
    }
}

int FloatingTextController::GetHash(std::string_view name) {
    // The cast can drop the upper bits of the hash. std::hash promises equal results only within
    // one run of the program, so these values must not be saved or authored in content.
    return static_cast<int>(std::hash<std::string_view>{}(name));
}

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(std::string_view name,
                                                                     std::string_view text,
                                                                     glm::vec3 position,
                                                                     glm::quat rotation,
                                                                     float scale) {
    return SpawnFloatingText(GetHash(name), text, position, rotation, scale);
}

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(
    int hash, std::string_view text, glm::vec3 position, glm::quat rotation, float scale) {
    if (!floatingTextController) {
        return nullptr;
    }
    auto it = floatingTextController->floatingTextLink.find(hash);
    if (it == floatingTextController->floatingTextLink.end()) {
        return nullptr;
    }
    FloatingTextCase& style = floatingTextController->floatingTextCases[it->second];
    if (!style.floatingTextPool) {
        return nullptr;
    }
    FloatingTextBaseBehaviour* behaviour = style.floatingTextPool->GetPooledComponent(
        PooledObjectSettings(true, false).SetPosition(position).SetRotation(rotation));
    if (behaviour) {
        behaviour->Activate(text, scale);
    }
    return behaviour;
}

void FloatingTextController::Unload() {
    // Damage numbers are cleared separately and before the controller check, so they go even when
    // no controller is live.
    if (DamageNumbers* numbers = DamageNumbers::Instance()) {
        numbers->Clear();
    }
    if (!floatingTextController) {
        return;
    }
    for (FloatingTextCase& style : floatingTextController->floatingTextCases) {
        if (style.floatingTextPool) {
            style.floatingTextPool->ReturnToPoolEverything(true);
        }
    }
}

const Engine::ProcessReset FloatingTextController::processReset_("Korvex::FloatingTextController",
                                                                 Engine::ProcessReset::Stage::Users,
                                                                 [] {
                                                                     floatingTextController =
                                                                         nullptr;
                                                                 });

}  // namespace Korvex
