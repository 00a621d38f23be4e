/*
 * Draws one farm's sign on the world map and passes taps on it to a callback. SetData looks up the
 * farm's place, table row and save record; CheckState turns the record's state into a FARM_STATE,
 * and ChangeState sets every part of the sign from that. CheckState is also handed to
 * FollowLanguage, so a redraw can come without a new SetData. The helpers below ChangeState read
 * the record and the table row unchecked and rely on CheckState having found a record.
 */
#include "ui/worldmap/UIWorldMapFarm.h"

#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "shell/screens/Bindings.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"

#include <algorithm>

REGISTER_COMPONENT(UIWorldMapFarm);

namespace {

using FARM_STATE = UIWorldMapFarm::FARM_STATE;

FARM_STATE StateOf(const DataSaveMap& farm)
{
    switch (farm.m_state) {
    case MAP_STATE::CLOSE:
        return FARM_STATE::LOCK;
    case MAP_STATE::OPEN_ENABLE:
        return FARM_STATE::OPEN_ENABLE;
    case MAP_STATE::COMPLETE:
        return FARM_STATE::COMPLETE;
    default:
        return FARM_STATE::OPEN;
    }
}

Sprite PadOf(FARM_STATE state)
{
    if (state == FARM_STATE::LOCK)
        return Sprite::Load("WorldMap/sign_locked");
    return Sprite::Load(state == FARM_STATE::COMPLETE ? "WorldMap/sign_complete" : "WorldMap/sign");
}

} // namespace

void UIWorldMapFarm::OnCreate()
{
    m_btnFarm->OnClick.Add({this, &UIWorldMapFarm::OnClickFarm});
    FollowLanguage({this, &UIWorldMapFarm::CheckState});
}

void UIWorldMapFarm::SetData(int mapIndex, Callback<const DataSaveMap&> actionClick)
{
    const GameSystemData& data = Game::Data();
    const TableWorldMapFarmInfo* place = Game::Farm().GetTableWorldMapFarmInfo(mapIndex);
    m_actionClick = std::move(actionClick);
    m_mapTable = Game::Farm().GetMapTable(mapIndex);
    // The record is fetched only when both the place and the table row exist, so a non-null
    // m_saveMapData implies a usable m_mapTable. CheckState tests just the record because of this.
    m_saveMapData = place && m_mapTable ? Game::Farm().GetMapData(mapIndex) : nullptr;
    SetActive(m_saveMapData != nullptr);
    if (!m_saveMapData)
        return;

    const bool isCurrent = mapIndex == data.GetMapIndex();
    m_buttonEffect->SetEnabled(isCurrent);
    GetNode()->SetLocalPosition(Vec2{place->posiX, place->posiY});
    m_sheepUI->Initialize(static_cast<SheepType>(m_mapTable->sheep_index));
    m_sheepUI->SetScale(1);
    // An x scale of -1 mirrors the sheep for every direction other than LEFT.
    m_sheepUI->GetNode()->SetScale({place->direction == DIRECTION::LEFT ? 1 : -1, 1});
    CheckState();
}

bool UIWorldMapFarm::Shows(int mapIndex) const
{
    return m_saveMapData && m_saveMapData->m_index == mapIndex;
}

void UIWorldMapFarm::CheckState()
{
    if (m_saveMapData)
        ChangeState(StateOf(*m_saveMapData));
}

void UIWorldMapFarm::ChangeState(FARM_STATE state)
{
    // OPEN_ENABLE does not count as owned: the sign can be tapped, but shows no gauge, stars or
    // sheep yet.
    const bool isOwned = state == FARM_STATE::OPEN || state == FARM_STATE::COMPLETE;
    m_btnFarm->SetInteractable(state != FARM_STATE::LOCK);
    m_imgPad->SetSprite(PadOf(state));
    m_objLock->SetActive(state == FARM_STATE::LOCK);
    m_gaugeFoldLV->SetActive(state == FARM_STATE::OPEN);
    m_stars->SetActive(isOwned);
    m_stars->SetData(m_saveMapData->GetResetCount());
    m_sheepUI->SetActive(isOwned);
    if (isOwned)
        m_sheepUI->SetAnimation(SheepUI::SheepUIAnimationType::Eat);
    SetTexts(state);
    SetProgress();
    SetCloud(state);
}

void UIWorldMapFarm::SetTexts(FARM_STATE state)
{
    m_textExplainTop->SetText(Translate(state == FARM_STATE::LOCK ? "WorldMap03" : m_mapTable->name));

    // The hint stays empty for OPEN and COMPLETE, and for a locked farm whose open_condition finds
    // no table row; the label is then hidden.
    std::string hint;
    if (state == FARM_STATE::OPEN_ENABLE)
        hint = Translate("WorldMap01");
    else if (const TableMapCost* needed = Game::Farm().GetMapTable(m_mapTable->open_condition);
             needed && state == FARM_STATE::LOCK)
        hint = Translate("WorldMap05", Translate(needed->name));
    m_textExplainBottom->SetActive(!hint.empty());
    m_textExplainBottom->SetText(hint);
}

void UIWorldMapFarm::SetProgress()
{
    const auto isOpen = [](const auto& pen) { return pen->m_eventState == EventSheepfoldState::Open; };
    // Counts the open pens but never goes below 1: none open still reads "Lv 1", three open read
    // "Lv 3".
    const int level = std::max<int>(1, std::ranges::count_if(m_saveMapData->m_listSheepfoldData, isOpen));
    m_gaugeFoldLV->SetValue(static_cast<float>(level) / GameSystemData::MaxSheepfold);
    m_gaugeFoldLV->SetLabel(Format("Lv {0}", level));
}

void UIWorldMapFarm::SetCloud(FARM_STATE state)
{
    // A locked farm gets the cloud only if the farm before it has a record and is not in state
    // OPEN.
    const auto previous = Game::Farm().GetMapData(m_saveMapData->m_index - 1);
    if (state == FARM_STATE::LOCK && previous && previous->m_state != MAP_STATE::OPEN)
        ShowCloud("WorldMapCloudNormalAnimation");
    else
        m_animCloud->SetActive(false);
}

void UIWorldMapFarm::ShowCloud(std::string_view clip)
{
    m_animCloud->SetActive(true);
    m_animCloud->Play(clip);
}

void UIWorldMapFarm::OnClickFarm()
{
    if (m_saveMapData->m_state == MAP_STATE::OPEN_ENABLE) {
        PlaySound(SoundSFXType::Coin_gathering);
        // Switching the node off first makes the next call a real change even if an earlier tap
        // left it on.
        m_objOpenParticle->SetActive(false);
        m_objOpenParticle->SetActive(true);
    } else {
        PlayButtonSound();
    }
    // Runs last, so the sound and the particles follow the state the farm had when it was tapped.
    m_actionClick(*m_saveMapData);
}
