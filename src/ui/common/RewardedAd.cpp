/*
 * Shows a rewarded ad beneath a UIBlack cover. An open cover is itself the record that an ad is
 * under way, so IsReady and IsPlaying keep no flag of their own.
 */
#include "ui/common/RewardedAd.h"

#include "shell/screens/ManagerUI.h"
#include "shell/services/AdManager.h"
#include "ui/common/UIBlack.h"

#include <memory>

bool RewardedAd::IsReady()
{
    return AdManager::Instance()->GetRewardState() == REWARD_AD_STATE::LOAD_SUCCESS && !IsPlaying();
}

bool RewardedAd::IsPlaying()
{
    return GetUI<UIBlack>() != nullptr;
}

bool RewardedAd::Show(Callback<> onRewarded, Callback<> onClosed)
{
    auto* cover = IsReady() ? OpenUI<UIBlack>({.layer = DisplayLayerType::Top, .useAnimation = false}) : nullptr;
    if (!cover)
        return false;
    cover->AddOnClose(std::move(onClosed));

    // The cover can already have closed itself by the time this runs, hence the check.
    const auto liftCover = [cover] {
        if (cover->IsOpen())
            cover->CloseSelf();
    };
    // Copies of this lambda share one stored callback, which is emptied before it runs, so a
    // second call finds nothing to pay.
    const auto payOnce = [unpaid = std::make_shared<Callback<>>(std::move(onRewarded))] {
        std::exchange(*unpaid, {})();
    };
    AdManager::Instance()->ShowReward(REWARD_AD_TYPE::NORMAL, {}, {cover, liftCover}, payOnce);
    return true;
}
