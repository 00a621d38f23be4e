#pragma once

#include "shell/screens/BaseUI.h"
#include "ui/common/Crossing.h"
#include "ui/expedition/UIExpeditionItem.h"
#include "ui/expedition/UIExpeditionPerson.h"

/// The ship that goes on expeditions, over a row for each kind. Its parts for each kind are found by the kind.
class UIExpedition : public BaseUI {
public:
    /// Redraws everything from the records. `isAnimate` lets the sailors of new trips make their entrance.
    void SetData(bool isAnimate);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ChangeExpedition() { SetData(true); }
    void ShowCrew(const DataSaveExpedition& record, bool isAnimate);
    void SetMove(bool isMove);
    void ApplyMove();
    void CallbackSendExpedition(DataSaveExpedition& record);
    void CallbackRewardExpedition(DataSaveExpedition& record);

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Button> m_btnGuide{this, "m_btnGuide"};
    /// The water and the island.
    WiredList<Animator> m_arrayAnimMove{this, "m_arrayAnimMove"};
    WiredKeyed<Node, EXPEDITION_TYPE> m_arrayObjHead{this, "m_arrayObjHead"};
    WiredKeyed<Node, EXPEDITION_TYPE> m_arrayObjLock{this, "m_arrayObjLock"};
    WiredKeyed<UIExpeditionPerson, EXPEDITION_TYPE> m_arrayPerson{this, "m_arrayPerson"};
    WiredKeyed<Crossing, EXPEDITION_TYPE> m_arrayBirds{this, "m_arrayBirds"};
    Wired<Crossing> m_shark{this, "m_shark"};
    WiredKeyed<UIExpeditionItem, EXPEDITION_TYPE> m_arrayExpeditionItems{this, "m_arrayExpeditionItems"};
    bool m_isMove = false;
};

/// The captain's welcome, on the first visit.
class UIExpeditionGuide : public BaseUI {
private:
    void OnCreate() override { BindButton(m_btnClose, {this, &UIExpeditionGuide::CloseSelf}); }

    Wired<Button> m_btnClose{this, "m_btnClose"};
};
