#pragma once

#include "data/tables/TableEnums.h"
#include "playtest/Driver.h"

/// Starts a random event now, whatever else is running.
void StartEvent(EventContentType type);
/// Taps a moving target as soon as it is within reach.
void Catch(Driver& driver, std::string_view name, double seconds = Driver::DefaultPatience);
