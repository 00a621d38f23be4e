#pragma once

#include "engine/base/DateTime.h"

#include <string>

/// "01:02:03", or "2d 01:02:03" from one day on. A negative span reads as zero.
std::string FormatClock(TimeSpan span);
/// "02:03": minutes and seconds, for spans under an hour.
std::string FormatShortClock(TimeSpan span);
/// How long an item lasts, translated, in its largest unit: "30 min", "1.5 hr", "2 d".
std::string FormatDuration(int minutes);
/// The same as it is printed on a ticket, in every language: "30m", "1.5h", "2d".
std::string FormatTicketTime(int minutes);
