/*
 * Builds the list of farms with the level, income and price of each one's reset. The list makes
 * one item for each row of the map table, and the item fills itself from that row and the farm's
 * save. A click on an item opens UIReset for its farm. Limit, price and income come from
 * FarmReset, as they do in that popup, so both show the same terms.
 */
#include "ui/worldmap/UIResetList.h"

#include "core/UtilBigInteger.h"
#include "data/ManagerData.h"
#include "engine/resources/Templates.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/worldmap/FarmReset.h"
#include "ui/worldmap/UIReset.h"

REGISTER_COMPONENT(UIResetList);
REGISTER_COMPONENT(UIResetListItem);

void UIResetList::OnCreate()
{
    BindButton(m_btnClose, {this, &UIResetList::CloseSelf});
    for (const TableMapCost& farm : Game::Tables().MapInfo().GetTableMapCosts())
        Templates::Instantiate<UIResetListItem>("UI/UIResetListItem", m_transRootItem)->SetData(farm.index);
}

void UIResetListItem::SetData(int mapIndex)
{
    const TableMapCost* row = Game::Farm().GetMapTable(mapIndex);
    m_saveMapData = Game::Farm().GetMapData(mapIndex);
    // Without both a table row and a save, the item keeps its template's content and gets no
    // handlers.
    if (!row || !m_saveMapData)
        return;

    const int resetCount = m_saveMapData->GetResetCount();
    const bool isAtLimit = FarmReset::IsAtLimit(*m_saveMapData);
    m_imgIcon->SetSprite(ResourceLoader::LoadIconMap(row->icon));
    SetTextKey(m_textName, row->name);
    m_stars->SetData(resetCount);
    m_objMaxReset->SetActive(isAtLimit);
    m_objEnableReset->SetActive(!isAtLimit);
    m_textCurrentLevel->SetText(Format("Lv{0}", resetCount));
    // A farm with 2 resets done reads Lv2 and Lv3.
    m_textNextLevel->SetText(Format("Lv{0}", resetCount + 1));
    m_textResetPrice->SetText(UtilBigInteger::BigIntegerToString(FarmReset::PriceFor(*m_saveMapData)));
    CheckButtonState();

    // The handlers use m_saveMapData unchecked, so they are bound only after the test above.
    BindButton(m_btn, {this, &UIResetListItem::OnClickReset});
    FollowLanguage({this, &UIResetListItem::SetTranslate});
    // Items of other farms keep the button state set above.
    if (mapIndex == Game::Data().GetMapIndex())
        ListenWhileActive(Game::Notice().NoticeChangeGold, this, &UIResetListItem::CheckButtonState);
}

void UIResetListItem::CheckButtonState()
{
    const bool isAffordable = FarmReset::IsAffordable(*m_saveMapData);
    m_btn->SetInteractable(isAffordable);
    m_buttonEffect->SetEnabled(isAffordable);
}

void UIResetListItem::SetTranslate()
{
    // This is the income the farm has now, not the one after the next reset, so a farm never reset
    // shows 100%.
    const int percent = FarmReset::IncomePercentAfter(m_saveMapData->GetResetCount());
    m_textIncome->SetText(Format("{0} <color=#EF1F71>{1}%</color>", Translate("Boost21"), percent));
}

void UIResetListItem::OnClickReset()
{
    OpenUI<UIReset>({.alpha = 0.9f})->SetData(m_saveMapData->m_index, m_saveMapData->GetResetCount());
}
