#pragma once

#include "data/save/DataSaveUserInfo.h"
#include "data/tables/ContentsRows.h"
#include "engine/render/Image.h"
#include "shell/screens/BaseUI.h"
#include "ui/collection/UICollectionTap.h"

#include <memory>

/// One product of a set: a shadow until the player has one.
class UICollectProductSlot : public Component {
public:
    void SetData(const DataSaveProduct& product, COLLECT_PRODUCT_REWARD_STATE state);

private:
    Wired<Image> m_imgDisable{this, "m_imgDisable"};
    Wired<Image> m_imgProduct{this, "m_imgProduct"};
    Wired<Text> m_textCount{this, "m_textCount"};
    Wired<Node> m_objNew{this, "m_objNew"};
    Wired<Animator> m_animEnableReward{this, "m_animEnableReward"};
};

/// A set of four products with its chest. One tap opens the chest of a complete set, and the next takes the reward.
class UICollectProductItem : public Component {
public:
    void SetData(const TableCollectProduct& row);

private:
    void OnCreate() override;
    void CallbackChangeState(int setIndex);
    void SetProducts();
    void SetButtonObject();
    void SetReward();
    void OnClickReward();
    void StartCollectEffect();
    void GiveReward(int reward) const;

    WiredList<UICollectProductSlot> m_arrayProductSlot{this, "m_arrayProductSlot"};
    Wired<Button> m_btnReward{this, "m_btnReward"};
    WiredList<Image> m_imgChests{this, "m_imgChests"};
    Wired<Node> m_objLock{this, "m_objLock"};
    Wired<Node> m_objEnableUnlock{this, "m_objEnableUnlock"};
    Wired<Node> m_objUnlock{this, "m_objUnlock"};
    Wired<Node> m_objOpenParticle{this, "m_objOpenParticle"};
    Wired<Node> m_objCompleteEffect{this, "m_objCompleteEffect"};
    Wired<Image> m_imgKindIcon{this, "m_imgKindIcon"};
    Wired<Image> m_imgItemIcon{this, "m_imgItemIcon"};
    Wired<Text> m_textItemValue{this, "m_textItemValue"};
    Wired<Text> m_textRewardCount{this, "m_textRewardCount"};
    TableCollectProduct m_collectProduct;
    std::shared_ptr<DataSaveCollectProduct> m_saveCollectProduct;
    bool m_isPlayingUnlockEffect = false;
};

/// The collection book's page of product sets.
class UICollectionProduct : public BaseUI {
    void OnCreate() override;

    Wired<UICollectionTap> m_collectionTap{this, "m_collectionTap"};
    Wired<Node> m_rectRootItem{this, "m_rectRootItem"};
};
