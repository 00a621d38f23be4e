#pragma once

#include "engine/base/Signal.h"

/// The one way in which screens show a rewarded ad. Most use it through a RewardedAdButton.
namespace RewardedAd {

/// An ad is loaded and none is under way.
bool IsReady();
bool IsPlaying();

/// Plays an ad under the cover. When none is ready, does nothing and returns false.
///
/// `onRewarded` runs at most once, before or after `onClosed`; give it a receiver, so that it lapses with its screen.
/// `onClosed` runs once when the cover lifts, also when the ad fails or never answers.
bool Show(Callback<> onRewarded, Callback<> onClosed = {});

} // namespace RewardedAd
