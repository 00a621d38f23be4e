/*
 * Carries what wild visitors share: the walk, the tap area, the gauge and the removal. A tap
 * enters through OnClick, which gives the common response and then calls the subclass's
 * OnClickWildAnimal. Whether taps are taken depends on two flags, taming and reach, which
 * ShowReach applies together.
 */
#include "game/units/wild/WildVisitor.h"

#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "game/contents/ContentWildVisitor.h"
#include "game/effects/WorldEffects.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemPool.h"
#include "game/units/Walk.h"
#include "shell/sound/ManagerSound.h"
#include "ui/main/UIGame.h"

#include <algorithm>

namespace {

constexpr float MoveTime = 3;

} // namespace

void WildVisitor::InitializeVisitor(Animator* figure)
{
    m_animator = figure;
    // The approach is measured from where the node stands now, so it must already be at its
    // starting place; later walks take their pace from this distance.
    m_approachDistance = GetNode()->GetPosition().x - ContentWildVisitor::GetWildAnimalEndPosition().x;
    m_eventTrigger->AddListener({this, &WildVisitor::OnClick});
    SetTaming(false);
}

void WildVisitor::Release()
{
    StopAllRoutines();
    Game::Maker().RemoveWildAnimal(this);
    DestroyNode();
}

void WildVisitor::OnLateUpdate()
{
    if (!m_isTaming)
        return;
    const UIGame* screen = GetUI<UIGame>();
    const auto isCovered = [screen](const Node& node) { return screen && screen->CoversTouchesAt(ScreenRectOf(node)); };
    // The collider and gauge are touched only when the reach changes, not on each frame.
    if (const bool isInReach = !isCovered(*m_eventTrigger->GetNode()); isInReach != m_isInReach)
        ShowReach(isInReach);
    // The title stands above the tap area, so a button may lie on it alone.
    if (m_title)
        m_title->SetActive(m_isInReach && !isCovered(*m_title));
}

void WildVisitor::OnClick()
{
    PlaySound(SoundSFXType::Touch_WildAnimal);
    if (EffectAffection* heart = Game::Pool().GetEffectAffection(m_transformEffect)) {
        // The heart moves to the visitor's parent, so it neither follows the visitor nor goes with
        // its node.
        heart->GetNode()->SetParent(GetNode()->GetParent(), true);
        heart->ShowAffectionEffectStraight();
    }
    if (!m_firstTouch)
        Game::Notice().NoticeChangeUIGameButtonContentAlert.SendEventNotice(ButtonContentType::WildAnimal,
                                                                            ContentNoticeType::Inactive);
    OnClickWildAnimal();
    // Set last, so that OnClickWildAnimal can still tell the first tap through HasBeenTouched.
    m_firstTouch = true;
}

void WildVisitor::SetTaming(bool isTaming)
{
    m_isTaming = isTaming;
    // Reach is not tracked while taming is off, so the last known value is applied until the next
    // late update.
    ShowReach(m_isInReach);
}

void WildVisitor::ShowReach(bool isInReach)
{
    m_isInReach = isInReach;
    m_eventTrigger->SetCollider(m_isTaming && isInReach);
    m_gauge->SetActive(m_isTaming && isInReach);
    if (m_title)
        m_title->SetActive(isInReach);
}

void WildVisitor::SetTamingGauge(float share)
{
    // Shares outside the range are cut to it: 0.125 reads 12.50%, and 1.2 reads 100.00%.
    share = std::clamp(share, 0.0f, 1.0f);
    m_gauge->SetValue(share);
    m_gauge->SetLabel(Format("{0:0.00}%", share * 100));
}

void WildVisitor::SetAnimationState(std::string_view animation)
{
    if (m_animator)
        m_animator->Play(animation);
}

Routine WildVisitor::AnimationMove(float targetX)
{
    Vec3 target = GetNode()->GetPosition();
    const float distance = targetX - target.x;
    target.x = targetX;
    // The scale of 1 faces left, so a target further right mirrors the figure.
    m_root->SetScale(Vec2{distance < 0 ? 1 : -1, 1});
    SetAnimationState("Move");
    co_await WalkWorld(GetNode(), target, WalkSeconds(distance, m_approachDistance, MoveTime));
    // This runs only if the walk finishes; whoever stops the routine midway has to set Idle.
    SetAnimationState("Idle");
}
