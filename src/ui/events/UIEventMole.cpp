/*
 * Fixes the mole's gold as the screen is created, ends the event once a reward is chosen, and
 * resets the mole index after the coins have flown.
 */
#include "ui/events/UIEventMole.h"

#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemContents.h"

REGISTER_COMPONENT(UIEventMole);

void UIEventMole::OnCreate()
{
    EventGoldPopup::OnCreate();
    SetData(EventContentType::EventMole);
}

void UIEventMole::RewardResult(bool isMultiple)
{
    ContentGameEvent::SendEventEnd(EventContentType::EventMole);
    EventGoldPopup::RewardResult(isMultiple);
}

void UIEventMole::Release()
{
    Game::Contents().GameEvent().ResetEventMoleIndex();
    CloseSelf();
}
