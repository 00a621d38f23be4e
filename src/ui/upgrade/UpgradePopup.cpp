/*
 * Drives the popup that shows what an upgrade costs and brings, and buys it, for the factory or a
 * pen. Derived popups supply the level, plan, reward and purchase, and the code here puts them on
 * screen. Fill redraws both the upgrade and the reward, while a change of gold or of the multiple
 * redraws the upgrade alone. The gauge remembers its last share, so that a drop reveals a passed
 * milestone.
 */
#include "ui/upgrade/UpgradePopup.h"

#include "core/UtilBigInteger.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/ObjectStructure.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UIEffectWealth.h"

#include <algorithm>

REGISTER_COMPONENT(UpgradeStat);

namespace {

constexpr const char* AtMaximum = "Max";
constexpr int MostFlyingGems = 30;
constexpr double FullGaugeSeconds = 0.25;
/// Lets the tutorial hand the close button back first.
constexpr double TutorialCloseDelay = 0.05;

} // namespace

void UpgradeStat::Show(std::string value, std::string gain)
{
    m_textValue->SetText(std::move(value));
    // Tested before the next line moves the text away.
    m_textGain->SetActive(!gain.empty());
    m_textGain->SetText(std::move(gain));
}

void UpgradeStat::ShowAmount(const BigInteger& now, const BigInteger* upgraded)
{
    Show(UtilBigInteger::BigIntegerToString(now),
         upgraded ? "+" + UtilBigInteger::BigIntegerToString(*upgraded - now) : "");
}

void UpgradeStat::ShowSeconds(float now, const float* upgraded)
{
    // Subtracted the other way round from amounts, since an upgrade shortens times: 2.5 down to
    // 2.25 gives "-0.25s".
    std::string gain = upgraded ? Format("{0:0.##}", now - *upgraded) : "0";
    // Levels that shorten a time by less than the shown hundredth promise nothing, rather than "-0s".
    Show(Format("{0:0.##}s", now), gain == "0" || gain == "-0" ? "" : "-" + gain + "s");
}

void UpgradePopup::OnCreate()
{
    BindButton(m_buttonClose, {this, &UpgradePopup::OnClickClose});
    BindButton(m_buttonPrevious, {this, [this] { MoveToSheepfold(false); }});
    BindButton(m_buttonNext, {this, [this] { MoveToSheepfold(true); }});
    // A tap and a long press share one handler, which plays the button sound itself once it
    // accepts them.
    m_buttonUpgrade->OnClick.Add({this, &UpgradePopup::OnClickUpgrade});
    m_buttonLongUpgrade->OnLongClick.Add({this, &UpgradePopup::OnClickUpgrade});
    m_tabsMultiple->OnSelected.Add({this, &UpgradePopup::OnClickTab});
    // OnClickTab ignores the tab that is already saved, so this selection cannot start a redraw
    // before the derived popup has its structure.
    m_tabsMultiple->Select(GetMultiple());
    ListenWhileActive(Game::Notice().NoticeChangeGold, this, &UpgradePopup::RefreshUpgradeInfo);
}

void UpgradePopup::Fill()
{
    RefreshUpgradeInfo();
    RefreshRewardLevelInfo();
}

// The factory has its own saved tab, and the pens share another. This is the index of a tab; the
// number of levels comes from the plan.
int UpgradePopup::GetMultiple() const
{
    const UserEnvironmentGameOption& option = Game::Data().GameOption();
    return m_type == GameStructureType::Factory ? option.GetFactoryMultiple() : option.GetSheepfoldMultiple();
}

void UpgradePopup::OnClickTab(int index)
{
    if (index == GetMultiple())
        return;
    if (m_type == GameStructureType::Factory)
        Game::Data().GameOption().SetFactoryMultiple(index);
    else
        Game::Data().GameOption().SetSheepfoldMultiple(index);
    // Plan takes no multiple, so the choice has to be saved before this call can show it.
    RefreshUpgradeInfo();
    Game::Notice().NoticeChangeUpgradeMultiply.SendEventNotice(m_type);
}

void UpgradePopup::OnClickUpgrade()
{
    if (m_isTutorial)
        return;
    PlayButtonSound();
    m_animatorUpgradeEffect->Play("Normal");
    // Once an upgrade is tapped during the tutorial, the check at the top turns further taps away.
    // The flag is read before the tutorial hears of the tap, which may move it on.
    m_isTutorial = Game::Progress().CheckTutorialProgress();
    NotifyTutorialOfTap();

    // Planned afresh, since a skill's discount may have ended since the price was shown.
    if (const int gems = Buy(Plan()); gems > 0) {
        // The number of flying icons is capped, not the amount: 45 gems are passed as 45 but fly
        // as 30.
        UIEffectWealth::ShowGemEffect(
            gems, {.count = std::min(gems, MostFlyingGems), .start = m_imageReward->GetNode()->GetPosition()});
    }
    // Runs even if nothing was bought, so an outdated price is put right.
    Fill();
}

void UpgradePopup::OnClickClose()
{
    if (!Game::Progress().CheckTutorialProgress()) {
        CloseSelf();
        return;
    }
    NotifyTutorialOfTap();
    After(TutorialCloseDelay, {this, &UpgradePopup::CloseSelf});
}

void UpgradePopup::RefreshUpgradeInfo()
{
    // Planned once, so that the stats, the label, the cost and the button agree. At level 12 a
    // plan of 10 levels compares with level 22.
    const UpgradePlan plan = Plan();
    const bool isAtMaximum = plan.IsAtMaximum();
    m_textTitle->SetText(Format("{0} <size=50><color=#F8D300>{1}</color></size>", Translate(m_titleKey), GetLevel()));
    ShowStats(isAtMaximum ? std::nullopt : std::optional(GetLevel() + plan.levels));

    m_textLevel->SetText(isAtMaximum ? AtMaximum : Format("{0} x{1}", Translate("SheepPen02"), plan.levels));
    m_rowCost->SetActive(!isAtMaximum);
    m_textCost->SetText(UtilBigInteger::BigIntegerToString(plan.cost));
    m_buttonUpgrade->SetInteractable(plan.IsAffordable(Game::Wallet().GetGold()));
}

void UpgradePopup::RefreshRewardLevelInfo()
{
    const std::optional<Milestone> next = NextMilestone();
    m_textNextReward->SetActive(next.has_value());
    m_boardReward->SetActive(next.has_value());
    m_gaugeReward->SetLabel(next ? "" : AtMaximum);
    if (!next) {
        // Zero also resets the remembered share, so for the factory the last milestone still gets
        // its full gauge.
        MoveGauge(0);
        return;
    }
    m_textNextReward->SetText(Format("{0} : {1}", Translate(next->isWorker ? "Factory01" : "SheepPen06"), next->level));
    m_imageReward->SetSprite(Sprite::Load(next->isWorker ? "Main/worker" : "Icons/Common/gem"));
    m_textRewardCount->SetText(next->isWorker ? "" : Format("+{0}", next->gems));
    // Level 17 between 10 and 20 gives 0.7. The casts prevent an integer division, which would
    // give 0, and the milestone must lie above the previous one.
    MoveGauge(static_cast<float>(GetLevel() - next->previousLevel) /
              static_cast<float>(next->level - next->previousLevel));
}

/// The factory's gauge shows full for a moment before it starts over.
void UpgradePopup::MoveGauge(float share)
{
    // Stores the new share and compares it with the old one in a single step: 0.9 followed by 0.1
    // starts over.
    const bool startsOver = share < std::exchange(m_gaugeShare, share);
    if (startsOver && m_type == GameStructureType::Factory)
        ReplaceRoutine(m_fullGauge, ShowFullGauge());
    else if (!m_fullGauge.IsRunning())
        m_gaugeReward->SetValue(share);
}

Routine UpgradePopup::ShowFullGauge()
{
    m_gaugeReward->SetValue(1);
    co_await Seconds(FullGaugeSeconds);
    // Read after the wait, so a share that arrived in the meantime is the one shown.
    m_gaugeReward->SetValue(m_gaugeShare);
}
