#pragma once

#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/collection/CollectionSheepfold.h"
#include "ui/collection/UICollectionTap.h"
#include "ui/common/Gauge.h"
#include "ui/common/RewardCell.h"
#include "ui/common/StarSlotList.h"

struct TableRewardCollectionSheep;

/// The collection book's sheep tab: the farm's collection pen, under the gauge that its sheep's affection fills, and
/// the reward that a full gauge buys.
class UICollectionSheep : public BaseUI {
public:
    /// To the pen's pool; negative to spend.
    void AddAffection(int value);

    /// Where the hearts fly to, and what they fly under.
    Node* GetAffectionTransform() const { return m_imageAffectionIcon; }
    Node* GetEffectParent() const { return m_transformEffect; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetData(int mapIndex);
    void RefreshRewardData();
    void SetCollectionRewardItem();
    void SetCollectionReward();
    void GrantReward(const TableRewardCollectionSheep& reward) const;
    void OnClickInfo();

    Wired<UICollectionTap> m_collectionTap{this, "m_collectionTap"};
    Wired<Text> m_textMapTitle{this, "m_textMapTitle"};
    Wired<StarSlotList> m_ResetLevel{this, "m_ResetLevel"};
    Wired<Button> m_buttonInfo{this, "m_buttonInfo"};
    Wired<Node> m_imageAffectionIcon{this, "m_imageAffectionIcon"};
    Wired<Gauge> m_gaugeAffection{this, "m_gaugeAffection"};
    Wired<Button> m_buttonReward{this, "m_buttonReward"};
    Wired<Node> m_shinyEffectButtonReward{this, "m_shinyEffectButtonReward"};
    Wired<RewardCell> m_rewardItem{this, "m_rewardItem"};
    Wired<Node> m_rewardReady{this, "m_rewardReady"};
    Wired<CollectionSheepfold> m_sheepfold{this, "m_sheepfold"};
    Wired<Node> m_transformEffect{this, "m_transformEffect"};
    int m_mapIndex = 0;
    const TableRewardCollectionSheep* m_rewardTableInfo = nullptr;
};
