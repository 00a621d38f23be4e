#pragma once

#include "core/BigInteger.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "shell/screens/BaseUI.h"

/// The developers' panel of commands that hand out riches, push counters and force events.
class UICheat : public BaseUI {
public:
    /// In the order of the panel's buttons. From AngelSheep on, a command also closes the panel.
    enum class Command {
        GrowingGold,
        TypedGold,
        Gems,
        ResearchPoints,
        Boosts,
        TimeTickets,
        Product,
        GemPieces,
        UnlimitedDouble,
        Quests,
        Achievements,
        ProductionPoints,
        AngelSheep,
        Mole,
        Musician,
        Emergency,
        TreasureHunt,
        WildVisitor,
        Nothing,
        ResetStories,
    };

    /// An index that names no command does nothing.
    void OnClickChat(int index);

private:
    void OnCreate() override;
    void Run(Command command);

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<TextField> m_inputField{this, "m_inputField"};
    WiredList<Button> m_buttonTests{this, "m_buttonTests"};
    /// Grows a thousandfold with each use.
    BigInteger m_nextGold{10'000};
};
