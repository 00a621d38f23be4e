/*
 * Brings visitors to the wild area for scripts, and waits for them or tames them. The game's list
 * of wild units is the one sign of a visitor's presence: starting, waiting and taming all go by
 * whether it is empty.
 */
#include "playtest/Visitors.h"

#include "game/contents/ContentStory.h"
#include "game/contents/ContentWildAnimal.h"
#include "game/contents/ContentWildFamilySheep.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemRoot.h"
#include "playtest/Events.h"
#include "playtest/Script.h"

namespace {

bool IsVisitorThere()
{
    return !Game::Maker().GetTotalListWildUnit().empty();
}

/// Taps at a person's pace until the visitor is gone.
void Tame(Driver& driver)
{
    constexpr double SecondsBetweenTaps = 0.15, Patience = 10;
    // Looks again after each tap, so the number of taps needn't be known.
    while (IsVisitorThere()) {
        Catch(driver, "WildAreaParent/m_eventTrigger", Patience);
        driver.Wait(SecondsBetweenTaps);
    }
}

} // namespace

void StartVisitor(WildAnimalType type)
{
    if (type == WildAnimalType::Wild_FamilySheep) {
        Game::Contents().Story().OpenGirlStory();
        Game::Contents().Story().AcceptGirlStory();
        Game::Contents().WildFamilySheep().StartWildFamilySheepContent();
    } else {
        Game::Contents().WildAnimal().StartWildAnimalContent(type);
    }
    // Checked at once, so that a visitor who didn't come fails here and not in a later wait.
    if (!IsVisitorThere())
        throw PlaytestFailure("no {} came", EnumName(type));
    Game::Root().GetMoveCamera()->SetWorldPosition(ContentWildVisitor::GetWildAnimalEndPosition());
}

PLAYTEST_COMMAND(visitor)
{
    const std::string word = words.Text();
    if (word == "next")
        driver.Until("a visitor comes", IsVisitorThere, words.Number());
    else if (word == "gone")
        driver.Until(
            "the visitor has gone", [] { return !IsVisitorThere(); }, words.Number());
    else if (word == "tame")
        Tame(driver);
    else if (const auto type = ParseEnum<WildAnimalType>("Wild_" + word))
        StartVisitor(*type);
    else
        throw PlaytestFailure("no visitor is called {}", word);
}
