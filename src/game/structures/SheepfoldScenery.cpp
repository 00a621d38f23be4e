/*
 * Switches a pen's fences, floor, trough and board to suit its state, and darkens the images under
 * its container until the pen appears or opens.
 */
#include "game/structures/SheepfoldScenery.h"

#include "engine/render/Image.h"

REGISTER_COMPONENT(SheepfoldScenery);

namespace {
constexpr Color ClosedTint{0.6f, 0.6f, 0.6f};
}

void SheepfoldScenery::Show(const DataSaveSheepfold& sheepfold, EventSheepfoldState state, bool hasOverlay)
{
    // Map index 0 has its top fence whatever the type, so a Bottom pen there shows both.
    m_fenceTop->SetActive(sheepfold.m_mapIndex == 0 || sheepfold.m_sheepfoldType == SheepfoldType::Top);
    m_fenceBottom->SetActive(sheepfold.m_sheepfoldType == SheepfoldType::Bottom);

    const bool isOpen = state == EventSheepfoldState::Open;
    m_soil->SetActive(!isOpen && !hasOverlay);
    m_grass->SetActive(isOpen);
    m_feed->SetActive(isOpen);
    m_board->SetActive(isOpen);
    for (Image* image : m_container->GetComponentsInChildren<Image>())
        image->SetColor(isOpen || state == EventSheepfoldState::Appear ? Color::White() : ClosedTint);
}

void SheepfoldScenery::SetFood(const Sprite& trough)
{
    m_feed->SetSprite(trough);
}
