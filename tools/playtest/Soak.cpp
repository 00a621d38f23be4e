/*
 * Kills the game again and again around purchases and checks that what was charged is what was
 * granted. Each round picks a kill point and a product, buys, kills, waits for the game to come
 * back and compares the store's receipts with the save; some rounds add a restore and a second
 * check. Check keeps running totals and books each change on the step that caused it. Report
 * prints these figures and returns a fault if something was lost, granted twice or left pending.
 */
#include "playtest/Soak.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupContents.h"
#include "engine/base/Random.h"
#include "platform/Files.h"
#include "shell/Managers.h"
#include "shell/services/InAppManager.h"

#include <fmt/format.h>

#include <map>
#include <ostream>
#include <sstream>

namespace {

/// Where a round kills the game. The named ones are fault points; the others are kinds of kill of their own.
const std::vector<std::string> KillPoints{
    "purchase.before-receipt", "purchase.after-receipt",  "purchase.before-save",
    "purchase.after-save",     "purchase.before-confirm", "save.before-flush",
    "save.after-flush",        "frames after the accept", "save point of the quit"};

struct Sale {
    std::string id;
    /// Gems that one grant gives, after the first purchase of a pack.
    int gems = 0;
    // Decides how row is looked up in the save, and whether the first purchase counts double in
    // the expected gems.
    bool isPackage = false;
    /// The gem pack's or the package's row.
    int row = 0;
};

class Soak {
public:
    Soak(const DriverOptions& options, std::ostream& out) : m_driver(options), m_out(out)
    {
        // The products come from the game's own tables, and one without an in-app entry is left
        // out, as it has no id to buy it by.
        const DataGroupContents& contents = Managers::Data()->ContentsInfo();
        for (const TableShopGemston& pack : contents.GetTable_ShopGemstone())
            if (const TableInapp* inapp = contents.GetTableInapp(pack.inappIndex))
                m_sales.push_back({inapp->id, pack.amount, false, pack.index});
        for (const TableShopPackage& package : contents.GetTable_ShopPackageInfo()) {
            // Only gem rewards are added up. A package without them stays in the list with 0 gems,
            // since its purchase mark is checked as well.
            int gems = 0;
            for (const int reward : package.GetRewards())
                if (const TableShopPackageReward* row = contents.GetTableShopPackageReward(reward);
                    row && row->type == SHOP_PACKAGE_REWARD_TYPE::GEMSTONE)
                    gems += row->count;
            if (const TableInapp* inapp = contents.GetTableInapp(package.inappIndex))
                m_sales.push_back({inapp->id, gems, true, package.index});
        }
        // The baseline from which Check works out the expected gems, so it is taken before the
        // first purchase.
        m_startingGems = m_driver.Save().UserData().m_gem;
    }

    std::vector<std::string> Run(int kills)
    {
        for (int round = 0; round < kills; ++round)
            PlayRound(round);
        return Report(kills);
    }

private:
    void PlayRound(int round)
    {
        // The points take turns: with nine of them, round 9 begins again at the first.
        const std::string& point = KillPoints[static_cast<size_t>(round) % KillPoints.size()];
        const Sale& sale = NextSale(round);
        // Fault kills add up over the run, so a round recognises its own by the count going above
        // this value.
        const int killsBefore = m_driver.GetFaultKills();
        if (point == "frames after the accept") {
            // A random number of frames spreads the kills over the moments after the accept,
            // including none of the named points.
            const int frames = Random::Range(0, 30);
            Buy(sale);
            m_driver.Wait(frames * Driver::FrameSeconds);
            m_driver.Kill();
            ++m_kills[point];
        } else if (point == "save point of the quit") {
            Buy(sale);
            m_driver.Wait(1);
            // Armed only after the purchase has had its second, so that the kill meets the save of
            // the quit and not one made by the purchase.
            m_driver.KillAt("save.before-flush");
            m_driver.Quit();
            m_driver.Kill();
            ++m_kills[point];
        } else {
            // Armed before buying, because the point may be passed as soon as the sale is
            // accepted.
            m_driver.KillAt(point);
            Buy(sale);
            m_driver.Until(
                "the kill at " + point, [&] { return m_driver.GetFaultKills() > killsBefore; }, 5);
            ++m_kills[point];
        }
        m_driver.Until("Scene_Game");
        m_driver.Wait(2);
        // The game has had time since its return to finish the open sale. One that is still
        // pending now is counted for the report.
        if (m_driver.Get("store.pending") != "0")
            ++m_leftPending;
        Check(point);
        // Now and then a restore, which must bring back nothing that was granted.
        if (round % 5 == 4) {
            // Falls on rounds 4, 9, 14 and so on. The separate check books its effect under "a
            // restore" and not under the kill point before it.
            InAppManager::Instance()->Restore();
            ++m_restores;
            m_driver.Wait(1);
            Check("a restore");
        }
    }

    /// The packages once each, and otherwise the gem packs in turn.
    const Sale& NextSale(int round)
    {
        // Packages are offered in rounds 0, 3, 6 and so on while the store has no receipt for
        // them. One whose sale was killed before the charge therefore comes up again.
        for (const Sale& sale : m_sales)
            if (sale.isPackage && Charged(sale) == 0 && round % 3 == 0)
                return sale;
        std::vector<const Sale*> packs;
        for (const Sale& sale : m_sales)
            if (!sale.isPackage)
                packs.push_back(&sale);
        return *packs[static_cast<size_t>(round) % packs.size()];
    }

    void Buy(const Sale& sale)
    {
        InAppManager::Instance()->Puchase(sale.id);
        m_driver.Tap("m_btnAccept");
    }

    /// How often the store has charged for a product: the receipts that it keeps.
    int Charged(const Sale& sale) const
    {
        // Files::Read gives nothing when there is no file, which then counts as no receipts. The
        // first two words of a line are the transaction and the product, and further words are
        // ignored.
        std::istringstream receipts(Files::Read(m_driver.Options().dataFolder / "receipts.txt").value_or(""));
        int count = 0;
        for (std::string line; std::getline(receipts, line);) {
            std::istringstream words(line);
            std::string transaction, id;
            if (words >> transaction >> id && id == sale.id)
                ++count;
        }
        return count;
    }

    /// Counts what the last step changed of the purchases lost and granted twice.
    void Check(const std::string& step)
    {
        DataGroupSave& save = m_driver.Save();
        int lost = 0;
        int duplicated = 0;
        long expectedGems = m_startingGems;
        for (const Sale& sale : m_sales) {
            const int charged = Charged(sale);
            const int granted = sale.isPackage ? (save.GetSaveShopPackage(sale.row)->isPurchased ? 1 : 0)
                                               : save.GetSaveShopGem(sale.row)->purchaseCount;
            // The difference goes to one side only: 3 charges and 2 grants are one lost, 2 charges
            // and 3 grants one duplicated.
            lost += std::max(0, charged - granted);
            duplicated += std::max(0, granted - charged);
            // The first purchase of a pack gives its gems twice, hence the added one: a pack of
            // 100 is worth 200 after one grant and 400 after three. A package gives its gems once.
            if (granted > 0)
                expectedGems += sale.isPackage ? sale.gems : static_cast<long>(sale.gems) * (granted + 1);
        }
        // A wrong gem balance counts as one fault, however large the gap. The comparison relies on
        // gems changing through purchases alone, so a step that earns or spends them would show up
        // here as a fault.
        if (const long gems = save.UserData().m_gem; gems > expectedGems)
            duplicated += 1;
        else if (gems < expectedGems)
            lost += 1;
        // lost is a total over the whole run, so only its change belongs to this step. A restore
        // that brings the total from 2 to 1 books -1.
        m_lostAt[step] += lost - m_lost;
        m_duplicatedAt[step] += duplicated - m_duplicated;
        m_lost = lost;
        m_duplicated = duplicated;
        ++m_checks;
    }

    std::vector<std::string> Report(int kills)
    {
        int charged = 0;
        for (const Sale& sale : m_sales)
            charged += Charged(sale);
        m_out << fmt::format("kills {}\n", kills);
        for (const auto& [point, count] : m_kills)
            m_out << fmt::format("  at {}: {}, then lost {}, granted twice {}\n", point, count, m_lostAt[point],
                                 m_duplicatedAt[point]);
        // The sign is turned because a loss made good was booked as a negative change.
        m_out << fmt::format("restores {}, which brought back {} lost and granted twice {}\n", m_restores,
                             -m_lostAt["a restore"], m_duplicatedAt["a restore"]);
        m_out << fmt::format("purchases charged {}\n", charged);
        m_out << fmt::format("checks {} (each compares every product's charges with its grants, and the gems)\n",
                             m_checks);
        m_out << fmt::format("starts with a sale still pending after them {}\n", m_leftPending);
        m_out << fmt::format("lost {}\n", m_lost);
        m_out << fmt::format("duplicated {}\n", m_duplicated);
        // A sale that was pending in some round fails the run too, even if the last check found
        // the purchases in order.
        if (m_lost == 0 && m_duplicated == 0 && m_leftPending == 0)
            return {};
        return {fmt::format("{} purchases lost and {} granted twice", m_lost, m_duplicated)};
    }

    // Declared first and so built first: the constructor's body reads the tables and the save
    // after it.
    Driver m_driver;
    std::ostream& m_out;
    std::vector<Sale> m_sales;
    long m_startingGems = 0;
    std::map<std::string, int> m_kills;
    std::map<std::string, int> m_lostAt;
    std::map<std::string, int> m_duplicatedAt;
    int m_restores = 0;
    int m_leftPending = 0;
    int m_checks = 0;
    // The totals as of the latest check, not sums over the checks; a loss that is made good later
    // goes out of them again.
    int m_lost = 0;
    int m_duplicated = 0;
};

} // namespace

std::vector<std::string> RunSoak(const DriverOptions& options, int kills, std::ostream& out)
{
    DriverOptions soakOptions = options;
    // Replaces the start that the caller chose, in a copy, so that the soak begins from the
    // midgame save.
    soakOptions.start = Start::Midgame;
    return Soak(soakOptions, out).Run(kills);
}
