/*
 * Drives one skin kind's cell in the warehouse, from upgrade through waiting to completion. Button
 * taps go to ContentSkin, and its state notice brings the cell back to Refresh, which redraws
 * everything from the saved skin and its table rows. While an upgrade runs, a routine updates the
 * clock, the gauge and the gem price. Completion plays an effect that holds back the new name
 * through a flag shared with Refresh.
 */
#include "ui/collection/UICollectionWarehouseItem.h"

#include "game/contents/ContentSkin.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/sound/ManagerSound.h"
#include "ui/collection/UISkinList.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(UICollectionWarehouseItem);

namespace {

using enum SKIN_STATE;

constexpr double TickSeconds = 0.3;
constexpr double SpoolSeconds = 1;
constexpr double NameSwellSeconds = 0.25;
constexpr double SparkleSeconds = 1;

ContentSkin& Skins()
{
    return Game::Contents().Skin();
}

std::string_view UpgradeKey(SKIN_STATE state)
{
    // The states other than MAX and UPGREADE share the last key. COMPLETE is among them, but
    // Refresh makes the label transparent in that state.
    if (state == MAX)
        return "SheepFamily_etc01";
    return state == UPGREADE ? "Werehouse07" : "Werehouse06";
}

} // namespace

void UICollectionWarehouseItem::OnCreate()
{
    BindButton(m_btnChange, {this, &UICollectionWarehouseItem::OnClickChangeItem});
    BindButton(m_btnUpgrade, {this, [this] { Skins().UpgradeSkin(m_skinType); }});
    BindButton(m_btnComplete, {this, &UICollectionWarehouseItem::OnClickComplete});
    BindButton(m_btnGemComplete, {this, [this] { Skins().ForceUpgradeComplete(m_skinType); }});
    m_btnReduceTimeAds->OnRewarded.Add({this, &UICollectionWarehouseItem::OnAdRewarded});
    Listen();
}

void UICollectionWarehouseItem::Listen()
{
    GameSystemNotice& notice = Game::Notice();
    ListenWhileActive(notice.NoticeChangeWarehousePoint, this, &UICollectionWarehouseItem::OnChangePoint);
    ListenWhileActive(notice.NoticeChangeSkinState, this, &UICollectionWarehouseItem::OnChangeState);
    ListenWhileActive(notice.NoticeChangeGem, this, &UICollectionWarehouseItem::OnChangeGem);
    FollowLanguage({this, &UICollectionWarehouseItem::ShowName});
}

void UICollectionWarehouseItem::SetData(SKIN_TYPE type)
{
    // Must be set before Refresh, since each lookup of skin, row and price goes by this type.
    m_skinType = type;
    const SkinKind& kind = SkinKind::Of(type);
    SetTextKey(m_textTitle, kind.title);
    SetTextKey(m_textEffectName, kind.effectName);
    // The minutes are passed as a negative number, so the text reads as time taken off.
    SetTextKey(m_textAdsReduceTime, "Normal13", -ContentSkin::MinutesSavedPerAd);
    m_imgEffectIcon->SetSprite(Sprite::Load(kind.effectIcon));
    Refresh();
}

std::shared_ptr<DataSaveSkin> UICollectionWarehouseItem::GetSkin() const
{
    return Skins().GetCurrentSaveSkin(m_skinType);
}

void UICollectionWarehouseItem::OnChangeState(SKIN_TYPE type)
{
    if (type == m_skinType)
        Refresh();
}

void UICollectionWarehouseItem::Refresh()
{
    const auto skin = GetSkin();
    const TableSkin* row = Skins().GetCurrentTableSkin(m_skinType);
    const TableSkinUpgrade* level = Skins().GetTableSkinUpgrade(skin->lv);
    // Without a table row for the skin or its level nothing is redrawn, and a running countdown is
    // left alone.
    if (!row || !level)
        return;

    m_skinView->Show(m_skinType, *row);
    // During the completion effect the name belongs to ShowCompleteEffect, which changes it at the
    // right moment.
    if (!m_isPlayingCompleteEffect)
        ShowName();
    m_textEffectValue->SetText(Format("{0}%", level->Effect));
    m_textUpgradePoint->SetText(std::to_string(level->Point));
    SetTextKey(m_textUpgrade, UpgradeKey(skin->state));
    m_textUpgrade->GetNode()->SetOpacity(skin->state == COMPLETE ? 0 : 1);
    ShowButtons(*skin);

    // The old countdown is stopped before the gauge is reset, so that two routines never write to
    // the same gauge. Outside an upgrade the label keeps the full duration of the level; during
    // one, ChangeTime replaces it with the time left.
    m_countdown.Stop();
    m_gaugeTime->SetActive(skin->state != MAX);
    m_gaugeTime->ShowBar(skin->state == UPGREADE);
    m_gaugeTime->SetValue(0);
    m_gaugeTime->SetLabel(FormatClock(TimeSpan::FromMinutes(level->Time)));
    if (skin->state == UPGREADE)
        m_countdown = StartRoutine(ChangeTime(level->Time));
}

void UICollectionWarehouseItem::ShowName()
{
    if (const TableSkin* row = Skins().GetCurrentTableSkin(m_skinType))
        m_textItemName->SetText(FormatSkinName(*row, GetSkin()->lv));
}

void UICollectionWarehouseItem::ShowButtons(const DataSaveSkin& skin)
{
    // The skin list can be opened only when no upgrade is running or waiting to be collected.
    m_btnChange->SetInteractable(skin.state == OPEN || skin.state == MAX);
    m_btnUpgrade->SetActive(skin.state == OPEN);
    m_btnComplete->SetActive(skin.state == COMPLETE);
    m_objMax->SetActive(skin.state == MAX);
    m_btnGemComplete->SetActive(skin.state == UPGREADE);
    m_btnReduceTimeAds->SetActive(skin.state == UPGREADE);

    // Once the ads of a cycle are used up, the ad button becomes unavailable and the wait timer
    // starts from the saved time.
    const bool isWaitingForAds = skin.adsCount >= ContentSkin::AdsPerCycle;
    m_btnReduceTimeAds->SetAvailable(!isWaitingForAds);
    m_waitAdsTime->SetActive(isWaitingForAds);
    if (isWaitingForAds)
        m_waitAdsTime->Start(skin.waitAdsTime);
    // Sets whether the upgrade button can be pressed, which depends on ContentSkin's check and not
    // only on the state shown here.
    OnChangePoint();
}

void UICollectionWarehouseItem::OnChangePoint()
{
    const bool canUpgrade = Skins().CanUpgradeSkin(m_skinType);
    m_btnUpgrade->SetInteractable(canUpgrade);
    m_shinyEffect->SetEnabled(canUpgrade);
}

void UICollectionWarehouseItem::OnChangeGem()
{
    const int price = Skins().GetForceUpgradeCost(m_skinType);
    m_textGemCount->SetText(std::to_string(price));
    m_btnGemComplete->SetInteractable(Game::Wallet().GetGem() >= price);
}

/// Only shows the time: ContentSkin's timer ends the upgrade.
Routine UICollectionWarehouseItem::ChangeTime(int totalMinutes)
{
    while (true) {
        const TimeSpan remaining = GetSkin()->completeTime - DateTime::Now();
        m_gaugeTime->SetLabel(FormatClock(remaining));
        // The bar fills as the time runs down: with 15 of 60 minutes left it stands at 1 - 15 / 60
        // = 0.75. The skin is fetched anew on each tick, so time saved by an ad shows at the next
        // one.
        m_gaugeTime->SetValue(static_cast<float>(1 - remaining.TotalMinutes() / totalMinutes));
        // The label promises a fixed saving, so it is hidden when less time than that remains or
        // when the cycle's ads are used up.
        m_textAdsReduceTime->SetActive(remaining.TotalMinutes() >= ContentSkin::MinutesSavedPerAd &&
                                       GetSkin()->adsCount < ContentSkin::AdsPerCycle);
        // Refreshes the price and the gem button on each tick as well, not only when the gem total
        // changes.
        OnChangeGem();
        // Counts real seconds, in keeping with the completion time, which is compared with the
        // clock.
        co_await RealSeconds(TickSeconds);
    }
}

void UICollectionWarehouseItem::OnClickChangeItem()
{
    if (auto* list = OpenUI<UISkinList>())
        list->SetData(m_skinType);
}

void UICollectionWarehouseItem::OnClickComplete()
{
    // The effect starts before the upgrade is completed, so that a Refresh set off by the
    // completion finds the flag set and leaves the name alone. In the opposite order the new level
    // would appear before the spool has turned.
    StartRoutine(ShowCompleteEffect());
    Skins().CompleteUpgradeSkin(m_skinType);
}

void UICollectionWarehouseItem::OnAdRewarded()
{
    Skins().ReduceUpgradeTimeByAds(m_skinType);
    AnalyticsManager::Instance()->ShowAds(ADS_CATEGORY::TimeReduce, ADS_PLACE::WarehouseMake);
}

/// The name keeps its old level until the spool has done its work.
Routine UICollectionWarehouseItem::ShowCompleteEffect()
{
    m_isPlayingCompleteEffect = true;
    m_objComplete->SetActive(true);
    co_await Seconds(SpoolSeconds);
    m_animNameEffect->Play("scale");
    co_await Seconds(NameSwellSeconds);
    PlaySound(SoundSFXType::ChestGetItem);
    m_objParticle->SetActive(true);
    ShowName();
    co_await Seconds(NameSwellSeconds);
    m_isPlayingCompleteEffect = false;
    m_objComplete->SetActive(false);
    // Refresh may have skipped the name while the flag was set, so it is written once more now
    // that the flag is clear.
    ShowName();
    co_await Seconds(SparkleSeconds);
    m_objParticle->SetActive(false);
}
