#pragma once

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "game/Game.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemMaker.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

/// Amounts in a failed expectation are shown in digits.
inline void PrintTo(const BigInteger& amount, std::ostream* out)
{
    *out << amount.ToString();
}

// What the tests of the game's rules share. Each works its figures out from the tables that the game has loaded, so
// that a retuned table moves the expectation with it.

namespace rules {

inline StructureSheepfold& Pen(int index)
{
    return *Game::Maker().GetSheepfold(index);
}

inline StructureFactory& Factory()
{
    return *Game::Maker().GetFactory();
}

inline GameSystemData& Data()
{
    return Game::Data();
}

inline ManagerData& Tables()
{
    return Game::Tables();
}

/// A share of an amount in whole percent, rounded down, as every price and bonus of the game is.
inline BigInteger Percent(const BigInteger& amount, int percent)
{
    return amount * percent / 100;
}

/// The sheep that a pen's record counts.
inline int SheepIn(int pen)
{
    return Pen(pen).GetData()->m_sheepCount;
}

/// A test case's name for the report: its rule in camel case, "a sheep's price" as ASheepsPrice.
template <class Case>
std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    std::string name;
    bool startsWord = true;
    for (const char c : std::string_view(info.param.rule)) {
        if (c == '\'')
            continue;
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            startsWord = true;
            continue;
        }
        name += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        startsWord = false;
    }
    return name;
}

} // namespace rules
