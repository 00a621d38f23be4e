/*
 * ManagerUI drives this side of a screen: Initialize takes over the open options, then
 * PlayOpenState starts the "Open" clip. The screen's own Open and Close are ordinary receivers of
 * the two signals, entered first by ResetCallbacks.
 */
#include "shell/screens/BaseUI.h"

#include "engine/animation/Animator.h"
#include "shell/screens/ManagerUI.h"

#include <utility>

namespace {

constexpr std::string_view OpenState = "Open";

} // namespace

BaseUI::BaseUI()
{
    ExposeToClips("OnOpenAnimationEnd", {this, &BaseUI::OnOpenAnimationEnd});
    ResetCallbacks();
}

void BaseUI::CloseSelf()
{
    if (ManagerUI* manager = Managers::UI())
        manager->Close(this);
}

Callback<> BaseUI::TakeOnClose()
{
    // The screen's own Close is taken out of the returned callbacks and put back into the signal,
    // so closing this screen still runs it, and running the returned callback does not.
    const Callback<> ownClose(this, &BaseUI::Close);
    Signal<> added = std::exchange(m_onClose, {});
    added.Remove(ownClose);
    m_onClose.Add(ownClose);
    return [added] { added.Send(); };
}

Animator* BaseUI::GetAnimator() const
{
    return GetNode()->GetComponent<Animator>();
}

void BaseUI::Initialize(const std::type_info& type, Node* parent, const OpenOptions& options)
{
    // The constructor has already filled the signals, so callbacks added before the first
    // Initialize are kept. Only a screen that is set up again loses them.
    if (IsInit())
        ResetCallbacks();
    m_typeUI = &type;
    m_typeLayer = options.layer;
    m_isUseAnimation = options.useAnimation;
    m_isIgnoreEscape = options.isIgnoreEscape;
    m_isUseBackground = options.useBackground;
    // Clear with alpha 0.9 gives black at 0.9; with another colour, alpha is not used.
    m_colorBackground = options.color == Color::Clear() ? Color::Black().WithAlpha(options.alpha) : options.color;

    Node* node = GetNode();
    if (node->GetParent() != parent)
        node->SetParent(parent);
    node->SetScale(1);
    node->MakeRect();
    node->StretchOverParent();
    node->SetActive(true);

    for (Animator* animator : node->GetComponentsInChildren<Animator>())
        animator->SetUnscaledTime(true);
}

void BaseUI::ResetCallbacks()
{
    m_onOpen.RemoveAll();
    m_onOpen.Add({this, &BaseUI::Open});
    m_onClose.RemoveAll();
    m_onClose.Add({this, &BaseUI::Close});
}

void BaseUI::PlayOpenState()
{
    m_isOpening = m_isUseAnimation;
    // Without animation the clip is set to its end, since a template's first state starts by itself.
    if (Animator* animator = GetAnimator(); animator && animator->HasState(OpenState))
        animator->Play(OpenState, m_isUseAnimation ? 0 : 1);
    if (!m_isUseAnimation)
        m_onOpen.Send();
}

void BaseUI::OnOpenAnimationEnd()
{
    // The exchange lets one opening send once, and a screen closed during its clip sends nothing.
    if (std::exchange(m_isOpening, false) && m_isOpen)
        m_onOpen.Send();
}
