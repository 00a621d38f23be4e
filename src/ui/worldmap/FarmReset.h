#pragma once

#include "core/BigInteger.h"

struct DataSaveMap;

/// The terms on which a farm starts over for a higher income.
namespace FarmReset {

bool IsAtLimit(const DataSaveMap& farm);
/// Of the farm's next reset; 0 when it has none left.
BigInteger PriceFor(const DataSaveMap& farm);
bool IsAffordable(const DataSaveMap& farm);
int IncomePercentAfter(int resetCount);

/// Pays, resets the farm, and loads the game scene again on it. Does nothing unless it is affordable.
void Perform(const DataSaveMap& farm);

} // namespace FarmReset
