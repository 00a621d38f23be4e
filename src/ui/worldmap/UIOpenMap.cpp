/*
 * Runs the two popups that follow the opening of a farm, first the announcement and then the
 * boost. The base class keeps the farm's table row and handles the buttons, while the subclasses
 * supply the content and the step taken on leaving. Leaving the first opens the second with the
 * same row, and the second ends the chain.
 */
#include "ui/worldmap/UIOpenMap.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupMap.h"
#include "game/Game.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"

REGISTER_COMPONENT(UIOpenMap);
REGISTER_COMPONENT(UIOpenMapReward);

void FarmOpeningPopup::OnCreate()
{
    m_btnClose->OnClick.Add({this, &FarmOpeningPopup::Escape});
    m_btnConfirm->OnClick.Add({this, &FarmOpeningPopup::Escape});
    FollowLanguage({this, &FarmOpeningPopup::Refresh});
}

void FarmOpeningPopup::SetData(const TableMapCost& tableMap)
{
    // Only the address is kept, so the row has to outlive the popup.
    m_tableMap = &tableMap;
    Refresh();
}

void FarmOpeningPopup::Refresh()
{
    // A language callback that comes before SetData finds no farm and shows nothing.
    if (m_tableMap)
        Show(*m_tableMap);
}

void FarmOpeningPopup::Escape()
{
    CloseSelf();
    if (m_tableMap)
        Confirm(*m_tableMap);
}

void UIOpenMap::Show(const TableMapCost& tableMap)
{
    const std::string name = Translate(tableMap.name);
    m_imgMapIcon->SetSprite(ResourceLoader::LoadIconMap(tableMap.icon));
    m_textMapName->SetText(name);
    m_textExplain->SetText(Format("{0}\n{1}", Translate("Collection_badge02"), Translate("Normal49", name)));
}

void UIOpenMap::Confirm(const TableMapCost& tableMap)
{
    PlaySound(SoundSFXType::TransformComplete);
    OpenUI<UIOpenMapReward>()->SetData(tableMap);
}

void UIOpenMapReward::Show(const TableMapCost& tableMap)
{
    m_commonBoost->SetData(Game::Tables().ItemInfo().GetItemBoostInfo(tableMap.open_reward_boost));
    m_textExplain->SetText(Translate("Normal51", Translate(tableMap.name)));
}

void UIOpenMapReward::Confirm(const TableMapCost& /*tableMap*/)
{
    PlayButtonSound();
}
