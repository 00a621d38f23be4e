/*
 * Offers one of the two stories in its own wording; agreeing accepts it and starts its dialogue,
 * while every other way out just closes the card.
 */
#include "ui/story/UIStorySuggest.h"

#include "game/Game.h"
#include "game/contents/ContentStory.h"
#include "game/systems/GameSystemContents.h"
#include "ui/story/UIDialogue.h"

REGISTER_COMPONENT(UIStorySuggest);

void UIStorySuggest::OnCreate()
{
    BindButton(m_btnYes, {this, &UIStorySuggest::OnClickYes});
    BindButton(m_btnNo, {this, &UIStorySuggest::CloseSelf});
    BindButton(m_btnClose, {this, &UIStorySuggest::CloseSelf});
}

void UIStorySuggest::SetData(bool isOldman)
{
    StoryCard::SetData(isOldman);
    SetTextKey(m_textSuggest, isOldman ? "YesNo00" : "SheepFamily_etc00");
}

void UIStorySuggest::Escape()
{
    PlayButtonSound();
    CloseSelf();
}

void UIStorySuggest::OnClickYes()
{
    if (IsOldman())
        Game::Contents().Story().AcceptOldmanStory();
    else
        Game::Contents().Story().AcceptGirlStory();
    // Comes after accepting, since PlayStory chooses the scene by the saved state.
    UIDialogue::PlayStory(IsOldman());
    CloseSelf();
}
