/*
 * Stores a badge's look, hides or shows its node and picks the matching clip, at once if visible
 * or from OnEnable later.
 */
#include "ui/main/NoticeBadge.h"

#include "engine/animation/Animator.h"
#include "game/systems/GameSystemDataProgress.h"

REGISTER_COMPONENT(NoticeBadge);

void NoticeBadge::SetLook(ContentNoticeType look)
{
    // A look asked for during the tutorial is dropped, not postponed; it has to be set again
    // afterwards.
    m_look = Game::Progress().CheckTutorialProgress() ? ContentNoticeType::Inactive : look;
    SetActive(m_look != ContentNoticeType::Inactive);
    if (IsActiveInHierarchy())
        Animate();
}

void NoticeBadge::Show(bool isNotice)
{
    SetLook(isNotice ? ContentNoticeType::Active_NoAnimation : ContentNoticeType::Inactive);
}

void NoticeBadge::Calm()
{
    if (GetLook() == ContentNoticeType::Active_WithAnimation)
        SetLook(ContentNoticeType::Active_NoAnimation);
}

void NoticeBadge::Animate()
{
    GetNode()->GetComponent<Animator>()->Play(m_look == ContentNoticeType::Active_WithAnimation ? "Notice" : "None");
}
