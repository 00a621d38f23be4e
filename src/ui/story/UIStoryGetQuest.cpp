#include "ui/story/UIStoryGetQuest.h"

#include "game/Game.h"
#include "game/contents/ContentStory.h"
#include "game/systems/GameSystemContents.h"

REGISTER_COMPONENT(UIStoryGetQuest);

void UIStoryGetQuest::OnCreate()
{
    BindButton(m_btnConfirm, {this, &UIStoryGetQuest::OnClickConfirm});
}

void UIStoryGetQuest::OnClickConfirm()
{
    // The player may own the painting already. A sheep can only be caught once its chapter has begun.
    Game::Contents().Story().CheckSuccessOldmanStory();
    CloseSelf();
}
