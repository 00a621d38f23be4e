/*
 * Draws the product page and pays out its chests. The page makes one row per table entry; each row
 * keeps its table data and a shared save record, and fills its slots from the product counts. A
 * change notice carrying the row's index redraws slots, chest and reward through
 * CallbackChangeState. A tap goes to ContentCollection, which handles the saved record, and the
 * state held before that call decides whether the row plays the opening or the payout.
 */
#include "ui/collection/UICollectionProduct.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupItem.h"
#include "game/contents/ContentCollection.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/sound/ManagerSound.h"
#include "ui/common/Durations.h"
#include "ui/common/UIEffectWealth.h"
#include "ui/shop/UIShopItem.h"

#include <algorithm>
#include <array>
#include <limits>

REGISTER_COMPONENT(UICollectProductSlot);
REGISTER_COMPONENT(UICollectProductItem);
REGISTER_COMPONENT(UICollectionProduct);

namespace {

using enum COLLECT_PRODUCT_REWARD_STATE;
using enum COLLECT_PRODUCT_REWARD_TYPE;

constexpr double OpenEffectSeconds = 1;
constexpr double CollectEffectSeconds = 1.8;
// Caps the flying icons, not the payment: a reward of 50 gems shows 30 icons, one of 12 shows 12.
constexpr int MostFlyingGems = 30;
constexpr Spread ItemSpread{0, 0, 0.2f, 0.5f};

struct ChestLook {
    const char* chest;
    const char* emblem;
};

/// A reward kind that the table does not know shows the gem chest.
ChestLook ChestLookOf(COLLECT_PRODUCT_REWARD_TYPE type)
{
    switch (type) {
    case COLLECT_PRODUCT_REWARD_TYPE::BOOST:
        return {"CollectionBook/chest_boost", "Icons/Common/boost"};
    case COLLECT_PRODUCT_REWARD_TYPE::TIMETICKET:
        return {"CollectionBook/chest_ticket", "Icons/Common/ticket"};
    case COLLECT_PRODUCT_REWARD_TYPE::GEM:
        break;
    }
    return {"CollectionBook/chest_gem", "Icons/Common/gem"};
}

ContentCollection& Collection()
{
    return Game::Contents().Collection();
}

void ReportItem(ITEM_TYPE type, int index)
{
    AnalyticsManager::Instance()->GetItem(type, ITEM_PLACE_01::Reward, ITEM_PLACE_02::CollectionProduct, index, 1);
}

} // namespace

// Both images get the same icon and exactly one of them is active, chosen by whether the count is
// above zero. The state belongs to the whole set, so the slots of one row wiggle together when its
// chest can be opened.
void UICollectProductSlot::SetData(const DataSaveProduct& product, COLLECT_PRODUCT_REWARD_STATE state)
{
    const bool isOwned = product.count > 0;
    const Sprite icon = ResourceLoader::LoadIconItemProduct(product.index);
    m_imgDisable->SetSprite(icon);
    m_imgDisable->SetActive(!isOwned);
    m_imgProduct->SetSprite(icon);
    m_imgProduct->SetActive(isOwned);
    m_textCount->SetText(Format("x{0}", product.count));
    m_textCount->SetActive(isOwned);
    m_objNew->SetActive(Collection().GetNewProductAlert(product.index));
    m_animEnableReward->Play(state == ENABLE_UNLOCK ? "Wiggle" : "Idle");
}

void UICollectProductItem::OnCreate()
{
    m_btnReward->OnClick.Add({this, &UICollectProductItem::OnClickReward});
    ListenWhileActive(Game::Notice().NoticeChangeCollectProduct, this, &UICollectProductItem::CallbackChangeState);
}

void UICollectProductItem::SetData(const TableCollectProduct& row)
{
    m_collectProduct = row;
    // The record is shared rather than copied, so later redraws read its current state through
    // this pointer. It and m_collectProduct must be set before CallbackChangeState below, which
    // compares the index and returns early on a null record.
    m_saveCollectProduct = Collection().GetSaveCollectProduct(row.index);
    const ChestLook look = ChestLookOf(row.reward_type);
    for (Image* chest : m_imgChests)
        chest->SetSprite(Sprite::Load(look.chest));
    m_imgKindIcon->SetSprite(Sprite::Load(look.emblem));
    CallbackChangeState(row.index);
}

void UICollectProductItem::CallbackChangeState(int setIndex)
{
    // The notice reaches the rows of all sets, so each one drops the indexes that are not its own.
    // The null test also covers a notice that arrives before SetData.
    if (!m_saveCollectProduct || setIndex != m_collectProduct.index)
        return;
    SetProducts();
    SetButtonObject();
    // The reward fields are filled only for an opened chest, the one state in which m_objUnlock is
    // shown.
    if (m_saveCollectProduct->state == OPEN)
        SetReward();
}

void UICollectProductItem::SetProducts()
{
    // The number of complete sets is the smallest count among the products. Starting from the
    // largest int lets the first product replace it: counts of 3, 1, 2 and 5 give 1, and a single
    // missing product gives 0.
    int completeSets = std::numeric_limits<int>::max();
    int position = 0;
    for (const int index : m_collectProduct.GetProducts()) {
        const auto product = Collection().GetDataSaveProduct(index);
        completeSets = std::min(completeSets, product->count);
        // The position advances even where no slot is wired, so the later products keep their own
        // places.
        if (UICollectProductSlot* slot = m_arrayProductSlot[position++])
            slot->SetData(*product, m_saveCollectProduct->state);
    }
    m_textRewardCount->SetText(std::to_string(completeSets));
}

void UICollectProductItem::SetButtonObject()
{
    // While the payout effect plays, the three state objects are all hidden and only the effect is
    // shown; otherwise at most the one that matches the saved state is active.
    const auto isShown = [this](auto state) {
        return !m_isPlayingUnlockEffect && m_saveCollectProduct->state == state;
    };
    m_objLock->SetActive(isShown(LOCK));
    m_objEnableUnlock->SetActive(isShown(ENABLE_UNLOCK));
    m_objUnlock->SetActive(isShown(OPEN));
    m_objCompleteEffect->SetActive(m_isPlayingUnlockEffect);
}

void UICollectProductItem::SetReward()
{
    const int reward = m_saveCollectProduct->reward;
    const DataGroupItem& items = Game::Tables().ItemInfo();
    const auto show = [this](Sprite icon, std::string value) {
        m_imgItemIcon->SetSprite(std::move(icon));
        m_textItemValue->SetText(std::move(value));
    };
    switch (m_collectProduct.reward_type) {
    case GEM:
        show(Sprite::Load("Icons/Common/gem_pile_2"), std::to_string(reward));
        break;
    case BOOST:
        // For boosts and tickets the reward is an item index, not an amount. If the table has no
        // such row, the icon and text stay as they were.
        if (const TableItemBoost* boost = items.GetItemBoostInfo(reward))
            show(ResourceLoader::LoadIconItemBoost(boost->icon), FormatDuration(boost->time));
        break;
    case TIMETICKET:
        if (const TableItemTimeTicket* ticket = items.GetItemTimeTicketInfo(reward))
            show(Sprite::Load("Icons/Common/ticket"), FormatDuration(ticket->time));
        break;
    }
}

void UICollectProductItem::OnClickReward()
{
    // Blocks a second tap during the payout effect, when the record may already stand at its next
    // state.
    if (m_isPlayingUnlockEffect)
        return;
    // Copied first, because the call below works on the same record and may change its state.
    // Judged by the later state, a tap that only opens the chest could be taken for one that
    // collects the reward. A locked set matches neither branch.
    const COLLECT_PRODUCT_REWARD_STATE before = m_saveCollectProduct->state;
    Collection().GetRewardCollectProduct(*m_saveCollectProduct);
    if (before == ENABLE_UNLOCK) {
        PlaySound(SoundSFXType::ChestOpen);
        m_objOpenParticle->SetActive(true);
        After(OpenEffectSeconds, [this] { m_objOpenParticle->SetActive(false); });
    } else if (before == OPEN) {
        StartCollectEffect();
        GiveReward(m_saveCollectProduct->reward);
    }
}

void UICollectProductItem::StartCollectEffect()
{
    // The flag must be set before SetButtonObject, which reads it, and cleared before the second
    // call, which then shows whatever state the record has reached after 1.8 seconds.
    m_isPlayingUnlockEffect = true;
    SetButtonObject();
    After(CollectEffectSeconds, [this] {
        m_isPlayingUnlockEffect = false;
        SetButtonObject();
    });
}

void UICollectProductItem::GiveReward(int reward) const
{
    // The flying icons start from the reward's icon on this row.
    const Vec2 from = m_imgItemIcon->GetNode()->GetPosition();
    const DataGroupItem& items = Game::Tables().ItemInfo();
    PlaySound(m_collectProduct.reward_type == GEM ? SoundSFXType::Gem : SoundSFXType::ItemGet);
    switch (m_collectProduct.reward_type) {
    case GEM:
        // The full reward goes to the effect and to analytics; only the icon count is capped.
        UIEffectWealth::ShowGemEffect(reward, {.count = std::min(reward, MostFlyingGems), .start = from});
        AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::Collection, ITEM_ID::Product, CURRENCY::Gem,
                                                  static_cast<float>(reward));
        break;
    case BOOST:
        // An index without a table row shows no effect and reports nothing. A found boost counts
        // as one item, and `reward` names which one.
        if (const TableItemBoost* boost = items.GetItemBoostInfo(reward)) {
            UIEffectWealth::ShowEffectItemBoost(reward, 1, boost->icon, {.start = from, .spread = ItemSpread});
            ReportItem(ITEM_TYPE::Boost, reward);
        }
        break;
    case TIMETICKET:
        if (const TableItemTimeTicket* ticket = items.GetItemTimeTicketInfo(reward)) {
            UIEffectWealth::ShowEffectItemTimeTicket(reward, 1, ticket->time, {.start = from, .spread = ItemSpread});
            ReportItem(ITEM_TYPE::TimeTicket, reward);
        }
        break;
    }
}

void UICollectionProduct::OnCreate()
{
    m_collectionTap->Initialized(COLLECT_TYPE::PRODUCT, PlayButtonSound);
    FillCells<UICollectProductItem>(m_rectRootItem, "UI/UICollectProductItem",
                                    Game::Tables().ContentsInfo().GetTable_CollectProduct());
    // The rows have read the marks, which therefore show for this one visit.
    Collection().DisableNewProductAlert();
}
