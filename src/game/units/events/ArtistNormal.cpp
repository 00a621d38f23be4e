/*
 * Places the artist below the farm and opens the art quest when she is clicked. Initialize sends
 * Appear, which sets her position and passes straight on to Idle, where her button starts to take
 * clicks. Active changes her animation and sets her pacing but leaves the button on; End turns it
 * off and removes her.
 */
#include "game/units/events/ArtistNormal.h"

#include "game/structures/StructureSheepfold.h"
#include "game/structures/StructureWasteland.h"
#include "game/systems/GameSystemInGame.h"
#include "shell/screens/ManagerUI.h"
#include "ui/quests/UIQuestArt.h"

REGISTER_COMPONENT(ArtistNormal);

namespace {

constexpr float DistanceBelowFarm = 3.6f;

} // namespace

void ArtistNormal::Initialize()
{
    m_unitType = GameUnitType::Event_Artist;
    m_buttonArtist->AddListener({this, &ArtistNormal::OnClickArtist});
    m_bubble->Show("Designer00");
    EventState(EventUnitState::Appear);
}

void ArtistNormal::EventState(EventUnitState state, const Args&)
{
    switch (state) {
    case EventUnitState::Appear:
        InitializePosition();
        EventState(EventUnitState::Idle);
        break;
    case EventUnitState::Idle:
        m_buttonArtist->SetCollider(true);
        break;
    case EventUnitState::Active:
        SetAnimationState("IdleToFever");
        SingleStartRoutine(Pace());
        break;
    case EventUnitState::End:
        m_buttonArtist->SetCollider(false);
        Remove();
        break;
    case EventUnitState::Move:
        break;
    }
}

void ArtistNormal::InitializePosition()
{
    // Wasteland counts as the farm's end before the last pen does. With neither, she stays where
    // she was made.
    const Component* last = Game::InGame().GetLastWastedLand();
    if (!last)
        last = Game::InGame().GetLastSheepfold();
    if (last)
        GetNode()->SetPosition(Vec2{GetNode()->GetPosition().x, last->GetNode()->GetPosition().y - DistanceBelowFarm});
}

void ArtistNormal::OnClickArtist()
{
    PlayButtonSound();
    OpenUI<UIQuestArt>();
}
