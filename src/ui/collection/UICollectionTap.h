#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "game/systems/NoticeEnums.h"

class BaseUI;

/// One bookmark of the collection book.
class CollectionBookmark : public Component {
public:
    Button* GetButton() const { return GetNode()->GetComponent<Button>(); }
    void SetSelected(bool isSelected);
    void SetAlert(bool isAlert) { m_objAlert->SetActive(isAlert); }
    void ShowLock() { m_objLock->SetActive(true); }
    /// Says for a moment how many pens open the page.
    void ShowNotOpen(int pens);

private:
    Wired<Node> m_objSelected{this, "m_objSelected"};
    Wired<Node> m_objAlert{this, "m_objAlert"};
    Wired<Node> m_objLock{this, "m_objLock"};
    Wired<Animator> m_animNotOpen{this, "m_animNotOpen"};
    Wired<Text> m_textNotOpen{this, "m_textNotOpen"};
};

/// The tabs and the close button of the collection book. Each page is a screen of its own, whose root is a
/// `<CollectionBook>` with this bar as `m_collectionTap`.
class UICollectionTap : public Component {
public:
    static BaseUI* OpenPage(COLLECT_TYPE type);

    /// A page says which one it is. `actionOnClick` runs once another page has taken its place.
    void Initialized(COLLECT_TYPE type, Callback<COLLECT_TYPE> actionOnClick = {});

private:
    void OnCreate() override;
    void OnClickTap(COLLECT_TYPE type);
    void SetTapAlert(COLLECT_TYPE type, ALERT_STATE state);
    BaseUI* GetCurrentPopup() const;

    Wired<Button> m_btnClose{this, "m_btnClose"};
    WiredKeyed<CollectionBookmark, COLLECT_TYPE> m_arrayTap{this, "m_arrayTap"};
    COLLECT_TYPE m_currentType = COLLECT_TYPE::MAX;
    Callback<COLLECT_TYPE> m_actionOnClick;
};
