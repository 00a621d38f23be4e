/*
 * Takes the art quest from offer to painting. On creation UIQuestArt picks its page from the state
 * saved with the farm, then fills it with the goals or, on the complete page, with the painting.
 * Yes saves the quest as accepted; Confirm on the complete page adds the painting, ends the quest,
 * marks the farm complete and opens UIQuestArtReward. The progress of the goals is worked out
 * afresh by GoalOf whenever an item is filled.
 */
#include "ui/quests/UIQuestArt.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupFactory.h"
#include "engine/resources/Templates.h"
#include "game/contents/ContentQuest.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataProgress.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "shell/translation/ManagerTranslate.h"

REGISTER_COMPONENT(UIQuestArtItem);
REGISTER_COMPONENT(UIQuestArt);
REGISTER_COMPONENT(UIQuestArtReward);

namespace {

// The text is only viewed, not owned, so textKey must point to a literal, as it does in GoalOf.
struct Goal {
    std::string_view textKey;
    int count = 0;
    int maximum = 0;
};

// Whatever is neither SHEEP nor SHEEP_FOLD is taken for the factory goal, so NONE has to be
// filtered out beforehand, as SetQuestList does.
Goal GoalOf(QUEST_ART_TYPE type)
{
    const ContentQuest& quest = Game::Contents().Quest();
    const int pens = Game::Tables().SheepfoldInfo().GetSheepfoldTotalCount();
    // The goal is a full farm: 10 pens holding at most 5 sheep each would make a maximum of 50.
    if (type == QUEST_ART_TYPE::SHEEP)
        return {"Designer09", quest.GetTotalSheepCount(), pens * StructureSheepfold::MaxSheepCount};
    if (type == QUEST_ART_TYPE::SHEEP_FOLD)
        return {"Designer10", quest.GetTotalMaxLevelSheepFold(), pens};
    return {"Designer11", quest.GetFactoryLevel(), Game::Tables().FactoryInfo().GetMaxUpgradeCount()};
}

QUEST_ART_STATE QuestState()
{
    return Game::Farm().GetCurrentMapData()->m_questArtState;
}

int RewardArt()
{
    const TableMapCost* farm = Game::Farm().GetCurrentMapTable();
    // A farm without a table row gives -1 in place of a painting's index.
    return farm ? farm->reward_art : -1;
}

} // namespace

void UIQuestArtItem::SetData(QUEST_ART_TYPE type)
{
    const Goal goal = GoalOf(type);
    m_imgIcon->SetSprite(ResourceLoader::LoadSpriteQuestArtIcon(type));
    SetTextKey(m_textExplain, goal.textKey);
    m_gauge->SetProgress(goal.count, goal.maximum);
    // Comes after SetProgress, so that MAX is the label that remains. Reaching the maximum exactly
    // is enough.
    if (goal.count >= goal.maximum)
        m_gauge->SetLabel("MAX");
}

void UIQuestArt::OnCreate()
{
    BindButton(m_btnClose, {this, &UIQuestArt::CloseSelf});
    BindButton(m_btnNo, {this, &UIQuestArt::CloseSelf});
    BindButton(m_btnYes, {this, &UIQuestArt::OnClickYes});
    BindButton(m_btnConfirm, {this, &UIQuestArt::OnClickConfirm});

    // Every state other than these two lands on the complete page, including END_QUEST, where
    // Confirm merely closes the screen.
    if (QuestState() == QUEST_ART_STATE::ENABLE_QUEST)
        ChangeState(QUEST_SUGGEST);
    else
        ChangeState(QuestState() == QUEST_ART_STATE::ACCEPT_QUEST ? QUEST_ACCEPT : QUEST_COMPLETE);

    // Depends on m_artQuestState, so ChangeState must have run.
    if (m_artQuestState == QUEST_COMPLETE)
        SetArt();
    else
        SetQuestList();
}

void UIQuestArt::ChangeState(QUEST_ART_POPUP_STATE page)
{
    // Indexed by the page, so the order must match QUEST_ART_POPUP_STATE: QUEST_ACCEPT is 1 and
    // takes "Designer12".
    constexpr std::array Lines{"Designer02", "Designer12", "Designer14"};
    m_artQuestState = page;
    SetTextKey(m_textDialog, Lines.at(page));
    SetTextKey(m_textConfirm, page == QUEST_COMPLETE ? "Quest17" : "Normal08");
    m_answers->SetActive(page == QUEST_SUGGEST);
    m_btnConfirm->GetNode()->SetActive(page != QUEST_SUGGEST);
}

void UIQuestArt::SetQuestList()
{
    const TableQuestArt* quest = Game::Tables().ContentsInfo().GetTableQuestArtByMapIndex(Game::Data().GetMapIndex());
    if (!quest)
        return;
    m_transRootItem->SetActive(true);
    for (const QUEST_ART_TYPE goal : quest->GetConditions())
        if (goal != QUEST_ART_TYPE::NONE)
            Templates::Instantiate<UIQuestArtItem>("UI/UIQuestArtItem", m_transRootItem)->SetData(goal);
}

void UIQuestArt::SetArt()
{
    const TableItemArt* art = Game::Progress().GetTableItemArt(RewardArt());
    if (!art)
        return;
    m_painting->SetActive(true);
    m_imgArt->SetSprite(ResourceLoader::LoadSpriteArt(art->index, false));
    // The name is captured by value, so the text can be built again for another language without
    // going back to the table row.
    FollowLanguage({this, [this, name = art->name] { m_textArtName->SetText(Format("<{0}>", Translate(name))); }});
}

void UIQuestArt::OnClickYes()
{
    if (m_artQuestState != QUEST_SUGGEST)
        return;
    Game::Progress().SetQuestArtState(QUEST_ART_STATE::ACCEPT_QUEST);
    // The goals already listed stay as they are, since the offer and the accepted page show the
    // same list.
    ChangeState(QUEST_ACCEPT);
}

void UIQuestArt::OnClickConfirm()
{
    CloseSelf();
    // The page alone is not enough, because it also stands for a quest already ended. Checking the
    // saved state too means that the painting is given once: the first claim sets END_QUEST.
    if (m_artQuestState != QUEST_COMPLETE || QuestState() != QUEST_ART_STATE::COMPLETE_QUEST)
        return;
    Game::Progress().AddArt(RewardArt());
    Game::Progress().SetQuestArtState(QUEST_ART_STATE::END_QUEST);
    Game::Farm().SetMapState(MAP_STATE::COMPLETE);
    OpenUI<UIQuestArtReward>({.useAnimation = false, .alpha = 0.8f});
}

void UIQuestArtReward::OnCreate()
{
    BindButton(m_btnConfirm, {this, &UIQuestArtReward::CloseSelf});
    // Nothing is passed in, so the painting is looked up again from the current farm, which must
    // still be the one that earned it.
    m_imgArt->SetSprite(ResourceLoader::LoadSpriteArt(RewardArt(), false));
}
