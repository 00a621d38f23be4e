#pragma once

#include "core/BigInteger.h"
#include "data/save/SaveEnums.h"
#include "data/tables/TableEnums.h"
#include "game/contents/BaseGameSystemContents.h"

class StructureSheepfold;
struct TableItemProduct;
struct TableQuestGold;
struct TableRewardQuestGold;

/// Runs the current farm's endless gold quest and its art quest, and sees when the last farm is complete.
class ContentQuest : public BaseGameSystemContents {
public:
    void Initialize() override;

    // The gold quest

    const TableQuestGold& CurrentQuestGoldInfo() const;
    BigInteger GetTargetQuestGold() const;
    int GetQuestGoldCompletedCount() const;
    int AddQuestGoldCompletedCount();
    /// What has been earned toward the target.
    BigInteger GetQuestGoldCurrentSaveGold() const;
    BigInteger AddQuestGold(const BigInteger& value);
    /// Claims a reached target and opens its reward. The surplus counts toward the next one.
    void OnCompletedQuestGold();
    BigInteger GetQuestGoldRewardGold() const;
    const TableItemProduct& GetQuestGoldRewardCollectProduct() const;
    /// Draws the gem prize; null when there is none this time.
    const TableRewardQuestGold* GetQuestGoldRewardInfo() const;

    // The art quest, and how far the current farm is built out

    bool IsClearQuestArt(QUEST_ART_TYPE type) const;
    bool IsCurrentAllSheepfoldMaxLevel() const;
    bool IsCurrentSheepMaxCount() const;
    bool IsCurrentFactoryMaxLevel() const;
    bool IsCurrentFarmMaxReset() const;
    int GetTotalSheepCount() const;
    int GetTotalMaxLevelSheepFold() const;
    int GetFactoryLevel() const;

private:
    void OnDetailChangeGold(const BigInteger& balance, const BigInteger& change);
    void OnChangeFactory(EventFactoryState state);
    void CheckQuestArt(int index, StructureSheepfold* pen, EventSheepfoldState state);
    void CheckArtist();
    void CheckCompleteQuestArt();
};
