/*
 * Redraws the ship screen from the saved expedition records, both when the screen is enabled and
 * when a change notice arrives while it is active. SetData gives each kind's record to its row and
 * its crew, then tells SetMove whether a trip is under way, which decides if the scenery moves.
 * Taps on a row come back through the two callbacks, which send a trip or collect it.
 */
#include "ui/expedition/UIExpedition.h"

#include "game/contents/ContentExpedition.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UINoticePopup.h"
#include "ui/expedition/UIExpeditionReward.h"

REGISTER_COMPONENT(UIExpedition);
REGISTER_COMPONENT(UIExpeditionGuide);

namespace {

/// Every kind of trip, without the closing MAX.
std::vector<EXPEDITION_TYPE> Kinds()
{
    std::vector<EXPEDITION_TYPE> kinds = EnumValues<EXPEDITION_TYPE>();
    std::erase(kinds, EXPEDITION_TYPE::MAX);
    return kinds;
}

} // namespace

void UIExpedition::OnCreate()
{
    BindButton(m_btnClose, {this, &UIExpedition::CloseSelf});
    BindButton(m_btnGuide, [] {
        UINoticePopup::Show({.contents = Translate("Expedition18"), .title = Translate("Expedition00")});
    });
    ListenWhileActive(Game::Notice().NoticeChangeExpedition, this, &UIExpedition::ChangeExpedition);
    for (const EXPEDITION_TYPE type : Kinds())
        m_arrayPerson[type]->SetData(type);
}

void UIExpedition::OnEnable()
{
    // Puts the animators in step with the last known m_isMove at once, before SetData may start
    // the delayed departure.
    ApplyMove();
    SetData(false);
    // A frame later, so that the guide lies on top of this screen.
    if (!Game::Contents().Expedition().IsShownExpeditionGuide())
        After(0, [] { OpenUI<UIExpeditionGuide>({.useAnimation = false}); });
}

void UIExpedition::SetData(bool isAnimate)
{
    bool isMove = false;
    for (const EXPEDITION_TYPE type : Kinds()) {
        // A kind without a record is skipped, so its row and crew stay as they were.
        const auto record = Game::Progress().GetDataSaveExpedition(type);
        if (!record)
            continue;
        m_arrayExpeditionItems[type]->SetData(record, {this, &UIExpedition::CallbackSendExpedition},
                                              {this, &UIExpedition::CallbackRewardExpedition});
        ShowCrew(*record, isAnimate);
        isMove = isMove || record->m_state == EXPEDITION_STATE::EXPEDITING;
    }
    SetMove(isMove);
}

void UIExpedition::ShowCrew(const DataSaveExpedition& record, bool isAnimate)
{
    const EXPEDITION_TYPE type = record.m_type;
    if (!m_arrayPerson[type])
        return;
    const bool isAtSea = record.m_state == EXPEDITION_STATE::EXPEDITING;
    if (isAtSea)
        m_arrayPerson[type]->Show(isAnimate);
    else
        m_arrayPerson[type]->Hide();
    m_arrayObjHead[type]->SetActive(isAtSea);
    m_arrayObjLock[type]->SetActive(record.m_state == EXPEDITION_STATE::CLOSE);
    m_arrayBirds[type]->SetRepeating(isAtSea);
    // There is one shark for the whole screen, so it follows this kind's trip alone.
    if (record.m_type == EXPEDITION_TYPE::EXPEDITION_GEM_50)
        m_shark->SetRepeating(isAtSea);
}

void UIExpedition::SetMove(bool isMove)
{
    constexpr double CastOffSeconds = 1;
    // std::exchange stores the new value and returns the old one, so just the change from still to
    // moving waits a second. ApplyMove reads m_isMove when it runs, so a trip that ends within
    // that second does not set the scenery going.
    if (std::exchange(m_isMove, isMove) != isMove && isMove)
        After(CastOffSeconds, {this, &UIExpedition::ApplyMove});
    else
        ApplyMove();
}

void UIExpedition::ApplyMove()
{
    for (const auto& animator : m_arrayAnimMove)
        animator->SetEnabled(m_isMove);
}

void UIExpedition::CallbackSendExpedition(DataSaveExpedition& record)
{
    // The row has one button for both jobs, so a trip that is back is collected here and not sent
    // again.
    if (record.m_state == EXPEDITION_STATE::COMEPLTE)
        CallbackRewardExpedition(record);
    else
        Game::Contents().Expedition().SendExpedition(record);
}

void UIExpedition::CallbackRewardExpedition(DataSaveExpedition& record)
{
    // The box on a row can be tapped in other states too, and such a tap does nothing.
    if (record.m_state != EXPEDITION_STATE::COMEPLTE)
        return;
    // The reward screen reads the reward list in its SetData and grants nothing itself, so this
    // call has to come first.
    Game::Contents().Expedition().RewardExpedition(record);
    OpenUI<UIExpeditionReward>()->SetData(record.m_type);
}
