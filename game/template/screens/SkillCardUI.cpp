/*
 * Fills one skill card and carries a press through to the learned skill. Setup runs for each deal:
 * it writes texts, colour and stars, restarts or stops the blink, binds the button and resets
 * hadClick and the scale. OnCardClicked first claims the offer's single choice from the dealing
 * screen, then plays the press animation, and only its end calls ExecuteSkillAction. The screen is
 * reached through the screen function each time, so a screen that has gone away yields null
 * instead of a stale pointer.
 */
#include "game/template/screens/SkillCardUI.h"

#include "engine/core/Transform.h"
#include "engine/ui/tween/Tweens.h"
#include "game/gameplay/ui/ElementHint.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/UIStarCtr.h"

using Engine::Ui::Easing;
using Engine::Ui::Tweens;

namespace {
constexpr int kMaxStars = 5;
constexpr int kCardsTutorial = 11;
}  // namespace

// The mg argument is only tested for null; calls to the screen go through host. Without a host the
// card still shows its texts and stars, but no icon is requested and the background turns white.
void SkillCardUI::Setup(const SkillCardData& data, int stars, MenuGame* mg) {
    cardData = data;
    // Its own screen bound itself to the card (menuGame) when it was first active.
    if (!mg) {
        menuGame = nullptr;
    }
    ISkillCardScreen* host = mg && screen ? screen() : nullptr;
    if (nameText) {
        nameText->SetText(data.cardName);
    }
    if (descriptionText) {
        descriptionText->SetText(data.description);
    }
    if (uIElemental) {
        uIElemental->Setup(data.elementType);
    }
    if (strongAgainstText) {
        strongAgainstText->SetText(ElementHint::StrongAgainst(data.elementType));
    }
    if (host) {
        host->LoadIcon(data.cardId, iconImage);
    }

    if (backgroundImage) {
        const ::SkillTypeColors* colors = host ? host->SkillTypeColors() : nullptr;
        // White stands in for a missing colour table only. A table that lacks this skill type
        // returns a colour with all channels 0.
        backgroundImage->SetColor(colors ? colors->GetColor(data.skillType) : glm::vec4(1.0f));
    }
    if (notiImage) {
        notiImage->SetActive(data.skillType == SkillType::SpawnHero);
    }

    starCount = stars;
    // With 2 stars, images 0 and 1 are lit and index 3 blinks; with 5 the row is full and nothing
    // blinks; with 6 the row is hidden and only the evolved star shows.
    if (starCount <= kMaxStars) {
        if (uIStarCtr) {
            uIStarCtr->DisplayStars(starCount, false);
        } else {
            for (size_t i = 0; i < starImages.size(); ++i) {
                if (starImages[i]) {
                    starImages[i]->Object().SetActive(static_cast<int>(i) < starCount);
                }
            }
        }
        // The star after the next one blinks, as the cards always did: a new skill blinks
        // star 1, and a card at four stars blinks a sixth star only where there is one.
        if (starCount <= kMaxStars - 1) {
            StartBlinking(starCount + 1);
        } else {
            StopBlinking();
        }
        if (evoStarImage) {
            evoStarImage->Object().SetActive(false);
        }
    } else {
        StopBlinking();
        for (const auto& star : starImages) {
            if (star) {
                star->Object().SetActive(false);
            }
        }
        if (evoStarImage) {
            evoStarImage->Object().SetActive(true);
        }
    }

    if (cardButton) {
        Engine::Ref<SkillCardUI> self(this);
        // Assigned rather than added because Setup runs again on every deal, and one press must
        // call OnCardClicked once.
        cardButton->Clicked().Assign([self] {
            if (self) {
                self->OnCardClicked();
            }
        });
    }
    Object().SetActive(true);
    hadClick = false;
    // A card dealt again stands at its own size, whatever a press left.
    Tweens::Kill(GetTransform());
    // The tween has to be gone before this line, or its next step would overwrite the scale.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

// Stopping first keeps at most one blink routine per card. The index may lie past the last image:
// with five images, index 5 is stored here but Blink returns at once.
void SkillCardUI::StartBlinking(int index) {
    StopBlinking();
    blinkingIndex = index;
    blinkRoutine = StartRoutine(Blink(index));
}

void SkillCardUI::StopBlinking() {
    if (blinkRoutine != 0) {
        StopRoutine(blinkRoutine);
        blinkRoutine = 0;
    }
    // The routine can be cut off while its star is lit, so the star is switched off here. The
    // range test covers an index that StartBlinking stored without having an image for it.
    if (blinkingIndex != -1) {
        if (blinkingIndex >= 0 && static_cast<size_t>(blinkingIndex) < starImages.size() &&
            starImages[static_cast<size_t>(blinkingIndex)]) {
            starImages[static_cast<size_t>(blinkingIndex)]->Object().SetActive(false);
        }
        blinkingIndex = -1;
    }
}

Engine::Routine SkillCardUI::Blink(int index) {
    // Checked once, before the loop, so starImages must not shrink while a blink runs.
    if (index < 0 || static_cast<size_t>(index) >= starImages.size()) {
        co_return;
    }
    while (true) {
        // The image is fetched anew after each wait because it may have been destroyed meanwhile.
        // One full blink lasts a second, half lit and half dark.
        if (Engine::Ui::Image* star = starImages[static_cast<size_t>(index)].Get()) {
            star->Object().SetActive(true);
        }
        co_await Engine::WaitSeconds(0.5);
        if (Engine::Ui::Image* star = starImages[static_cast<size_t>(index)].Get()) {
            star->Object().SetActive(false);
        }
        co_await Engine::WaitSeconds(0.5);
    }
}

void SkillCardUI::OnCardClicked() {
    // hadClick stops a second press of this card, while TakeChoice stops a press of another card
    // from the same offer. A refused card leaves hadClick false.
    if (hadClick) {
        return;
    }
    // One choice per offer: a second card pressed during the first one's press animation
    // teaches nothing.
    ISkillCardScreen* host = screen ? screen() : nullptr;
    if (host && !host->TakeChoice()) {
        return;
    }
    hadClick = true;
    if (Audio_Manager* audio = Audio_Manager::instance) {
        audio->play("Click");
    }
    // What this press learns is the card as it is now, whatever deals it again meanwhile.
    const SkillCardData picked = cardData;
    Engine::Transform& transform = GetTransform();
    Tweens::Kill(transform);
    // The scale goes from 1 to 1.1 and back in 0.1 s each, so the skill is learned about 0.2 s
    // after the press. The end callback holds copies of the screen function and the card data, not
    // this card, and looks the screen up only then.
    Tweens::Sequence()
        .Then(Tweens::Scale(transform, kPressScale, kPressHalf).SetEase(Easing::OutSine))
        .Then(Tweens::Scale(transform, 1.0f, kPressHalf).SetEase(Easing::InSine))
        .SetTarget(&transform)
        .OnDone([dealer = screen, picked] {
            if (ISkillCardScreen* live = dealer ? dealer() : nullptr) {
                live->ExecuteSkillAction(picked);
            }
        });
    if (UISystems::UIManager* screens = UISystems::UIManager::Instance()) {
        screens->CloseTutorial(kCardsTutorial);
    }
}
