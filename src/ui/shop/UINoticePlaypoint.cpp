/*
 * Shows a gem count; both buttons and the back key end in Collect, which closes the popup, passes
 * the count negated to AddStorageGem and then runs the callback given to SetData.
 */
#include "ui/shop/UINoticePlaypoint.h"

#include "game/Game.h"
#include "game/systems/GameSystemDataWallet.h"

REGISTER_COMPONENT(UINoticePlaypoint);

void UINoticePlaypoint::OnCreate()
{
    BindButton(m_btnClose, {this, &UINoticePlaypoint::Collect});
    BindButton(m_btnConfirm, {this, &UINoticePlaypoint::Collect});
}

void UINoticePlaypoint::SetData(int gem, Callback<> onComplete)
{
    m_gem = gem;
    m_onComplete = std::move(onComplete);
    m_textGemCount->SetText(Format("x{0}", gem));
}

void UINoticePlaypoint::Escape()
{
    PlayButtonSound();
    Collect();
}

void UINoticePlaypoint::Collect()
{
    CloseSelf();
    Game::Wallet().AddStorageGem(-m_gem);
    m_onComplete();
}
