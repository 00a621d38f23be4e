/*
 * Sets up the farm's camera and map theme, keeps the camera's size fitted to the canvas, and
 * reports to the factory and the pens whether they are near the screen. The zoom and the later
 * resizing both aim at RestingSize, which is worked out afresh from the canvas on each call.
 * Visibility checks run as a routine held in m_check, started by a resize here or by the moving
 * camera.
 */
#include "game/systems/GameSystemRoot.h"

#include "engine/animation/Tween.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemMaker.h"

#include <cmath>

REGISTER_COMPONENT(GameSystemRoot);

namespace {

constexpr float ZoomDistance = 2;
constexpr float ZoomSeconds = 1.5f;
constexpr float ReferenceHeight = 720;
constexpr int PensPerFrame = 12;

} // namespace

void GameSystemRoot::Initialize()
{
    m_cameraGame->GetCamera()->SetSize(RestingSize() + ZoomDistance);
    m_cameraGame->Initialize();
    ResourceLoader::LoadMapThemeTemplate(Game::Data().GetMapIndex(), GetRoot(GameRootType::Theme));
}

void GameSystemRoot::Release()
{
    StopAllRoutines();
    m_cameraGame->Release();
}

// A tall canvas shows more by itself; a wide one steps back.
float GameSystemRoot::StepBack()
{
    // A 3:4 canvas gives 0.75 / 0.5625 = 1.33, so the view grows by a third. A 9:20 one gives 0.8,
    // which is raised to 1.
    constexpr float StandardAspect = 9.0f / 16;
    const Vec2 canvas = View::Of(Layer::Farm).canvasSize;
    return std::max(canvas.x / canvas.y / StandardAspect, 1.0f);
}

float GameSystemRoot::RestingSize()
{
    return View::DefaultSize * StepBack();
}

void GameSystemRoot::ShowZoomInEffect(float delay)
{
    // The flag is set only on completion. Were it set earlier, OnUpdate would see a size other
    // than the resting one and snap the camera there in mid-zoom.
    Tween::CameraSize(m_cameraGame->GetCamera(), RestingSize(), ZoomSeconds)
        .SetDelay(delay)
        .OnComplete({this, [this] { m_isZoomedIn = true; }});
}

// The window can be resized at any time.
void GameSystemRoot::OnUpdate()
{
    if (Camera* camera = m_cameraGame->GetCamera(); m_isZoomedIn && camera->GetSize() != RestingSize()) {
        camera->SetSize(RestingSize());
        CheckAllOnVisableScreen(false, true);
    }
}

void GameSystemRoot::CheckAllOnVisableScreen(bool isForce, bool isUp)
{
    // Dropping the handle leaves the check under way to finish beside the new one, instead of
    // being stopped by the replacement.
    if (isForce)
        m_check = {};
    ReplaceRoutine(m_check, CheckStructures(isUp));
}

Routine GameSystemRoot::CheckStructures(bool isUp)
{
    // Worked out when a structure's turn comes, so those reached in later frames are judged by
    // where the camera is by then.
    const auto isVisible = [this](const Component* structure) {
        return Args{CheckOnVisableScreen(structure->GetNode()->GetPosition())};
    };
    if (StructureFactory* factory = Game::Maker().GetFactory()) {
        factory->EventState(EventFactoryState::ScreenState, isVisible(factory));
        co_await NextFrame();
    }
    const int count = static_cast<int>(Game::Maker().GetTotalListSheepfold().size());
    // With 30 pens the work falls into 12, 12 and 6 over three frames. A missing pen is skipped
    // but still counted, so the loop ends after `count` steps.
    for (int done = 0; done < count;) {
        if (StructureSheepfold* pen = Game::Maker().GetSheepfold(isUp ? done : count - 1 - done))
            pen->EventState(EventSheepfoldState::ScreenState, isVisible(pen));
        if (++done % PensPerFrame == 0)
            co_await NextFrame();
    }
}

bool GameSystemRoot::CheckOnVisableScreen(Vec3 worldPosition, float offset) const
{
    return CheckOnVisableScreenHeight(worldPosition, ReferenceHeight / 2, offset);
}

bool GameSystemRoot::CheckOnVisableScreenHeight(Vec3 worldPosition, float pixel, float offset) const
{
    // For the middle, 360 / 720 = 0.5. With an offset of 1.75 the tolerance is 0.875, so viewport
    // heights from -0.375 to 1.375 count as visible.
    const float height = pixel / ReferenceHeight;
    return std::abs(height - View::Of(Layer::Farm).WorldToViewport(worldPosition).y) <= height * offset;
}
