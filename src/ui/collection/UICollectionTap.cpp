/*
 * Drives the bookmark bar that each page of the collection book carries. A page calls Initialized
 * to mark its own tab and hand over a click callback. A tap on another tab either shows how many
 * pens are needed or closes the current page and opens the chosen one, passing the book's close
 * callback along. Alerts come from ContentCollection, at creation and by notice.
 */
#include "ui/collection/UICollectionTap.h"

#include "data/save/DataGroupSave.h"
#include "game/contents/ContentCollection.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "ui/collection/UICollectionArt.h"
#include "ui/collection/UICollectionProduct.h"
#include "ui/collection/UICollectionSheep.h"
#include "ui/collection/UICollectionWarehouse.h"

REGISTER_COMPONENT(CollectionBookmark);
REGISTER_COMPONENT(UICollectionTap);

namespace {

// These numbers only fill the message on a locked tab. The lock itself is read from the saved open
// state, so a change here does not move the point at which a page opens.
constexpr int PensForWarehouse = 30;
constexpr int PensForArt = 3;

bool IsLocked(COLLECT_TYPE type)
{
    if (type == COLLECT_TYPE::WAREHOUSE)
        return !Game::Save().GetOpenContentState(OpenContentType::WAREHOUSE);
    return type == COLLECT_TYPE::ART && !Game::Save().GetOpenContentState(OpenContentType::ART);
}

} // namespace

void CollectionBookmark::SetSelected(bool isSelected)
{
    m_objSelected->SetActive(isSelected);
}

void CollectionBookmark::ShowNotOpen(int pens)
{
    SetTextKey(m_textNotOpen, "Normal58", pens);
    m_animNotOpen->Play("show");
}

BaseUI* UICollectionTap::OpenPage(COLLECT_TYPE type)
{
    const OpenOptions options{.layer = DisplayLayerType::Local_Back, .useAnimation = false};
    switch (type) {
    case COLLECT_TYPE::SHEEP:
        return OpenUI<UICollectionSheep>(options);
    case COLLECT_TYPE::PRODUCT:
        return OpenUI<UICollectionProduct>(options);
    case COLLECT_TYPE::WAREHOUSE:
        return OpenUI<UICollectionWarehouse>(options);
    case COLLECT_TYPE::ART:
        return OpenUI<UICollectionArt>(options);
    case COLLECT_TYPE::MAX:
        break;
    }
    // MAX is no page, so callers must be ready for null.
    return nullptr;
}

void UICollectionTap::OnCreate()
{
    BindButton(m_btnClose, {this, [this] { GetCurrentPopup()->CloseSelf(); }});
    ListenWhileActive(Game::Notice().NoticeChangeAlertCollectTap, this, &UICollectionTap::SetTapAlert);
    for (const COLLECT_TYPE type : EnumValues<COLLECT_TYPE>()) {
        // A type without a wired bookmark, such as MAX may be, is skipped here and in the other
        // methods that look one up.
        CollectionBookmark* tap = m_arrayTap[type];
        if (!tap)
            continue;
        tap->GetButton()->OnClick.Add({this, [this, type] { OnClickTap(type); }});
        SetTapAlert(type, Game::Contents().Collection().GetCollectTapAlertType(type));
        // Locks are drawn once, at creation, whereas OnClickTap asks IsLocked again on each tap.
        if (IsLocked(type))
            tap->ShowLock();
    }
}

void UICollectionTap::Initialized(COLLECT_TYPE type, Callback<COLLECT_TYPE> actionOnClick)
{
    m_currentType = type;
    m_actionOnClick = std::move(actionOnClick);
    for (const COLLECT_TYPE each : EnumValues<COLLECT_TYPE>())
        if (CollectionBookmark* tap = m_arrayTap[each])
            tap->SetSelected(each == type);
    // Opening a page moves its own alert to the state without animation; SetTapAlert still counts
    // that as an alert, since only NONE hides the mark.
    Game::Contents().Collection().ChangeTapAlertState(type, ALERT_STATE::ALERT_NO_ANI);
}

void UICollectionTap::OnClickTap(COLLECT_TYPE type)
{
    if (type == m_currentType)
        return;
    PlayButtonSound();
    if (IsLocked(type)) {
        if (CollectionBookmark* tap = m_arrayTap[type])
            tap->ShowNotOpen(type == COLLECT_TYPE::ART ? PensForArt : PensForWarehouse);
        return;
    }

    // Whoever opened the book hears of it once, when its last page closes.
    const Callback<> onCloseBook = GetCurrentPopup()->TakeOnClose();
    GetCurrentPopup()->CloseSelf();
    if (BaseUI* page = OpenPage(type))
        page->AddOnClose(onCloseBook);
    else
        onCloseBook();
    m_actionOnClick(type);
}

void UICollectionTap::SetTapAlert(COLLECT_TYPE type, ALERT_STATE state)
{
    if (CollectionBookmark* tap = m_arrayTap[type])
        tap->SetAlert(state != ALERT_STATE::NONE);
}

BaseUI* UICollectionTap::GetCurrentPopup() const
{
    return GetNode()->GetComponentInParent<BaseUI>();
}
