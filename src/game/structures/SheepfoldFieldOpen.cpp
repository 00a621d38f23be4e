/*
 * Drives the controls of an open pen. Notices of gold, research points, storage, upgrades and wild
 * sheep lead to small refresh methods that read the pen anew, so the overlay keeps no figures of
 * its own. Taps go the other way: buying a sheep is carried out here, while upgrades are handed to
 * the pen or to a popup. Initialize must supply the pen before any refresh can read it.
 */
#include "game/structures/SheepfoldFieldOpen.h"

#include "core/UtilBigInteger.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupItem.h"
#include "engine/base/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "game/Game.h"
#include "game/contents/ContentAchievement.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "game/units/UnitSheep.h"
#include "game/units/UnitSheepdog.h"
#include "shell/screens/Bindings.h"
#include "shell/screens/ManagerUI.h"
#include "ui/units/UIUnitWildSheep.h"
#include "ui/upgrade/UISheepfoldUpgrade.h"

REGISTER_COMPONENT(SheepfoldFieldOpen);

namespace {

bool HasTamedWildSheep()
{
    return !Game::Save().GetAllWildSheepList(Game::Data().GetMapIndex()).empty();
}

} // namespace

void SheepfoldFieldOpen::Initialize(StructureSheepfold& sheepfold)
{
    SheepfoldField::Initialize(sheepfold);
    m_buttonUpgrade->OnOpenPopup = {this, &SheepfoldFieldOpen::OpenUpgradeUI};
    m_buttonUpgrade->OnQuickUpgrade = {this, &SheepfoldFieldOpen::QuickUpgrade};
    // These two notices belong to the pen, so they can be joined only now that it is known. The
    // game-wide ones are joined in OnCreate.
    ListenWhileActive(sheepfold.NoticeSheepdogSkillState, this, &SheepfoldFieldOpen::RefreshUpgradeInfo);
    ListenWhileActive(sheepfold.NoticeChangeStorageWool, this, &SheepfoldFieldOpen::RefreshStorage);
    m_textSheepfoldIndex->SetText(std::to_string(sheepfold.Index() + 1));
    RefreshAll();
}

void SheepfoldFieldOpen::OnCreate()
{
    BindButton(m_buttonBuySheep, {this, &SheepfoldFieldOpen::OnClickPurchaseSheep});
    // The handler plays the button sound itself, and only when the popup opens, so a tap without
    // tamed sheep stays silent.
    m_buttonWildSheep->OnClick.Add({this, &SheepfoldFieldOpen::OnClickWildSheep});

    GameSystemNotice& notice = Game::Notice();
    ListenWhileActive(notice.NoticeChangeGold, this, &SheepfoldFieldOpen::OnChangeGold);
    ListenWhileActive(notice.NoticeChangeResearchPoint, this, &SheepfoldFieldOpen::OnChangeGold);
    ListenWhileActive(notice.NoticeChangeUpgradeMultiply, this, &SheepfoldFieldOpen::RefreshUpgradeInfo);
    ListenWhileActive(notice.NoticeChangeWildSheepCount, this, &SheepfoldFieldOpen::SetWildSheepButtonState);
}

/// Off screen the overlay hears nothing, so it catches up whenever it is shown.
void SheepfoldFieldOpen::RefreshAll()
{
    // Being enabled also leads here, and that can happen before Initialize has set the pen.
    if (!m_sheepfold)
        return;
    RefreshStorage();
    OnChangeGold();
}

void SheepfoldFieldOpen::OnChangeGold()
{
    // Research points share this handler with gold, so either one renews both the sheep price and
    // the upgrade plan.
    RefreshSheepInfo();
    RefreshUpgradeInfo();
}

void SheepfoldFieldOpen::RefreshStorage()
{
    m_textStorage->SetText(UtilBigInteger::BigIntegerToString(m_sheepfold->GetStorageWool()));
}

void SheepfoldFieldOpen::RefreshUpgradeInfo()
{
    // The plan is worked out afresh each time, since gold, the multiplier and the sheepdog's skill
    // all call for a new one.
    m_buttonUpgrade->Show(m_sheepfold->GetCurrentLevel(), m_sheepfold->PlanUpgrade());
}

void SheepfoldFieldOpen::RefreshSheepInfo()
{
    const bool isFull = m_sheepfold->IsMaxSheepCount();
    // The two buttons take turns: a pen with room sells sheep, a full one offers wild sheep
    // instead. The counter and price are left alone when full, as their button is hidden.
    m_buttonBuySheep->SetActive(!isFull);
    m_buttonWildSheep->SetActive(isFull);
    if (isFull) {
        SetWildSheepButtonState();
        return;
    }
    m_textSheepCounter->SetText(Format("{0} / {1}", m_sheepfold->GetSheepCount(), m_sheepfold->GetMaxSheepCount()));
    m_textSheepCost->SetText(UtilBigInteger::BigIntegerToString(m_sheepfold->GetCostSheep()));
    const bool isAffordable = m_sheepfold->CheckAvailableBuySheep();
    m_buttonBuySheep->SetInteractable(isAffordable);
    m_imageBuySheepPlus->SetActive(isAffordable);
}

void SheepfoldFieldOpen::SetWildSheepButtonState()
{
    m_markWildSheep->SetActive(m_sheepfold->GetData()->m_specialUnitType != GameUnitType::None);
    // Grey is only a look. The button still takes taps, and OnClickWildSheep turns them away by
    // the same test.
    m_buttonWildSheep->GetNode()->GetComponent<Image>()->SetGrey(!HasTamedWildSheep());
}

void SheepfoldFieldOpen::OnClickPurchaseSheep()
{
    // Checked again because the method is public and can be called without the button, whose
    // interactable state would otherwise hold it back.
    if (!m_sheepfold->CheckAvailableBuySheep())
        return;
    NotifyTutorialOfTap();

    // Read before the count goes up, so the player is charged the price that was on show, whatever
    // the new count does to it.
    const BigInteger price = m_sheepfold->GetCostSheep();
    ++m_sheepfold->GetData()->m_sheepCount;
    UnitSheep* sheep = m_sheepfold->CreateSheep();
    sheep->EventState(EventSheepState::Appear);
    // A sheep that joins while a dog is on duty has to be told the skill's present state, or it
    // would miss a skill already under way.
    if (const UnitSheepdog* sheepdog = m_sheepfold->GetSheepdog())
        sheep->EventState(EventSheepState::Skill, {sheepdog->GetSkillState()});

    // The record holds the new count by now, so a refresh set off by the gold notice reads the
    // next sheep's figures.
    Game::Wallet().AddGold(-price);
    Game::Notice().NoticeCreateSheep.SendEventNotice();
    Game::Progress().AddQuestValue(QuestType::Purchase_Sheep, 1);
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::PURCHASE_SHEEP, 1);
    Game::Wallet().GetMapProductPerSecond();
}

void SheepfoldFieldOpen::OnClickWildSheep()
{
    if (!HasTamedWildSheep())
        return;
    PlayButtonSound();
    OpenUI<UIUnitWildSheep>()->SetWildSheepData(m_sheepfold->Index());
}

void SheepfoldFieldOpen::OpenUpgradeUI()
{
    OpenUI<UISheepfoldUpgrade>()->SetUpgradeData(m_sheepfold->Index());
}

void SheepfoldFieldOpen::QuickUpgrade(const UpgradePlan& plan)
{
    // BuyUpgrade only returns the gems earned, and crediting them is left to the caller. Most of
    // the pen's other changes happen inside it.
    if (const int gems = m_sheepfold->BuyUpgrade(plan); gems > 0)
        Game::Wallet().AddGem(gems);
}

Node* SheepfoldFieldOpen::GetButtonUpgrade() const
{
    return m_buttonUpgrade->GetNode();
}

Node* SheepfoldFieldOpen::GetRectTransformButtonBuySheep() const
{
    return m_buttonBuySheep->GetNode();
}

Node* SheepfoldFieldOpen::GetWildSheepPosition() const
{
    return m_buttonWildSheep->GetNode();
}
