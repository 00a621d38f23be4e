#pragma once

/// Lets the save reach the cloud saved game, the scene manager and analytics. Call it once for each engine.
void ConnectDataHooks();
