/*
 * Turns game events into reports for the platform's analytics service. Most methods build a
 * colon-separated id, whose parts go from general to specific, and send it as a design event, some
 * with a number attached. Resource flows and map milestones also go out as custom events with
 * named fields, and purchases as business events. Nothing is stored between calls and no answer is
 * awaited, so the ids are the whole contract: changing a format string starts a new series in the
 * reports.
 */
#include "shell/services/AnalyticsManager.h"

#include "engine/base/Format.h"
#include "platform/AnalyticsService.h"
#include "platform/Platform.h"

namespace {

// Without a value the event only counts occurrences, which differs from sending a value of 0.
void SendDesign(const std::string& id, std::optional<float> value = std::nullopt)
{
    Platform::GetAnalytics().SendDesignEvent(id, value);
}

// Sends the same movement twice, as a custom event with named fields and as a resource event. Both
// use the same currency text, so the two can be matched.
void SendResource(ResourceFlow flow, RESOURCE_TYPE place, ITEM_ID situation, CURRENCY currency, float count,
                  int itemIndex)
{
    // An index becomes part of the currency's name: index 3 adds "_3", and 0 counts as a real
    // index and adds "_0". Only NoItemIndex leaves the plain name.
    const std::string currencyText =
        itemIndex == AnalyticsManager::NoItemIndex ? EnumName(currency) : Format("{0}_{1}", currency, itemIndex);
    AnalyticsService& analytics = Platform::GetAnalytics();
    analytics.SendCustomEvent(EnumName(flow), {{"ItemType", EnumName(place)},
                                               {"ItemID", EnumName(situation)},
                                               {"Currency", currencyText},
                                               {"Amount", count}});
    analytics.SendResourceEvent(flow, currencyText, count, EnumName(place), EnumName(situation));
}

/// Only the last step says whether the player skipped to it.
void SendFirstProgress(const std::string& step, bool isLast, bool isSkip)
{
    // A skipped last step named INTRO_END gives "First progress:INTRO_END:Skip". For an earlier
    // step isSkip is ignored.
    SendDesign(isLast ? Format("First progress:{0}:{1}", step, isSkip ? "Skip" : "No Skip")
                      : Format("First progress:{0}", step));
}

} // namespace

void AnalyticsManager::Init()
{
    Platform::GetAnalytics().InitializeDesignEvents();
}

void AnalyticsManager::InitAppEventAnalytics()
{
    Platform::GetAnalytics().EnableAppEventCollection();
}

void AnalyticsManager::GetResource(RESOURCE_TYPE place, ITEM_ID situation, CURRENCY currency, float count,
                                   int itemIndex)
{
    SendResource(ResourceFlow::Source, place, situation, currency, count, itemIndex);
}

void AnalyticsManager::UseResource(RESOURCE_TYPE place, ITEM_ID situation, CURRENCY currency, float count,
                                   int itemIndex)
{
    SendResource(ResourceFlow::Sink, place, situation, currency, count, itemIndex);
}

void AnalyticsManager::GetItem(ITEM_TYPE type, ITEM_PLACE_01 place01, ITEM_PLACE_02 place02, int itemIndex,
                               int itemCount)
{
    // The type appears twice, alone and joined to the index, so reports can be read per type or
    // per item. The count travels as the value and not in the id.
    SendDesign(Format("ItemGet:{0}:{0}_{1}:{2}:{3}", type, itemIndex, place01, place02), itemCount);
}

void AnalyticsManager::UseItem(ITEM_TYPE type, int itemIndex)
{
    // Has the same first levels as ItemGet, so gains and uses of an item can be set side by side.
    SendDesign(Format("ItemUse:{0}:{0}_{1}", type, itemIndex));
}

void AnalyticsManager::InappPurchase(const std::string& currency, double amount, IAP_ITEM_TYPE itemType,
                                     const std::string& itemId, IAP_CART_TYPE cartType)
{
    Platform::GetAnalytics().SendBusinessEvent(currency, static_cast<int>(amount), EnumName(itemType), itemId,
                                               EnumName(cartType));
}

void AnalyticsManager::ShowAds(ADS_CATEGORY category, ADS_PLACE place)
{
    SendDesign(Format("Advertising:{0}:{1}", category, place));
}

void AnalyticsManager::OpenSheepfold(int mapIndex, int resetCount, int sheepfoldIndex, float playTime)
{
    Platform::GetAnalytics().SendCustomEvent(
        Format("Map{0}", mapIndex), {{"Reset", resetCount}, {"Sheepfold", sheepfoldIndex}, {"playTime", playTime}});
    // Map 1, reset 0, sheepfold 5 gives "Map1:Reset0:SheepfoldOpen:Sheepfold05". The padding keeps
    // ids in numeric order when they are sorted as text.
    SendDesign(Format("Map{0}:Reset{1}:SheepfoldOpen:Sheepfold{2:D2}", mapIndex, resetCount, sheepfoldIndex), playTime);
}

void AnalyticsManager::QuestArtComplete(int mapIndex, float playTime)
{
    // Shares its event name with OpenSheepfold. What tells the two apart is that this one has no
    // Reset or Sheepfold field.
    Platform::GetAnalytics().SendCustomEvent(Format("Map{0}", mapIndex), {{"playTime", playTime}});
    SendDesign(Format("Map{0}:ArtQuest", mapIndex), playTime);
}

void AnalyticsManager::AchievementComplete(int mapIndex, int achievementIndex, int level)
{
    // Map 2, achievement 7, level 12 gives "Map2:Achievement07:lv012".
    SendDesign(Format("Map{0}:Achievement{1:D2}:lv{2:D3}", mapIndex, achievementIndex, level));
}

void AnalyticsManager::QuestComplete(int mapIndex, int level)
{
    SendDesign(Format("Map{0}:Quest:lv{1:D3}", mapIndex, level));
}

void AnalyticsManager::ResearchLevelUp(int mapIndex, int level)
{
    SendDesign(Format("Map{0}:Research:LevelUP{1:D2}", mapIndex, level));
}

void AnalyticsManager::GoldQuest(int mapIndex, int resetCount)
{
    SendDesign(Format("GoldQuest:Map{0}:Reset{1}", mapIndex, resetCount));
}

void AnalyticsManager::EventState(EVENT_CATEGORY category, EVENT_RESULT result)
{
    SendDesign(Format("Event:{0}:{1}", category, result));
}

void AnalyticsManager::FamilySheep(int index, EVENT_RESULT result, float score)
{
    // The score only means something for a failure. Any other result sends 0, which is still a
    // value and not an absent one.
    SendDesign(Format("StoryQuest:FamilySheep{0}:{1}", index, result), result == EVENT_RESULT::Fail ? score : 0);
}

void AnalyticsManager::StoryProgress(bool isOldman, int index)
{
    SendDesign(Format("StoryQuest:{0}:{1}", isOldman ? "OldMan" : "Girl", index));
}

void AnalyticsManager::SkinLevelUp(SKIN_TYPE type, int grade, int level)
{
    // Grade and level aren't padded here, unlike the levels in the map events.
    SendDesign(Format("Warehouse:{0}:Grade{1}:{2}", type, grade, level));
}

void AnalyticsManager::TutorialProgress(TUTORIAL_PROGRESS progress, bool isSkip)
{
    // TutorialEnd is the one tutorial step whose id says whether it was skipped.
    SendFirstProgress(EnumName(progress), progress == TUTORIAL_PROGRESS::TutorialEnd, isSkip);
}

void AnalyticsManager::IntroProgress(INTRO_PROGRESS progress, bool isSkip)
{
    // Shares the "First progress" root with the tutorial, so the steps of both appear in one
    // group.
    SendFirstProgress(EnumName(progress), progress == INTRO_PROGRESS::INTRO_END, isSkip);
}
