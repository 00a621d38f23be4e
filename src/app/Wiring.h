#pragma once

/// Fills in the calls that lower rooms make to higher ones. The managers must exist.
void WireRooms();
