#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "shell/screens/ManagerUI.h"
#include "ui/expedition/UIExpeditionReward.h"

/// Taps every reward out of an expedition's box, however many were drawn, and collects them.
PLAYTEST_COMMAND(open_box)
{
    const UIExpeditionReward* screen = GetUI<UIExpeditionReward>();
    if (!screen)
        throw PlaytestFailure("no expedition's box is on the screen");
    constexpr int MostRewards = 5;
    const Node* box = screen->GetNode()->Find("m_btnBox");
    for (int tap = 0; tap < MostRewards && box->IsActiveSelf(); ++tap) {
        driver.Tap("UIExpeditionReward/m_btnBox");
        driver.Wait(1);
    }
    driver.Tap("m_btnReceive");
}
