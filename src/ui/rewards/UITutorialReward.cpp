/*
 * Shows the tutorial's gem reward and, on OK or the back key, advances the tutorial, pays the gems
 * through an effect and wakes the alerts. The amount is read once on creation and used for both
 * the text and the payment.
 */
#include "ui/rewards/UITutorialReward.h"

#include "data/ManagerData.h"
#include "game/Game.h"
#include "game/contents/ContentDailyAd.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/sound/ManagerSound.h"
#include "ui/common/UIEffectWealth.h"

#include <algorithm>

REGISTER_COMPONENT(UITutorialReward);

namespace {

constexpr int GemsPerIcon = 2;
constexpr int MostIcons = 30;
/// The gems rise only a little above their picture before they fly home.
constexpr Spread GemSpread{-1, 1, 0, 0.75f};

} // namespace

void UITutorialReward::OnCreate()
{
    PlaySound(SoundSFXType::TransformComplete);
    m_buttonOk->OnClick.Add({this, &UITutorialReward::OnClickOk});
    const auto& rewards = Game::Tables().ItemInfo().GetContentsRewardInfo(RewardContentsType::Tutorial_Reward);
    // With no row in the table the reward is 0 rather than a read from an empty list.
    m_rewardCount = rewards.empty() ? 0 : rewards.front().reward_count;
    m_textRewardCount->SetText(Format("{0}", m_rewardCount));
}

void UITutorialReward::OnClickOk()
{
    // A second press while the popup is closing must not advance the tutorial or pay again.
    if (!IsOpen())
        return;
    PlayButtonSound();
    Game::Progress().SetNextTutorialState();
    // One icon stands for 2 gems, up to 30 icons: 50 gems fly as 25 icons, and 100 as 30.
    UIEffectWealth::ShowGemEffect(m_rewardCount, {.count = std::min(m_rewardCount / GemsPerIcon, MostIcons),
                                                  .start = m_rectTransformGem->GetPosition(),
                                                  .spread = GemSpread});
    SendAlertEvent();
    CloseSelf();
}

// Needs no popup, being static. The daily ad badge depends on whether a reward is left today.
void UITutorialReward::SendAlertEvent()
{
    GameSystemNotice& notice = Game::Notice();
    notice.NoticeChangeAdsRandomBoost.SendEventNotice();
    notice.NoticeChangeAlertCollectSheep.SendEventNotice();
    notice.NoticeChangeDailyBonus.SendEventNotice();
    const bool hasDailyAd = Game::Contents().DailyAD().CheckHasReward();
    notice.NoticeChangeUIGameButtonContentAlert.SendEventNotice(
        ButtonContentType::DailyAd, hasDailyAd ? ContentNoticeType::Active_NoAnimation : ContentNoticeType::Inactive);
}
