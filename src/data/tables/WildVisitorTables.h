#pragma once

#include "data/tables/DataGroupSheepfold.h"
#include "data/tables/Table.h"

#include <map>
#include <string>
#include <vector>

/// The two tables of one family of wild visitors: how hard they are to tame, and which of them come to which farm.
template <class Taming, class Order, std::vector<int> Order::*Visitors>
class WildVisitorTables {
public:
    /// `Visit` is a row of the order file: a farm and one visitor, whose key differs from family to family.
    template <class Visit>
    [[nodiscard]] bool Load(std::string tamingPath, std::string orderPath, int Visit::*visitor)
    {
        Table<Visit> visits;
        if (!m_taming.Load(std::move(tamingPath)) || !visits.Load(orderPath))
            return false;
        std::map<int, std::vector<int>> visitorsByFarm;
        std::vector<int> farms;
        for (const Visit& visit : visits) {
            if (visit.map_index < 0)
                continue;
            if (!visitorsByFarm.contains(visit.map_index))
                farms.push_back(visit.map_index);
            visitorsByFarm[visit.map_index].push_back(visit.*visitor);
        }
        m_orders = Table<Order>(std::move(orderPath));
        for (const int farm : farms)
            m_orders.Add({m_orders.GetCount(), farm, visitorsByFarm[farm]});
        return true;
    }

    const Table<Taming>& GetTaming() const { return m_taming; }

    /// The row of the pen group that the area lies in, or else of the group before.
    const Taming* FindTaming(int wildAreaIndex) const
    {
        constexpr int GroupSize = DataGroupSheepfold::SheepfoldsPerWasteland;
        const int firstPen = wildAreaIndex / GroupSize * GroupSize;
        const Taming* row = m_taming.Find(&Taming::wasteland_index, firstPen);
        return row ? row : m_taming.Find(&Taming::wasteland_index, firstPen - GroupSize);
    }

    const Order& GetOrder(int mapIndex) const
    {
        if (const Order* order = m_orders.Find(&Order::map_index, mapIndex))
            return *order;
        Log::Error("Table {} has no row for farm {}", m_orders.GetPath(), mapIndex);
        static const Order noVisitors;
        return noVisitors;
    }

    /// -1 for a farm without visitors.
    int DrawVisitor(int mapIndex) const
    {
        const std::vector<int>& visitors = GetOrder(mapIndex).*Visitors;
        return visitors.empty() ? -1 : Random::Pick(visitors);
    }

private:
    Table<Taming> m_taming;
    Table<Order> m_orders;
};
