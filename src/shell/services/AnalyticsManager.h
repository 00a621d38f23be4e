/*
 * Declares one reporting method for each kind of player event, so callers pass enums and numbers
 * and never write event ids themselves. The class keeps no state of its own, and the methods
 * return nothing, so a caller can't learn whether a report was sent.
 */
#pragma once

#include "data/AnalyticsEnums.h"
#include "data/save/SaveEnums.h"
#include "shell/services/Facade.h"

#include <string>

/// Reports what the player does. Nothing in the game depends on a report arriving.
class AnalyticsManager : public Facade<AnalyticsManager> {
public:
    // Marks a currency that has no numbered variants. It is negative because 0 is a usable index.
    static constexpr int NoItemIndex = -1;

    void Init();
    void InitAppEventAnalytics();

    void GetResource(RESOURCE_TYPE place, ITEM_ID situation, CURRENCY currency, float count,
                     int itemIndex = NoItemIndex);
    void UseResource(RESOURCE_TYPE place, ITEM_ID situation, CURRENCY currency, float count,
                     int itemIndex = NoItemIndex);
    void GetItem(ITEM_TYPE type, ITEM_PLACE_01 place01, ITEM_PLACE_02 place02, int itemIndex, int itemCount);
    void UseItem(ITEM_TYPE type, int itemIndex);
    void InappPurchase(const std::string& currency, double amount, IAP_ITEM_TYPE itemType, const std::string& itemId,
                       IAP_CART_TYPE cartType);
    void ShowAds(ADS_CATEGORY category, ADS_PLACE place);

    void OpenSheepfold(int mapIndex, int resetCount, int sheepfoldIndex, float playTime);
    void QuestArtComplete(int mapIndex, float playTime);
    void AchievementComplete(int mapIndex, int achievementIndex, int level);
    void QuestComplete(int mapIndex, int level);
    void ResearchLevelUp(int mapIndex, int level);
    void GoldQuest(int mapIndex, int resetCount);
    void EventState(EVENT_CATEGORY category, EVENT_RESULT result);
    // The score is reported only when the result is Fail.
    void FamilySheep(int index, EVENT_RESULT result, float score);
    void StoryProgress(bool isOldman, int index);
    void SkinLevelUp(SKIN_TYPE type, int grade, int level);
    // isSkip matters only for the closing step, which is why earlier steps can leave it out.
    void TutorialProgress(TUTORIAL_PROGRESS progress, bool isSkip = false);
    void IntroProgress(INTRO_PROGRESS progress, bool isSkip = false);
};
