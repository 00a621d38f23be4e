#pragma once

#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/worldmap/ResetSummary.h"

// After a reset these three screens follow one another, and the farm stands still until the last has finished.

/// Shows what the reset brought, and hands over its gems.
class UIResetComplete : public BaseUI {
public:
    /// `resetIndex` is 0 for the farm's first reset.
    void SetData(int mapIndex, int resetIndex) { m_summary->SetData(mapIndex, resetIndex, resetIndex + 1); }

private:
    void OnCreate() override;
    void Open() override;
    void Escape() override;

    Wired<ResetSummary> m_summary{this, "m_summary"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
    Wired<Node> m_objParticleComplete{this, "m_objParticleComplete"};
};

/// Presents the current farm's newest medal.
class UICollectBadgeGetMedal : public BaseUI {
private:
    void OnCreate() override;
    void Open() override;
    void Escape() override;

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Image> m_imgMedalStrap{this, "m_imgMedalStrap"};
    Wired<Image> m_imgMedal{this, "m_imgMedal"};
    Wired<Text> m_textLv{this, "m_textLv"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
};

/// Flies a medal to its place, and closes.
class UIEffectGetBadge : public BaseUI {
public:
    /// Between world positions of the interface.
    void SendBadge(Sprite spriteMedal, Vec2 from, Vec2 to, Callback<> onComplete);

private:
    Routine Fly(Vec2 to, Callback<> onComplete);

    Wired<Image> m_imgBadge{this, "m_imgBadge"};
    Wired<Node> m_objParticle{this, "m_objParticle"};
};
