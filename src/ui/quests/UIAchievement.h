#pragma once

#include "data/tables/ContentsRows.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/Gauge.h"

#include <memory>

struct DataSaveAchievement;

/// One achievement: how far its next target is, and the button that claims its gems.
class UIAchievementItem : public BaseBehaviour {
public:
    void SetData(const TableAchievement& achievement);

private:
    void OnCreate() override;

    /// Null once every target has been claimed.
    const TableAchievementTarget* GetTarget() const;
    bool IsClaimable() const;
    void SetAchievementData();
    void OnChangeAchievement(int achieveIndex);
    void OnClickReward();

    Wired<Image> m_imageIcon{this, "m_imageIcon"};
    Wired<Text> m_textLv{this, "m_textLv"};
    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<Text> m_textExplain{this, "m_textExplain"};
    Wired<Gauge> m_gauge{this, "m_gauge"};
    Wired<Button> m_btnReward{this, "m_btnReward"};
    Wired<Node> m_transGem{this, "m_transGem"};
    Wired<Text> m_textGemCount{this, "m_textGemCount"};
    Wired<Node> m_objEnable{this, "m_objEnable"};
    Wired<Node> m_objComplte{this, "m_objComplte"};
    TableAchievement m_tableAchievement;
    std::shared_ptr<DataSaveAchievement> m_saveAchievement;
};

/// Lists the current farm's achievements.
class UIAchievement : public BaseUI {
    void OnCreate() override;

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
};
