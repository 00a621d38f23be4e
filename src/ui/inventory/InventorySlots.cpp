/*
 * Fills the inventory's slots from the item tables and the player's saved items. Active boosts are
 * listed by GetBoostsByEnd and drawn by SlotActiveBoost, while the owned items share a base that
 * keeps the index, the count and the use button. Initialize has to run before RefreshData, which
 * looks everything up by that index.
 */
#include "ui/inventory/InventorySlots.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "game/systems/GameSystemDataItems.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/Bindings.h"

#include <algorithm>

REGISTER_COMPONENT(SlotActiveBoost);
REGISTER_COMPONENT(SlotInventoryBoost);
REGISTER_COMPONENT(SlotInventoryTimeTicket);

std::vector<std::shared_ptr<DataSaveItemBoost>> GetBoostsByEnd(bool includeUnlimitedItem)
{
    auto boosts = Game::Items().GetUsedBoostItemToList(includeUnlimitedItem);
    // A stable sort keeps boosts that compare equal in the order they came, so they do not change
    // places between redraws.
    std::stable_sort(boosts.begin(), boosts.end(), SortComparerItemBoost());
    return {boosts.begin(), boosts.end()};
}

void SlotActiveBoost::SetData(bool isFirst, const DataSaveItemBoost& boost)
{
    const BoostMultiplyType type = boost.m_multiplyType;
    // Relies on the enum's order: the values before Total are the permanent boosts, which have no
    // end time to count down to.
    const bool isPermanent = type < BoostMultiplyType::Total;
    m_imageIcon->SetSprite(ResourceLoader::LoadIconItemBoost(type));
    m_textBoostMultiple->SetActive(type == BoostMultiplyType::Unlimited_Reset);
    m_textBoostMultiple->SetText(Format("<size=40>x</size>{0}", Game::Items().GetResetEffect()));
    m_imagePartition->SetActive(!isFirst);
    m_imageUnlimited->SetActive(isPermanent);
    m_textTime->SetActive(!isPermanent);
    if (!isPermanent)
        m_textTime->Start(boost.m_timeStampDurationTime);
}

void SlotInventoryBase::Initialize(int index)
{
    m_index = index;
    // The signal carries no index, so a listener has to know the slot or ask its Index().
    BindButton(m_buttonUse, {this, [this] { OnUse.Send(); }});
}

void SlotInventoryBase::ShowCount(int count, bool isNew)
{
    SetTextKey(m_textCount, "Boost09", count);
    m_imageNotice->SetActive(isNew);
}

void SlotInventoryBoost::RefreshData()
{
    m_item->SetData(Game::Tables().ItemInfo().GetItemBoostInfo(Index()));
    ShowCount(Game::Items().GetItemBoost(Index()), Game::Tables().LocalData().GetNewBoostItem(Index(), true));
}

void SlotInventoryTimeTicket::RefreshData()
{
    m_item->SetData(Game::Tables().ItemInfo().GetItemTimeTicketInfo(Index()), true);
    // The same index serves as table row and as ticket type, so the two numberings have to agree.
    const bool isNew = Game::Tables().LocalData().GetNewTimeTicketItem(static_cast<TimeTicketType>(Index()), true);
    ShowCount(Game::Items().GetItemTimeTicket(Index()), isNew);
}
