#include "data/save/DataGroupSave.h"
#include "playtest/Gallery.h"

namespace {

void OpenPen(Driver& driver, int seeds, int affection)
{
    DataSaveCollect& pen = *driver.Save().GetCollectInfo(driver.Save().GetCurrentMapIndex());
    pen.m_seedStorage = seeds;
    pen.m_collectionSheepAffection = affection;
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
