#pragma once

#include "engine/scene/Wired.h"
#include "engine/widgets/Button.h"
#include "ui/main/NoticeBadge.h"

/// One of the five tabs along the bottom of the main screen.
class TabButton : public Button {
public:
    /// A selected tab lights up, raises its icon and shows its title.
    void SetTabOnClickState(bool isOn);
    void SetIconUpDown(bool isUp);
    /// A locked tab swallows its taps.
    void SetTabLockState(bool isUnlock);

    NoticeBadge& Badge() const { return *m_badge; }

private:
    void OnCreate() override;

    Wired<Node> m_transformLock{this, "m_transformLock"};
    Wired<Node> m_transformIcon{this, "m_transformIcon"};
    Wired<Node> m_selection{this, "m_selection"};
    Wired<NoticeBadge> m_badge{this, "m_badge"};
    Vec2 m_iconRest{0};
};
