#pragma once

#include "data/tables/TableEnums.h"
#include "engine/base/Args.h"
#include "engine/text/Text.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/RewardedAdButton.h"
#include "ui/common/ShowADCountPanel.h"

/// Offers the band's concert, which speeds the whole farm up for a while, in return for an ad.
class UIEventMusician : public BaseUI {
private:
    void OnCreate() override;
    void EventContents(EventContentType type, bool isOn, const Args& param);
    void StartFeverMode();
    void GiveUp();

    Wired<Text> m_textDescription{this, "m_textDescription"};
    Wired<Text> m_textTimeValue{this, "m_textTimeValue"};
    Wired<Node> m_transformMusicianRoot{this, "m_transformMusicianRoot"};
    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<Button> m_buttonInfo{this, "m_buttonInfo"};
    Wired<RewardedAdButton> m_buttonAD{this, "m_buttonAD"};
    Wired<ShowADCountPanel> m_adCountPanel{this, "m_adCountPanel"};
    bool m_isShowAd = false;
};
