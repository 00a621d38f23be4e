#pragma once

#include "data/save/SaveEnums.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/collection/SkinView.h"

/// One skin of the list: its bonus and an equip button, or how to earn it.
class UISkinItem : public Component {
public:
    void SetData(const TableSkin& row);

private:
    void OnCreate() override;
    SKIN_TYPE GetSkinType() const;

    Wired<SkinView> m_skinView{this, "m_skinView"};
    Wired<Node> m_objHave{this, "m_objHave"};
    Wired<Text> m_textItemName{this, "m_textItemName"};
    Wired<Text> m_textEffect{this, "m_textEffect"};
    Wired<Button> m_btnEquip{this, "m_btnEquip"};
    Wired<Text> m_textEquip{this, "m_textEquip"};
    Wired<Node> m_objEquipped{this, "m_objEquipped"};
    Wired<Node> m_objNoHave{this, "m_objNoHave"};
    Wired<Text> m_textConditionValue{this, "m_textConditionValue"};
    int m_index = 0;
};

/// Every skin of one kind, from which the player picks the one to use.
class UISkinList : public BaseUI {
public:
    void SetData(SKIN_TYPE type);
    SKIN_TYPE GetSkinType() const { return m_type; }

private:
    void OnCreate() override;
    void OnChangeSkin(SKIN_TYPE type);
    void CreateItem();

    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Text> m_textList{this, "m_textList"};
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
    SKIN_TYPE m_type = SKIN_TYPE::FOOD;
};
