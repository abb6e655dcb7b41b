#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/template/menu/LockNotiUI.h"
#include "game/template/progression/EquipmentHeroData.h"
#include "game/template/screens/TalentCardUI.h"

// The talents page: one hero at a time with an Attack and an HP card that buy talent levels.
class TalentsUI : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Label> heroNameText, coinText;
    // Labels the page leaves as authored.
    Engine::Ref<Engine::Ui::Label> hpText, attackText, defenseText;
    // Card 0 Attack, card 1 HP, card 2 Defense (less damage to the base while the hero stands).
    std::array<Engine::Ref<TalentCardUI>, 3> talentCards;
    Engine::Ref<LockNotiUI> lockNotiUI;
    Engine::Ref<Engine::Ui::Button> prevHeroButton, nextHeroButton;
    int32_t currentHeroIndex = 0;
    std::string currentHeroId;
    TemplateSystems::EquipmentHeroRef equipmentHeroDataCur;

    void Setup(const std::string& heroId);
    void UpdateHeroDisplay();
    void UpdateTalentCards();
    void CheckShowLockHeros(const std::string& id);
    void OnUpgradeTalent(const std::string& talentType);
    int32_t GetTalentPrice(int32_t level) const;
    void PrevHero();
    void NextHero();

  protected:
    void OnEnabled() override;

  private:
    void PageTo(int32_t index);
};
