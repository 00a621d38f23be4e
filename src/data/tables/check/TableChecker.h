#pragma once

#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupManager.h"
#include "data/tables/DataGroupMap.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepdog.h"
#include "data/tables/DataGroupSheepfold.h"
#include "data/tables/DataGroupUnitAbility.h"
#include "data/tables/TableCheck.h"

#include <string>
#include <string_view>

/// The rules behind TableCheck::Run, with a source file for each subject.
class TableChecker {
public:
    TableCheck Run();
    /// Every group's tables, then every farm's. False when one could not be loaded, which is logged.
    bool LoadAll();

private:
    static constexpr int FarmCount = DataGroupMap::FarmCount;
    static constexpr int PenCount = DataGroupSheepfold::SheepfoldsPerFarm;
    static constexpr int PensPerGroup = DataGroupSheepfold::SheepfoldsPerWasteland;
    static constexpr int ResetCount = DataGroupSheepfold::ResetCount;
    static constexpr int MinutesPerDay = 24 * 60;
    static constexpr std::string_view FarmLoadFault = "a table cannot be loaded; the log names its file, row and field";

    bool LoadSharedTables();
    bool LoadFarmTables(int farm);

    void CheckWorld();
    void CheckLevelTimes();
    void CheckMilestones();
    void CheckResets();
    void CheckFarm(int farm);
    void CheckLand(int farm);
    void CheckPen(int farm, int pen);
    void CheckFactory(int farm);
    void CheckTutorialPrices();

    void CheckSheep();
    void CheckSkilledUnits();
    void CheckGrades();
    void CheckWildVisitors();

    void CheckItems();
    void CheckCleaning();
    void CheckContentsRewards();
    void CheckRewardTables();
    void CheckExpeditions();

    void CheckResearch();
    void CheckQuests();
    void CheckAchievements();
    void CheckEvents();
    int LongestFeverSeconds(const TableEventContent& musician) const;
    void CheckTreasureHunt();
    void CheckProducts();
    void CheckSkins();
    void CheckStories();

    void CheckPackages();
    void CheckGemOffers();
    void CheckBoostShop();

    /// Names what the following rules are about.
    template <class... Values>
    void About(fmt::format_string<const Values&...> format, const Values&... values)
    {
        m_subject = fmt::vformat(format, fmt::make_format_args(values...));
    }

    /// Returns `holds`. A rule that breaks on row after row of one subject is reported once.
    bool Require(bool holds, std::string_view rule);

    /// That many rows, whose indexes count from 0. A count of -1 stands for any but none.
    template <class Rows>
    void RequireNumbered(const Rows& rows, int count = -1)
    {
        int position = 0;
        for (const auto& row : rows)
            Require(row.index == position++, "indexes must count from 0");
        if (count >= 0)
            Require(position == count, fmt::format("there must be {} rows", count));
        else
            Require(position > 0, "there must be rows");
    }

    void RequireBoost(int index);
    void RequireTicket(int index);
    void RequireProduct(int inappIndex, INAPP_ITEM_TYPE type);
    void RequireStoryReward(int index, CommonRewardType type);
    void NameText(const std::string& key);
    void NamePicture(std::string_view folder, std::string_view name);

    DataGroupMap m_map;
    DataGroupFactory m_factory;
    DataGroupSheepfold m_sheepfold;
    DataGroupSheep m_sheep;
    DataGroupUnitAbility m_unitAbility;
    DataGroupSheepdog m_sheepdog;
    DataGroupManager m_manager;
    DataGroupItem m_item;
    DataGroupContents m_contents;

    /// None while the first farm's tables could not be loaded.
    std::optional<std::vector<BigInteger>> m_firstFarmResetPrices;
    std::string m_subject;
    TableCheck m_result;
};
