#pragma once

#include "core/BaseBehaviour.h"
#include "data/tables/TableEnums.h"
#include "engine/animation/Animator.h"
#include "ui/shop/UIShopCommonBoost.h"

#include <array>
#include <vector>

/// Three cards that flick through what a draw might have given, until the middle one shows what it gave.
/// Its clips say when: SHUFFLE ends by changing the first card, and an APPEAR clip turns up the prize.
class UIShopBoostRandomShuffle : public BaseBehaviour {
public:
    void SetData(SHOP_RANDOM_BOOST_CATEGORY type, const TableItemBoost& rewardItem, Callback<> onComplete);

private:
    static constexpr int CardCount = 3;

    void OnCreate() override;
    void SetDummyBoost(SHOP_RANDOM_BOOST_CATEGORY type);
    void SetBoostData(int card);
    void ChangeBoost(int card);
    void ChangeBoost01();
    void SetRewardBoost();

    Wired<Animator> m_animShuffle{this, "m_animShuffle"};
    WiredList<UIShopCommonBoost> m_arrayBoost{this, "m_arrayBoost"};
    /// The decoys on the cards, and those waiting for their turn.
    std::array<const TableItemBoost*, CardCount> m_arrayInsertedData{};
    std::vector<const TableItemBoost*> m_listDummyItem;
    const TableItemBoost* m_rewardItem = nullptr;
    Callback<> m_onComplete;
    int m_shuffleCount = 0;
};
