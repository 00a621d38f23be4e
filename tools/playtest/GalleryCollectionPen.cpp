/*
 * Sets the current map's collection pen to chosen seeds, affection and reward, then opens the
 * collection tab on it.
 */
#include "data/save/DataGroupSave.h"
#include "playtest/Gallery.h"

namespace {

void OpenPen(Driver& driver, int seeds, int affection, int rewardIndex = 0)
{
    DataSaveCollect& pen = *driver.Save().GetCollectInfo(driver.Save().GetCurrentMapIndex());
    pen.m_seedStorage = seeds;
    pen.m_collectionSheepAffection = affection;
    pen.m_collectionSheepRewardIndex = rewardIndex;
    // Spreads the sheep over three affection values by id: ids 0, 1 and 2 get 0, 6 and 12, and id
    // 3 starts again at 0.
    for (const auto& sheep : pen.m_listCollectionSheep)
        sheep->m_storageAffection = sheep->m_id % 3 * 6;
    driver.Tap("TabCollection");
}

} // namespace

GALLERY_SCENE(UICollectionSheep, .settleSeconds = 14)
{
    OpenPen(driver, 2800, 4);
}

GALLERY_SCENE(UICollectionSheep_hungry, .settleSeconds = 4)
{
    OpenPen(driver, 0, 0);
}

GALLERY_SCENE(UICollectionSheep_full, .start = Start::Full, .settleSeconds = 14)
{
    OpenPen(driver, 600, 13);
}

/// The first reward that is a time ticket.
GALLERY_SCENE(UICollectionSheep_ticket, .settleSeconds = 4)
{
    constexpr int TicketReward = 3;
    OpenPen(driver, 2800, 40, TicketReward);
}
