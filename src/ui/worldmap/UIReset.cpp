/*
 * Offers one farm's reset and carries it out when confirmed. SetData loads the farm and fills the
 * panel, and the gold notice keeps the button in step with what the farm can pay.
 */
#include "ui/worldmap/UIReset.h"

#include "core/UtilBigInteger.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "ui/worldmap/FarmReset.h"
#include "ui/worldmap/UIResetList.h"

REGISTER_COMPONENT(UIReset);

void UIReset::OnCreate()
{
    BindButton(m_btnClose, {this, &UIReset::CloseSelf});
    BindButton(m_btnReset, {this, &UIReset::OnClickReset});
    ListenWhileActive(Game::Notice().NoticeChangeGold, this, &UIReset::OnChangeGold);
}

void UIReset::SetData(int mapIndex, int resetCount)
{
    m_farm = Game::Farm().GetMapData(mapIndex);
    m_summary->SetData(mapIndex, resetCount, resetCount);
    if (m_farm)
        m_textCost->SetText(UtilBigInteger::BigIntegerToString(FarmReset::PriceFor(*m_farm)));
    // Sets the button without waiting for a gold notice; a farm that was not found leaves it
    // disabled.
    OnChangeGold();
}

void UIReset::OnChangeGold()
{
    m_btnReset->SetInteractable(m_farm && FarmReset::IsAffordable(*m_farm));
}

void UIReset::OnClickReset()
{
    if (!m_farm || !FarmReset::IsAffordable(*m_farm))
        return;
    CloseSelf();
    CloseUI<UIResetList>();
    FarmReset::Perform(*m_farm);
}
