#include "game/template/screens/MenuGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/SpriteLoader.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/core/Vibration_Manager.h"
#include "game/template/screens/IconRequestTag.h"
#include "game/template/screens/SkillCardUI.h"

using Korvex::AbilityType;
using Korvex::SkillManager;
using UISystems::UIManager;

namespace {
// The tutorial step that points at the cards.
constexpr int kCardsTutorial = 11;
}  // namespace

void MenuGame::OnFirstActive() {
    // Its cards reach it through what they ask of a card screen, for as long as it lives.
    const Engine::Ref<MenuGame> self(this);
    for (const Engine::Ref<SkillCardUI>& card : skillCardUIs) {
        if (card) {
            card->menuGame = self;
            card->screen = [self]() -> ISkillCardScreen* { return self.Get(); };
        }
    }
    UIManager::onMenuGameSet.Add(this, &MenuGame::InitUI);
    // A level starts through retry (from the menu or an end screen) or, on the very first
    // launch, through the load: the level's picks start empty either way.
    UIManager::onRetryButtonPressed.Add(this, &MenuGame::ClearSelectedSkills);
    UIManager::onLoadGame.Add(this, &MenuGame::ClearSelectedSkills);
}

void MenuGame::OnDestroyed() {
    UIManager::onMenuGameSet.Remove(this, &MenuGame::InitUI);
    UIManager::onRetryButtonPressed.Remove(this, &MenuGame::ClearSelectedSkills);
    UIManager::onLoadGame.Remove(this, &MenuGame::ClearSelectedSkills);
}

void MenuGame::InitUI() {
    UpdateSkillCardsUI();
    ShowLearnedIcons(AbilityType::Hero, imageIconHeros);
    ShowLearnedIcons(AbilityType::Passive, imageIconSkills);
}

void MenuGame::UpdateSkillCardsUI() {
    shown_.clear();
    choiceTaken_ = false;
    if (SkillManager::IsInstanceValid()) {
        shown_ = SkillManager::Instance()->GetAvailableSkillCards();
    }
    for (size_t i = 0; i < skillCardUIs.size(); ++i) {
        SkillCardUI* card = skillCardUIs[i].Get();
        if (!card) {
            continue;
        }
        if (i < shown_.size()) {
            card->Setup(shown_[i], shown_[i].starCount, this);
        } else {
            card->StopBlinking();
            card->Object().SetActive(false);
        }
    }
    UIManager* screens = UIManager::Instance();
    if (!shown_.empty()) {
        if (screens) {
            screens->SetTutorial(kCardsTutorial);
        }
        return;
    }
    {
        // Both pools are empty: a screen with no card would have no way out.
        Engine::Log::Warning("[Skill Cards] No skill to offer at this level-up: back to play");
        if (screens) {
            screens->CloseMenu();
        }
    }
}

void MenuGame::ShowLearnedIcons(AbilityType type,
                                const std::vector<Engine::Ref<Engine::Ui::Image>>& slots) {
    std::vector<std::string> ids;
    if (SkillManager::IsInstanceValid()) {
        for (const Korvex::SkillSpec* learned :
             SkillManager::Instance()->GetListSkillWithType(type)) {
            ids.push_back(learned->skillData->Id);
        }
    }
    // As many icons as there are slots: a seventh learned skill has no place to show.
    for (size_t i = 0; i < slots.size(); ++i) {
        Engine::Ui::Image* slot = slots[i].Get();
        if (!slot) {
            continue;
        }
        if (i < ids.size()) {
            LoadIcon(ids[i], slots[i]);
        } else {
            // A load still running for this slot must not show it again.
            IconRequestTag::Next(slot->Object());
            slot->Object().SetActive(false);
        }
    }
}

bool MenuGame::TakeChoice() {
    if (choiceTaken_) {
        return false;
    }
    choiceTaken_ = true;
    return true;
}

void MenuGame::ExecuteSkillAction(const SkillCardData& data) {
    if (SkillManager::IsInstanceValid()) {
        SkillManager::Instance()->LearnSkill(data.cardId);
    }
    ++skillCardCounts[data.cardId];
    if (std::find(selectedSkills.begin(), selectedSkills.end(), data.cardId) ==
        selectedSkills.end()) {
        selectedSkills.push_back(data.cardId);
    }
    if (UIManager* screens = UIManager::Instance()) {
        screens->CloseTutorial(kCardsTutorial);
        screens->CloseMenu();
    }
    if (Vibration_Manager* vibration = Vibration_Manager::instance) {
        vibration->Vibrate(Engine::HapticType::LightImpact);
    }
}

void MenuGame::SetAction(SkillType type, SkillAction action) {
    skillActions[type] = std::move(action);
}

int MenuGame::GetSkillCardCount(const std::string& cardId) const {
    const auto it = skillCardCounts.find(cardId);
    return it == skillCardCounts.end() ? 0 : it->second;
}

void MenuGame::ClearSelectedSkills() {
    selectedSkills.clear();
    skillCardCounts.clear();
}

void MenuGame::LoadIcon(const std::string& id, Engine::Ref<Engine::Ui::Image> image) {
    // The image may already be gone (a row of a list rebuilt in the same frame).
    if (!image) {
        return;
    }
    const uint64_t tag = IconRequestTag::Next(image->Object());
    StartRoutine(LoadIconInto("icons/" + id + ".png", image.Get(), tag));
}

Engine::Routine MenuGame::LoadIconInto(std::string address, Engine::Ui::Image* target,
                                       uint64_t tag) {
    // Taken in the first step, which runs inside StartRoutine while the image surely lives: the
    // browser's compiler drops a reference too many from a coroutine's by-value Ref parameter.
    const Engine::Ref<Engine::Ui::Image> image(target);
    Engine::Task<Engine::SpriteRef> load;
    if (iconSource) {
        load = iconSource(address);
    } else {
        load = Engine::SpriteLoader::Load(address);
    }
    const Engine::SpriteRef sprite = co_await load;
    // Gone meanwhile, or a newer request for the same image was made: that one shows.
    if (image && IconRequestTag::IsLatest(image->Object(), tag)) {
        UIManager::ShowLoadedIcon(*image, sprite, address);
    }
}
