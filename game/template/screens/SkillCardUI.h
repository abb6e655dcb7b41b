#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gameplay/skills/SkillCardData.h"
#include "game/gameplay/ui/UIElemental.h"
#include "game/template/screens/ISkillCardScreen.h"

class MenuGame;
class UIStarCtr;

// One card of the skill-card screen: icon, name, text, the colour of its skill type, the
// element badge of a hero card, the stars of the level already owned and the next star
// blinking. Pressing it plays a short press animation and then learns the card.
class SkillCardUI : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Image> iconImage;
    // The badge that marks a hero card.
    Engine::Ref<Engine::SceneObject> notiImage;
    Engine::Ref<Engine::Ui::Label> nameText;
    Engine::Ref<Engine::Ui::Label> descriptionText;
    Engine::Ref<Engine::Ui::Button> cardButton;
    Engine::Ref<Engine::Ui::Image> backgroundImage;
    std::vector<Engine::Ref<Engine::Ui::Image>> starImages;
    Engine::Ref<Engine::Ui::Image> evoStarImage;
    Engine::Ref<UIElemental> uIElemental;
    // "Strong against Ice" on a card of an element that beats another (may be absent).
    Engine::Ref<Engine::Ui::Label> strongAgainstText;
    SkillCardData cardData;
    Engine::Ref<MenuGame> menuGame;
    // The running blink routine (0: none).
    Engine::RoutineId blinkRoutine = 0;
    int blinkingIndex = -1;
    int starCount = 0;
    bool hadClick = false;
    // Shows the star row: the first starCount of starImages, or the evolved star past five.
    Engine::Ref<UIStarCtr> uIStarCtr;
    // The screen that deals this card, as the card sees it: set by that screen when it is first
    // active, none once it is gone.
    std::function<ISkillCardScreen*()> screen;

    void Setup(const SkillCardData& data, int starCount, MenuGame* mg);
    void StartBlinking(int index);
    void StopBlinking();
    void OnCardClicked();

    static constexpr float kPressScale = 1.1f;
    static constexpr float kPressHalf = 0.1f;  // seconds out, and as many back

  private:
    Engine::Routine Blink(int index);
};
