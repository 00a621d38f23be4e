/*
 * Runs the table rules in one pass and collects what breaks them. Both TableCheck entry points
 * work on a new TableChecker, so no table or fault carries over from an earlier run. The tables
 * that farms share come first, because the rules read them; a farm's own are loaded just before
 * its rules. About sets the subject, and the Require calls after it put that subject in front of
 * their fault text, so a rule placed before its About would be blamed on the previous subject.
 */
#include "data/tables/check/TableChecker.h"

TableCheck TableCheck::Run()
{
    return TableChecker().Run();
}

std::vector<std::string> TableCheck::FindLoadFaults()
{
    std::vector<std::string> faults;
    Log::Listener previous;
    // The lambda holds `previous` by reference, so it sees the earlier listener once SetListener
    // has handed it back, and passes each message on to it.
    previous = Log::SetListener([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            faults.emplace_back(message);
        return previous && previous(level, message);
    });
    TableChecker().LoadAll();
    // Must happen before the function returns, since the lambda refers to its local variables.
    Log::SetListener(std::move(previous));
    return faults;
}

bool TableChecker::LoadAll()
{
    // `&=` does not short-circuit: a broken farm 0 still lets farm 1 be loaded and its faults
    // logged.
    bool isLoaded = LoadSharedTables();
    for (int farm = 0; farm < FarmCount; ++farm)
        isLoaded &= LoadFarmTables(farm);
    return isLoaded;
}

TableCheck TableChecker::Run()
{
    About("Tables");
    if (!Require(LoadSharedTables(), "one cannot be loaded; the log names its file, row and field")) {
        // The farms' tables are loaded still, so that one run names every broken file.
        for (int farm = 0; farm < FarmCount; ++farm) {
            About("Farm {}", farm);
            Require(LoadFarmTables(farm), FarmLoadFault);
        }
        return m_result;
    }

    CheckWorld();
    CheckLevelTimes();
    CheckMilestones();
    CheckResets();
    for (int farm = 0; farm < m_map.GetMapMaxCount(); ++farm)
        CheckFarm(farm);

    CheckSheep();
    CheckSkilledUnits();
    CheckGrades();
    CheckWildVisitors();

    CheckItems();
    CheckCleaning();
    CheckContentsRewards();
    CheckRewardTables();
    CheckExpeditions();

    CheckResearch();
    CheckQuests();
    CheckAchievements();
    CheckEvents();
    CheckTreasureHunt();
    CheckProducts();
    CheckSkins();
    CheckStories();

    CheckPackages();
    CheckGemOffers();
    CheckBoostShop();
    return m_result;
}

bool TableChecker::LoadSharedTables()
{
    // Every group is tried, so that one run names every broken file that the groups start with.
    const bool loaded[] = {m_map.LoadTables(),     m_factory.LoadTables(),     m_sheepfold.LoadTables(),
                           m_sheep.LoadTables(),   m_unitAbility.LoadTables(), m_sheepdog.LoadTables(),
                           m_manager.LoadTables(), m_item.LoadTables(),        m_contents.LoadTables()};
    return std::ranges::all_of(loaded, std::identity{});
}

bool TableChecker::LoadFarmTables(int farm)
{
    // Stops at the first group that fails, so the farm's remaining groups are not tried.
    return m_factory.LoadWorldGameData(farm) && m_sheep.LoadWorldGameData(farm) && m_sheepfold.LoadWorldGameData(farm);
}

bool TableChecker::Require(bool holds, std::string_view rule)
{
    if (!holds) {
        // Gives a text such as "Farm 2, pen 5: costs must never fall". The same subject and rule
        // are kept once, however many rows break them.
        std::string fault = fmt::format("{}: {}", m_subject, rule);
        if (std::ranges::find(m_result.faults, fault) == m_result.faults.end())
            m_result.faults.push_back(std::move(fault));
    }
    return holds;
}

void TableChecker::RequireBoost(int index)
{
    Require(m_item.GetItemBoostInfo(index), fmt::format("there is no boost {}", index));
}

void TableChecker::RequireTicket(int index)
{
    Require(m_item.GetItemTimeTicketInfo(index), fmt::format("there is no time ticket {}", index));
}

void TableChecker::NameText(const std::string& key)
{
    if (Require(!key.empty(), "a text has no key"))
        m_result.translationKeys.insert(key);
}

void TableChecker::NamePicture(std::string_view folder, std::string_view name)
{
    if (Require(!name.empty(), "a picture has no name"))
        m_result.picturePaths.insert(fmt::format("{}/{}", folder, name));
}
