/*
 * Shows a cost and lights one of two pads by comparing the wallet's gems with it, on SetCost and
 * on each gem notice while active. Holding exactly the cost is enough.
 */
#include "ui/shop/GemPrice.h"

#include "game/Game.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/Bindings.h"

REGISTER_COMPONENT(GemPrice);

void GemPrice::OnCreate()
{
    ListenWhileActive(Game::Notice().NoticeChangeGem, this, &GemPrice::OnChangeGem);
}

void GemPrice::SetCost(int cost)
{
    m_cost = cost;
    m_textPrice->SetText(std::to_string(cost));
    OnChangeGem();
}

bool GemPrice::IsAffordable() const
{
    return Game::Wallet().GetGem() >= m_cost;
}

void GemPrice::OnChangeGem()
{
    m_objEnablePad->SetActive(IsAffordable());
    m_objDisablePad->SetActive(!IsAffordable());
}
