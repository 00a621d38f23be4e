/*
 * Keeps the collection's tab badges, its product sets and the feeding of its pen up to date. Alert
 * flags live in the progress data; listeners here turn their changes into tab states and announce
 * those in a notice of their own. A product gained may complete a set, whose record then goes from
 * LOCK to ENABLE_UNLOCK, and two calls of GetRewardCollectProduct take it on to OPEN and back to
 * LOCK. The pen is fed by a timer whose handler registers the next one.
 */
#include "game/contents/ContentCollection.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupSheep.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/contents/ContentAchievement.h"
#include "game/contents/ContentSkin.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemTimer.h"
#include "shell/screens/ManagerUI.h"
#include "ui/collection/UICollectionSheep.h"

#include <algorithm>

namespace {

using enum COLLECT_PRODUCT_REWARD_STATE;

// Three flags share the sheep tab's badge, so clearing one leaves it lit while another is set.
bool HasSheepAlert()
{
    const GameSystemDataProgress& data = Game::Progress();
    return data.GetAlertCollectionNewSheep() || data.GetAlertCollectionSheepProduct() ||
           data.GetAlertCollectionSheepSeedEmpty();
}

int DrawProductReward(const TableCollectProduct& set)
{
    const auto rates = set.GetRates();
    // Takes each rate off the roll until it falls below zero. With rates 70, 20 and 10, a roll of
    // 75 leaves 5, then -15, and so stops at position 1. The last position takes whatever the
    // others leave, so its own rate is not read. The rewards must be at least as many as the
    // rates.
    int roll = Random::Range(0, 100);
    std::size_t position = 0;
    while (position + 1 < rates.size() && (roll -= rates.at(position)) >= 0)
        ++position;
    return set.GetRewards().at(position);
}

} // namespace

void ContentCollection::Initialize()
{
    InitializeCollectionSheepExp();

    GameSystemNotice& notice = Game::Notice();
    notice.NoticeChangeWarehousePoint.AddEventListener({this, &ContentCollection::OnChangeProductPoint});
    notice.NoticeChangeAlertCollectSheep.AddEventListener({this, &ContentCollection::OnChangeAlertSheep});
    notice.NoticeChangeAlertCollectProduct.AddEventListener({this, &ContentCollection::OnChangeAlertProduct});
    notice.NoticeChangeAlertCollectArt.AddEventListener({this, &ContentCollection::OnChangeAlertArt});
    // The listeners hear of later changes only, and the pen was fed before they were added, so
    // each handler is run once by hand.
    OnChangeAlertSheep();
    OnChangeAlertProduct();
    OnChangeAlertArt();
    OnChangeProductPoint();
}

// Badges

void ContentCollection::ChangeTapAlertState(COLLECT_TYPE type, ALERT_STATE state)
{
    // MAX stands for no tab and has no slot in the array.
    if (type == COLLECT_TYPE::MAX)
        return;
    ALERT_STATE& current = m_arrayCollectTapAlert.at(static_cast<std::size_t>(type));
    // An alert moves on one step at a time: from NONE to ALERT_ANI, and from there to the state
    // after it. A tab that has passed ALERT_ANI is therefore not set back to it when its flag is
    // raised again; it has to go through NONE first.
    const ALERT_STATE predecessor = state == ALERT_STATE::ALERT_ANI ? ALERT_STATE::NONE : ALERT_STATE::ALERT_ANI;
    if (state == ALERT_STATE::NONE || current == predecessor)
        current = state;
    // Sends the state that the tab really has, which may differ from the one asked for, and does
    // so even if nothing changed.
    Game::Notice().NoticeChangeAlertCollectTap.SendEventNotice(type, current);
}

ALERT_STATE ContentCollection::GetCollectTapAlertType(COLLECT_TYPE type) const
{
    return type == COLLECT_TYPE::MAX ? ALERT_STATE::NONE : m_arrayCollectTapAlert.at(static_cast<std::size_t>(type));
}

void ContentCollection::SetTapAlert(COLLECT_TYPE type, bool isAlert)
{
    ChangeTapAlertState(type, isAlert ? ALERT_STATE::ALERT_ANI : ALERT_STATE::NONE);
}

void ContentCollection::OnChangeAlertSheep()
{
    SetTapAlert(COLLECT_TYPE::SHEEP, HasSheepAlert());
}

void ContentCollection::OnChangeAlertProduct()
{
    SetTapAlert(COLLECT_TYPE::PRODUCT, Game::Progress().GetAlertCollectionProduct());
}

void ContentCollection::OnChangeAlertArt()
{
    SetTapAlert(COLLECT_TYPE::ART, Game::Progress().GetAlertCollectionArt());
}

void ContentCollection::OnChangeProductPoint()
{
    const auto canUpgrade = [](SKIN_TYPE type) { return Game::Contents().Skin().CanUpgradeSkin(type); };
    // Raises the warehouse alert but does not lower it when no skin can be upgraded.
    if (std::ranges::any_of(ContentSkin::Kinds, canUpgrade))
        Game::Progress().SetAlertCollectWarehouse(true);
}

void ContentCollection::SetAlertCollectArt(bool isAlert)
{
    Game::Progress().SetAlertCollectArt(isAlert);
}

// Products

void ContentCollection::AddProduct(int index, int count)
{
    Game::Progress().AddProduct(index, count);
    // GetRewardCollectProduct takes products away with a count of -1. That must not mark them as
    // new, complete a set or count as an achievement.
    if (count <= 0)
        return;
    Game::Tables().LocalData().SetNewProduct(index);
    AddProductCheckCollectProduct(index);
    // Counts once for each call, whatever the amount: five products added together count as 1.
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::PRODUCT_GET, 1);
}

void ContentCollection::AddProductCheckCollectProduct(int productIndex)
{
    const TableCollectProduct* set = Game::Progress().GetTableCollectProductContainProduct(productIndex);
    if (!set)
        return;
    CheckProductCollectState(*GetSaveCollectProduct(set->index));
    // Sent even if the set's state is unchanged, since the number held of one of its products has
    // changed.
    Game::Notice().NoticeChangeCollectProduct.SendEventNotice(set->index);
}

void ContentCollection::CheckProductCollectState(DataSaveCollectProduct& record)
{
    const TableCollectProduct* set = GetTableCollectProduct(record.index);
    const auto isHeld = [this](int product) { return GetDataSaveProduct(product)->count > 0; };
    // Only a locked set can become ready, so a set whose reward is already drawn keeps its state
    // and its reward. One of each product is enough.
    if (!set || record.state != LOCK || !std::ranges::all_of(set->GetProducts(), isHeld))
        return;
    record.state = ENABLE_UNLOCK;
    Game::Progress().SetAlertCollectProduct(true);
}

// Takes the set one step further with each call: the first draws the reward and opens the set, the
// second uses up one of each product and locks it again. A set that is still locked gets no
// reward.
void ContentCollection::GetRewardCollectProduct(DataSaveCollectProduct& record)
{
    const TableCollectProduct* set = GetTableCollectProduct(record.index);
    if (!set)
        return;
    if (record.state == ENABLE_UNLOCK) {
        // Drawn once and kept in the record, so the reward stays the same while the set is open.
        record.reward = DrawProductReward(*set);
        record.state = OPEN;
    } else if (record.state == OPEN) {
        for (const int product : set->GetProducts())
            AddProduct(product, -1);
        record.state = LOCK;
    }
    // Removing products skips this check, so it is made here, after the state is back at LOCK.
    // Holdings of 3 and 2 fall to 2 and 1, and the set is ready again at once; 2 and 1 fall to 1
    // and 0, and it stays locked.
    CheckProductCollectState(record);
    CheckCollectProductAlert();
    Game::Notice().NoticeChangeCollectProduct.SendEventNotice(record.index);
}

void ContentCollection::CheckCollectProductAlert()
{
    // An open set counts too, so the alert stays until the set has been locked again.
    const auto hasReward = [](const auto& set) { return set->state != LOCK; };
    Game::Progress().SetAlertCollectProduct(
        std::ranges::any_of(Game::Save().UserData().m_listCollectProduct, hasReward));
}

void ContentCollection::DisableNewProductAlert()
{
    Game::Tables().LocalData().SetDialbeNewProducts();
}

bool ContentCollection::GetNewProductAlert(int productIndex) const
{
    const std::vector<bool>& marks = Game::Tables().LocalData().GetArrayNewProduct();
    // An index outside the list counts as not new.
    return productIndex >= 0 && productIndex < std::ssize(marks) && marks[productIndex];
}

std::shared_ptr<DataSaveCollectProduct> ContentCollection::GetSaveCollectProduct(int index) const
{
    return Game::Progress().GetSaveCollectProduct(index);
}

std::shared_ptr<DataSaveProduct> ContentCollection::GetDataSaveProduct(int index) const
{
    return Game::Progress().GetDataSaveProduct(index);
}

const TableCollectProduct* ContentCollection::GetTableCollectProduct(int index) const
{
    return Game::Progress().GetTableCollectProduct(index);
}

std::shared_ptr<DataSaveArt> ContentCollection::GetDataSaveArt(int index) const
{
    return Game::Progress().GetSaveArt(index);
}

// Feeding the collection pen

void ContentCollection::InitializeCollectionSheepExp()
{
    Log::Debug("[InitializeCollectionSheepExp]");
    // Brings the pen up to date before the first timer is set, which covers just the time from now
    // on.
    Game::Progress().RefreshCollectionSheepExp();
    RegisterTimerCollectionSheep();
    if (HasSheepAlert())
        Game::Notice().NoticeChangeAlertCollectSheep.SendEventNotice();
}

void ContentCollection::RegisterTimerCollectionSheep()
{
    const auto& training = Game::Tables().SheepInfo().GetCollectionSheepInfo(CollectionSheepTrainingType::Seed);
    // The timer has a single end: with offline_exp_up_time at 60, one set at 12:00:00 runs out at
    // 12:01:00. Only the last callback is given, so nothing is done on the ticks in between.
    Game::Timer().CreateTimer(CollectionSheepExpType::Seed, DateTime::Now().AddSeconds(training.offline_exp_up_time),
                              {}, {this, &ContentCollection::OnTimerCollectionSheepExp});
}

void ContentCollection::OnTimerCollectionSheepExp(int /*expType*/, TimeSpan /*time*/)
{
    // While its screen is open, the pen feeds itself.
    if (!GetUI<UICollectionSheep>()) {
        Game::Progress().RefreshCollectionSheepExp();
        Game::Notice().NoticeChangeAlertCollectSheep.SendEventNotice();
    }
    // Stands outside the condition, so the timer keeps going while the screen is open and feeding
    // resumes here once it is closed.
    RegisterTimerCollectionSheep();
}
