#pragma once

#include "engine/scene/Component.h"
#include "game/systems/NoticeEnums.h"

/// The "!" on a tab or a side button of the main screen. None shows while the tutorial runs.
class NoticeBadge : public Component {
public:
    /// Inactive while it is not to be seen.
    ContentNoticeType GetLook() const { return IsActiveInHierarchy() ? m_look : ContentNoticeType::Inactive; }
    void SetLook(ContentNoticeType look);
    /// Still when `isNotice`, else hidden.
    void Show(bool isNotice);
    /// Stops a badge that is calling for attention, and leaves any other as it is.
    void Calm();

private:
    void OnEnable() override { Animate(); }
    void Animate();

    ContentNoticeType m_look = ContentNoticeType::Inactive;
};
