/*
 * Declares the reset list and the item it repeats for each farm. The list only creates the items;
 * each item holds its own farm's save and keeps its button and income text up to date.
 */
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Shine.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/StarSlotList.h"

#include <memory>

struct DataSaveMap;

/// Lists every farm of the game with what its next reset costs.
class UIResetList : public BaseUI {
private:
    void OnCreate() override;

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
};

/// One farm of the reset list.
class UIResetListItem : public BaseBehaviour {
public:
    // Also binds the button and registers the callbacks; the list calls it once, right after
    // creating the item.
    void SetData(int mapIndex);

private:
    void CheckButtonState();
    void SetTranslate();
    void OnClickReset();

    Wired<Image> m_imgIcon{this, "m_imgIcon"};
    Wired<Text> m_textName{this, "m_textName"};
    Wired<StarSlotList> m_stars{this, "m_stars"};
    Wired<Text> m_textIncome{this, "m_textIncome"};
    Wired<Button> m_btn{this, "m_btn"};
    // Wired to the same name as m_btn, as the shine belongs to the button itself.
    Wired<Shine> m_buttonEffect{this, "m_btn"};
    Wired<Node> m_objEnableReset{this, "m_objEnableReset"};
    Wired<Node> m_objMaxReset{this, "m_objMaxReset"};
    Wired<Text> m_textCurrentLevel{this, "m_textCurrentLevel"};
    Wired<Text> m_textNextLevel{this, "m_textNextLevel"};
    Wired<Text> m_textResetPrice{this, "m_textResetPrice"};
    // Set by SetData, and needed by the three private methods, which do not test it for null.
    std::shared_ptr<DataSaveMap> m_saveMapData;
};
