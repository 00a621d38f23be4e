/*
 * Opens the expedition screen once for each state of a trip and checks that the timer's bar is
 * drawn only in the two states that count down.
 */
#include "ui/expedition/UIExpedition.h"

#include "engine/base/Time.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"

namespace {

class UIExpeditionTest : public GameFixture<Start::Midgame> {};

/// The bar, not its label: the track and the fill.
bool IsBarDrawn(Node& gauge)
{
    // Either piece alone counts as a drawn bar, so a hidden fill on a visible track still fails
    // the states without one.
    return gauge.GetComponent<Image>()->IsEnabled() || gauge.Find("fill")->IsActiveInHierarchy();
}

TEST_F(UIExpeditionTest, OnlyACountdownHasAGauge)
{
    using enum EXPEDITION_STATE;
    Save().UserData().m_isShownExpeditionGuide = true;
    const auto& trip = Save().UserData().m_dicExpeditions.At(EXPEDITION_TYPE::EXPEDITION_FREE);
    for (const auto& [state, isShown] :
         {std::pair{CLOSE, false}, std::pair{WAIT_OPEN, true}, std::pair{OPEN, false}, std::pair{ENABLE, false},
          std::pair{DISABLE, false}, std::pair{EXPEDITING, true}, std::pair{COMEPLTE, false}}) {
        SCOPED_TRACE(EnumName(state));
        trip->m_state = state;
        // Each state gets the same time left, so only the state can decide about the bar.
        trip->m_completeTime = DateTime::Now().AddMinutes(30);
        trip->m_maxTime = 3600;
        Node& gauge = *OpenUI<UIExpedition>()->GetNode()->Find("Trip1/m_timer");
        Wait(0.3);
        EXPECT_EQ(IsBarDrawn(gauge), isShown);
        // The screen is closed and opened anew for each state, so nothing drawn for one is left
        // for the next.
        CloseUI<UIExpedition>();
        Wait(0.3);
    }
}

} // namespace
