#pragma once

#include "engine/widgets/ScrollView.h"
#include "shell/screens/BaseUI.h"
#include "ui/worldmap/UIWorldMapFarm.h"

/// The islands of the current world, from which the player opens farms, moves between them and resets them.
class UIWorldMap : public BaseUI {
public:
    /// Null when this world does not have that farm.
    UIWorldMapFarm* GetFarmItemByMapIndex(int mapIndex) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Escape() override;

    void SetData();
    void MoveToStage(const UIWorldMapFarm& farm);
    void CallbackClickFarm(const DataSaveMap& saveMap);
    void MoveToFarm(int mapIndex);
    void CallbackChangeMapState(const DataSaveMap& saveMap);
    void RefreshFarm(int mapIndex);
    void CheckEnableReset();
    void CheckNoticeReset();

    Wired<ScrollView> m_scrollview{this, "m_scrollview"};
    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<Button> m_btnReset{this, "m_btnReset"};
    Wired<Shine> m_buttonEffect{this, "m_btnReset"};
    Wired<Node> m_animResetAlert{this, "m_animResetAlert"};
    WiredList<UIWorldMapFarm> m_arrayFarms{this, "m_arrayFarms"};
    /// Whether a farm other than the current one can pay for a reset.
    bool m_isAnyEnableReset = false;
};

/// Says that the current farm is complete, and leads on to the world map.
class UICompleteMap : public BaseUI {
private:
    void OnCreate() override;
    void Escape() override;
    void SetTranslate();
    void ShowWorldMap();

    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Image> m_imgTheme{this, "m_imgTheme"};
    Wired<Text> m_textExplain{this, "m_textExplain"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
};
