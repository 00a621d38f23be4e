/*
 * Plays the card shuffle as an exchange between code and animation clips. SetData deals three
 * decoys and starts the first clip; the clips then call back by the names exposed in OnCreate to
 * change cards, show the prize and report the end. The prize is fixed before the first clip, so
 * the shuffling has no say in the result.
 */
#include "ui/shop/UIShopBoostRandomShuffle.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "engine/base/Random.h"
#include "game/Game.h"
#include "game/contents/ContentShop.h"
#include "game/systems/GameSystemContents.h"
#include "shell/screens/Bindings.h"

REGISTER_COMPONENT(UIShopBoostRandomShuffle);

namespace {

constexpr int Rounds = 5;
constexpr int PrizeCard = 1;
constexpr std::array AppearClips{"APPEAR_01", "APPEAR_02"};

} // namespace

void UIShopBoostRandomShuffle::OnCreate()
{
    // These names must match the events in the clips. ChangeBoost01 has its own method because it
    // also starts the next clip.
    ExposeToClips("ChangeBoost01", {this, &UIShopBoostRandomShuffle::ChangeBoost01});
    ExposeToClips("ChangeBoost02", {this, [this] { ChangeBoost(1); }});
    ExposeToClips("ChangeBoost03", {this, [this] { ChangeBoost(2); }});
    ExposeToClips("SetRewardBoost", {this, &UIShopBoostRandomShuffle::SetRewardBoost});
    ExposeToClips("ShowEndEffect", [] { PlayButtonSound(); });
    ExposeToClips("OnCompleteShuffle", {this, [this] { m_onComplete(); }});
}

void UIShopBoostRandomShuffle::SetData(SHOP_RANDOM_BOOST_CATEGORY type, const TableItemBoost& rewardItem,
                                       Callback<> onComplete)
{
    m_rewardItem = &rewardItem;
    m_onComplete = std::move(onComplete);
    // Clears the last run's decoys; otherwise SetBoostData would put them back into the new pool.
    m_arrayInsertedData = {};
    m_shuffleCount = 0;
    // Needs m_rewardItem set already, since the prize is kept out of the decoys by comparing
    // pointers.
    SetDummyBoost(type);

    ChangeBoost01();
    for (int card = 1; card < CardCount; ++card)
        SetBoostData(card);
}

void UIShopBoostRandomShuffle::SetDummyBoost(SHOP_RANDOM_BOOST_CATEGORY type)
{
    m_listDummyItem.clear();
    for (const auto& row : Game::Contents().Shop().GetRandomBoostItemByType(type))
        if (const auto* boost = Game::Tables().ItemInfo().GetItemBoostInfo(row.item); boost && boost != m_rewardItem)
            m_listDummyItem.push_back(boost);

    // With too few to go round, the cards show repeats.
    while (std::ssize(m_listDummyItem) < CardCount) {
        const TableItemBoost* repeat = m_listDummyItem.empty() ? m_rewardItem : Random::Pick(m_listDummyItem);
        m_listDummyItem.push_back(repeat);
    }
}

void UIShopBoostRandomShuffle::SetBoostData(int card)
{
    const TableItemBoost*& shown = m_arrayInsertedData.at(card);
    // The old decoy goes back before the draw, so the pool is never empty here, even when it began
    // with just three. The same decoy may therefore come up again. The iterator is taken
    // afterwards because push_back can invalidate it.
    if (shown)
        m_listDummyItem.push_back(shown);
    const auto next = m_listDummyItem.begin() + Random::Range(0, static_cast<int>(m_listDummyItem.size()));
    shown = *next;
    m_listDummyItem.erase(next);
    m_arrayBoost[card]->SetData(shown);
}

void UIShopBoostRandomShuffle::ChangeBoost(int card)
{
    PlayButtonSound();
    SetBoostData(card);
}

void UIShopBoostRandomShuffle::ChangeBoost01()
{
    ++m_shuffleCount;
    // SetData makes the first call, so counts 1 to 5 play SHUFFLE and count 6 plays one of the
    // APPEAR clips. Later calls change the card and start no clip.
    if (m_shuffleCount <= Rounds)
        m_animShuffle->Play("SHUFFLE");
    else if (m_shuffleCount == Rounds + 1)
        m_animShuffle->Play(Random::Pick(AppearClips));
    ChangeBoost(0);
}

void UIShopBoostRandomShuffle::SetRewardBoost()
{
    PlayButtonSound();
    // Bypasses SetBoostData, so a ChangeBoost02 event after this one would cover the prize with a
    // decoy.
    m_arrayBoost[PrizeCard]->SetData(m_rewardItem);
}
