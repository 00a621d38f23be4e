#pragma once

#include "core/BigInteger.h"
#include "playtest/Driver.h"

#include <iosfwd>
#include <optional>
#include <vector>

struct CampaignOptions {
    /// How many farms to finish, each to its thirtieth pen.
    int farms = 5;
    /// Stops after this much time on the farm, visits only; 0 for no limit.
    double playedMinutes = 0;
    /// Resets a farm when a visit begins with the gold for it, so that the marks are measured after each reset and the
    /// farm's pace can be set beside the same farm played without them.
    bool takesResets = false;
    /// Takes no more than this many resets on each farm: runs that stop at 0, 1 ... 5 show what each reset is worth.
    int mostResets = 5;
    /// The marks whose breaking fails the run; the others are only printed.
    std::vector<int> failingMarks = {1, 2, 3, 4};
};

/// Plays a new game as a patient player without ads or purchases: four ten-minute visits a day, buying what helps the
/// slowest link of the chain, and saving up for the next pen. It prints when it reached each pen and each farm, and
/// returns the faults against the pace that the game promises a new player.
std::vector<std::string> RunCampaign(const DriverOptions& options, const CampaignOptions& campaign, std::ostream& out);

/// The price of the cheapest sheep or levels that the campaign's bot would buy for the pens of the farm in play. Like a
/// player who scrolls the farm, it weighs every open pen, and not only those on screen.
std::optional<BigInteger> CheapestStepForPens();
