/*
 * Connects the data hooks, lets a back key that nothing handled open the quit dialog, and gives
 * the scene manager its way to open the loading tips.
 */
#include "app/Wiring.h"

#include "app/ConnectDataHooks.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/screens/ManagerUI.h"
#include "ui/settings/UIGameQuit.h"
#include "ui/startup/UITipLoading.h"

void WireRooms()
{
    ConnectDataHooks();
    Managers::UI()->OnBackKeyUnhandled.Add([] { OpenUI<UIGameQuit>({.layer = DisplayLayerType::Global}); });
    Managers::Scene()->OpenTipLoading = [] {
        return OpenUI<UITipLoading>({.layer = DisplayLayerType::Global, .useAnimation = false, .useBackground = false});
    };
}
