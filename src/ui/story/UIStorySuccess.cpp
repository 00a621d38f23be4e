/*
 * Presents the goal of the story's current chapter, either a painting or an animated sheep, and on
 * confirming starts that story's dialogue. SetData chooses between the two and puts the other
 * away, so the popup can be filled again for either story. The chapter is looked up at that
 * moment, so SetData has to run while the finished chapter is still the current one.
 */
#include "ui/story/UIStorySuccess.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupSheep.h"
#include "game/Game.h"
#include "game/contents/ContentStory.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "shell/resources/ResourceLoader.h"
#include "ui/story/UIDialogue.h"

REGISTER_COMPONENT(UIStorySuccess);

void UIStorySuccess::OnCreate()
{
    BindButton(m_btnConfirm, {this, &UIStorySuccess::OnClickConfirm});
}

void UIStorySuccess::SetData(bool isOldman)
{
    m_isOldman = isOldman;
    m_painting->SetActive(isOldman);
    m_transRootSheep->DestroyChildren();
    if (isOldman)
        ShowPainting();
    else
        ShowSheep();
    SetTextKey(m_textExplain, isOldman ? "YesNo03" : "SheepFamily_Random07");
}

void UIStorySuccess::ShowPainting()
{
    const TableStoryOldman* chapter = Game::Contents().Story().GetCurrentOldmanTable();
    // Without a chapter or its art, the icon and name are left as they were.
    const TableItemArt* art = chapter ? Game::Progress().GetTableItemArt(chapter->target) : nullptr;
    if (!art)
        return;
    m_imgIcon->SetSprite(ResourceLoader::LoadSpriteArt(art->index, false));
    SetTextKey(m_textName, art->name);
}

void UIStorySuccess::ShowSheep()
{
    const TableStoryGirl* chapter = Game::Contents().Story().GetCurrntGirlTable();
    if (!chapter)
        return;
    const auto type = static_cast<SheepType>(chapter->sheep_index);
    if (Animator* model = ResourceLoader::LoadUISheepAnimation(type, m_transRootSheep))
        model->Play("Idle_Full");
    // Looked up apart from the model, so the name appears even if the model fails to load.
    if (const TableSheep* sheep = Game::Tables().SheepInfo().GetSheepInfo(type))
        SetTextKey(m_textName, sheep->name);
}

void UIStorySuccess::OnClickConfirm()
{
    CloseSelf();
    UIDialogue::PlayStory(m_isOldman);
}
