/*
 * Declares one expedition row and the lookup of its box picture, which the reward screen uses as
 * well. The row keeps a shared record and two callbacks from SetData, and its private methods
 * redraw from that record.
 */
#pragma once

#include "core/BaseBehaviour.h"
#include "data/save/SaveEnums.h"
#include "engine/render/Image.h"
#include "engine/render/Shine.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "ui/common/Gauge.h"

#include <memory>

struct DataSaveExpedition;

/// The treasure box of a kind of expedition.
Sprite LoadExpeditionBox(EXPEDITION_TYPE type, bool isOpen);

/// One expedition's row: its box, its state or countdown, and the button that sends or collects it.
class UIExpeditionItem : public BaseBehaviour {
public:
    using Action = Callback<DataSaveExpedition&>;

    // May be called again at any redraw; it replaces the record and both callbacks, and restarts
    // the countdown if the state needs one.
    void SetData(std::shared_ptr<DataSaveExpedition> record, Action actionSendExpedition, Action actionReward);

private:
    void OnCreate() override;
    void SetItem();
    void SetButton(int gemPrice);
    void SetTimer(int tripHours);
    Routine CountDown();

    Wired<Button> m_btnExpedition{this, "m_btnExpedition"};
    // Wired under the button's own name, as is the shine below, so the three members reach
    // different components of one node.
    Wired<Image> m_imgBtnPad{this, "m_btnExpedition"};
    Wired<Shine> m_shinyEffect{this, "m_btnExpedition"};
    Wired<Text> m_textBtnExplain{this, "m_textBtnExplain"};
    Wired<Node> m_objBtnGem{this, "m_objBtnGem"};
    Wired<Text> m_textBtnGemCount{this, "m_textBtnGemCount"};
    Wired<Node> m_objBtnLock{this, "m_objBtnLock"};
    Wired<Node> m_objAlert{this, "m_objAlert"};
    Wired<Node> m_objNoAniAlert{this, "m_objNoAniAlert"};
    Wired<Text> m_textExplain{this, "m_textExplain"};
    Wired<Node> m_textExplainCompelete{this, "m_textExplainCompelete"};
    Wired<Gauge> m_timer{this, "m_timer"};
    Wired<Button> m_btnBox{this, "m_btnBox"};
    Wired<Node> m_objOpenBox{this, "m_objOpenBox"};
    Wired<Image> m_imgBox{this, "m_imgBox"};
    Action m_actionSendExpedition;
    Action m_actionReward;
    // The running CountDown, kept so that the next SetTimer can stop it.
    RoutineHandle m_countdown;
    // Shared ownership keeps the record alive while the countdown and the button handlers read it.
    std::shared_ptr<DataSaveExpedition> m_dataSaveExpedition;
};
